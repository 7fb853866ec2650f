#include "content/city/CityLayout.h"
#include "content/scenes/Layers.h"
#include "engine/physics/Physics.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"
#include "game/npc/calm/PedestrianHumanoidController.h"
#include "game/vehicles/motorcycle/DrivableMotorcycle.h"
#include "game/world/traffic/TrafficDriver.h"
#include "game/world/traffic/TrafficManager.h"
#include "support/PlayTest.h"

namespace Content {
namespace {

/// Follows one car, once a second, and says when it does something that no driver should.
class CarWatch {
public:
    std::string Check(const SceneObject& car) {
        const Vec3 position = car.Position();
        const float moved = Distance(position, std::exchange(lastPosition, position));
        const float turned =
            SignedAngle(Flat(std::exchange(lastForward, car.Forward())), Flat(car.Forward()), Axis::Up);
        if (moved > LongestStride) *this = CarWatch(car);
        if (moved > LongestStride) return "";

        // Both counts begin anew whenever the car has got somewhere.
        if (Distance(position, waypoint) > Progress) *this = CarWatch(car);
        turnedHere += turned;
        if (car.Up().y < 0.7f) return "is overturned";
        if (std::abs(turnedHere) > 400) return "is circling";
        if (++secondsHere > 60) return "has stood for a minute";
        const auto ground = Physics::Raycast(position + Axis::Up, Axis::Down, 2, LayerMask::Of(Layer::Terrain));
        return ground && ground->Point.y < City::PavementLevel / 2 ? "" : "has left the road";
    }

    explicit CarWatch(const SceneObject& car)
        : lastPosition(car.Position()), lastForward(car.Forward()), waypoint(car.Position()) {}

private:
    /// A car that is farther on after a second has been through the pool.
    static constexpr float LongestStride = 30;
    static constexpr float Progress = 15;

    Vec3 lastPosition;
    Vec3 lastForward;
    Vec3 waypoint;
    float turnedHere = 0;
    int secondsHere = 0;
};

class TrafficPlaySoak : public WorldPlayTest, public testing::WithParamInterface<int> {};

TEST_P(TrafficPlaySoak, TenUnattendedMinutesAtFullDensity) {
    game.FramesPerSecond = GetParam();
    PlayerManager::Instance()->Player->Immortal = true;
    TrafficManager& traffic = *TrafficManager::Instance();
    traffic.ChangeTrafficDensity(10);
    // Robot cars hunt the unattended hero, and unfold to fight him for the rest of the run; HeavyPlay watches them.
    traffic.TransformerVehiclesPrefab.clear();

    std::unordered_map<Ref<SceneObject>, CarWatch> watches;
    int carSeconds = 0, riderSeconds = 0, walkerSeconds = 0, strayedSeconds = 0;
    for (int second = 0; second < 600; ++second) {
        game.RunFor(1s);
        for (const Ref<TrafficDriver>& driver : traffic.Object().GetAllInChildren<TrafficDriver>()) {
            SceneObject& car = driver->RootBody->Object();
            const std::string fault = watches.try_emplace(car, car).first->second.Check(car);
            ASSERT_EQ(fault, "") << car.Name << " at " << testing::PrintToString(car.Position()) << " after " << second
                                 << " s";
            ++carSeconds;
            if (car.Get<DrivableMotorcycle>()) ++riderSeconds;
        }
        for (const Ref<PedestrianHumanoidController>& walker :
             traffic.Object().GetAllInChildren<PedestrianHumanoidController>()) {
            ++walkerSeconds;
            if (walker->Object().Position().y < City::PavementLevel / 2) ++strayedSeconds;
        }
    }
    EXPECT_LT(strayedSeconds, walkerSeconds / 100);
    EXPECT_GT(carSeconds, 5000);
    // The model of each new traffic vehicle is drawn at random, so the riders' share changes with anything that draws
    // from the seeded source before it.
    EXPECT_GT(riderSeconds, carSeconds / 10) << "motorcycles ride in the traffic too";
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, TrafficPlaySoak, testing::Values(30, 60), testing::PrintToStringParamName());

}
}
