#include <cstdio>
#include <map>
#include <optional>

#include "FeelPlay.h"
#include "content/city/CityLayout.h"
#include "content/city/CityPlaces.h"
#include "content/scenes/Layers.h"
#include "content/vehicles/Cars.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/core/pool/PoolManager.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/health/BaseStatusNPC.h"
#include "game/progression/ads/HelpfullAdsManager.h"
#include "game/vehicles/DrivableVehicle.h"

using namespace Content;

namespace {

constexpr float FarthestPerson = 60;  ///< Metres: farther, a passer-by is a few pixels.
constexpr float FarthestCar = 120;
constexpr float MovingSpeed = 2;  ///< Metres a second.

/// Seen from the camera: in its frustum, near enough and with no building between.
bool InView(const Camera& camera, Vec3 point, float farthest) {
    const Vec3 eye = camera.Object().Position();
    const float distance = Distance(eye, point);
    if (distance > farthest || !camera.Sees(Bounds::FromCenter(point, Vec3{0.5f}))) return false;
    return !Physics::Raycast(eye, (point - eye) / distance, distance - 1, Masks::Buildings);
}

struct Life {
    float People = 0;       ///< In view on average.
    float Cars = 0;         ///< Moving ones, on average.
    float CarShare = 0;     ///< Of the looks with a moving car in view.
    float PersonShare = 0;  ///< Of the looks with someone in view.
    float Longest = 0;      ///< Seconds, at the most, with neither.

    void operator+=(const Life& other) {
        People += other.People;
        Cars += other.Cars;
        CarShare += other.CarShare;
        PersonShare += other.PersonShare;
        Longest = std::max(Longest, other.Longest);
    }
    void operator/=(int count) {
        for (float* mean : {&People, &Cars, &CarShare, &PersonShare}) *mean /= static_cast<float>(count);
    }
};

constexpr int Places = 2;  ///< Of each district.

/// One look from the player's camera: people, and cars on the move other than his own.
Life Look() {
    const Camera& camera = *Game::CameraManager::Instance()->RenderCamera;
    Game::PlayerInteractionsManager& interactions = *Game::PlayerInteractionsManager::Instance();
    const Ref<Game::DrivableVehicle> own = interactions.inVehicle ? interactions.LastDrivableVehicle : nullptr;
    int people = 0, cars = 0;
    for (const Ref<Game::BaseNPC>& person : Engine::Scenes::FindAll<Game::BaseNPC>()) {
        if (person->StatusNpc && person->StatusNpc->IsDead()) continue;
        people += InView(camera, person->Object().Position() + Vec3{0, 1, 0}, FarthestPerson);
    }
    for (const Ref<Game::DrivableVehicle>& car : Engine::Scenes::FindAll<Game::DrivableVehicle>()) {
        const Ref<RigidBody> body = car->MainRigidbody();
        if (car == own || !body || Length(body->Velocity()) < MovingSpeed) continue;
        cars += InView(camera, body->Object().Position() + Vec3{0, 0.8f, 0}, FarthestCar);
    }
    return {.People = static_cast<float>(people),
            .Cars = static_cast<float>(cars),
            .CarShare = cars > 0 ? 1.f : 0.f,
            .PersonShare = people > 0 ? 1.f : 0.f};
}

/// Watches the city from the player's camera four times a second, while `step` plays one frame at a time.
template <class Step>
Life Watch(GameDriver& game, int seconds, Step step) {
    const int frames = static_cast<int>(game.FramesPerSecond / 4);
    Life life;
    float empty = 0;
    for (int quarter = 0; quarter < 4 * seconds; ++quarter) {
        for (int frame = 0; frame < frames; ++frame) step();
        const Life look = Look();
        empty = look.CarShare + look.PersonShare > 0 ? 0 : empty + 0.25f;
        life += look;
        life.Longest = std::max(life.Longest, empty);
    }
    life /= 4 * seconds;
    return life;
}

Life Watch(GameDriver& game, int seconds) {
    return Watch(game, seconds, [&] { game.RunFrames(); });
}

constexpr float TownSpeed = 45;  ///< Km/h: about the pace of the traffic.

/// Along the road nearest `place`, in the lane on the right, towards two junctions that it crosses straight on.
Spot LaneBeside(Vec3 place) {
    const Vec2 at = City::OnPlan(place);
    const auto gap = [&](const City::Road& road) {
        const float along = std::clamp(Dot(at - road.From, road.Direction()), 0.f, City::RoadLength);
        return Distance(at, road.Point(along));
    };
    const auto onward = [](const City::Road& road) {
        const std::vector<City::Road>& arms = City::JunctionAt(road.To).Arms;
        const auto straight = std::ranges::find(arms, road.Direction(), &City::Road::Direction);
        return straight == arms.end() ? std::optional<City::Road>{} : *straight;
    };
    const auto goesOn = [&](const City::Road& road) {
        const std::optional<City::Road> next = onward(road);
        return next && onward(*next);
    };
    std::vector<City::Road> ways;
    for (const City::Road& road : City::Roads()) {
        for (const City::Road& way : {road, road.Reversed()})
            if (goesOn(way)) ways.push_back(way);
    }
    const City::Road way = std::ranges::min(ways, {}, gap);
    const float lane = way.Spacer() + City::LaneWidth / 2;
    const Vec2 start = way.Point(20, lane);
    return {City::AtHeight(start), way.Heading()};
}

/// Drives at town speed along the lane that begins at `start`, keeping to it by the keys and braking for whatever is
/// in the way, and watches the city meanwhile.
Life DriveAndWatch(GameDriver& game, Game::DrivableVehicle& car, const Spot& start, int seconds) {
    const SceneObject& body = car.Object();
    const Vec3 along = Euler(0, start.Yaw, 0) * Vec3{0, 0, 1};
    std::map<std::string, bool> held{{"W", false}, {"S", false}, {"A", false}, {"D", false}};
    const auto hold = [&](const char* key, bool down) {
        if (held[key] == down) return;
        held[key] = down;
        down ? game.KeyDown(key) : game.KeyUp(key);
    };
    const LayerMask inTheWay = LayerMask::Of(Layer::BigDynamic, Layer::Character);
    const Life life = Watch(game, seconds, [&] {
        const Vec3 position = body.Position();
        const float done = Dot(position - start.Position, along);
        const Vec3 aim = start.Position + along * (done + 12);
        const float off = SignedAngle(Flat(body.Forward()), Flat(aim - position), Axis::Up);
        hold("D", off > 2);
        hold("A", off < -2);
        const float speed = car.Speed();
        const bool blocked = Physics::Raycast(position + body.Forward() * 3.f + Vec3{0, 0.8f, 0}, body.Forward(),
                                              6 + speed / 3, inTheWay)
                                 .has_value();
        hold("W", !blocked && speed < TownSpeed - 3);
        hold("S", (blocked && speed > 1) || speed > TownSpeed + 5);
        game.RunFrames();
    });
    for (const char* key : {"W", "A", "D"}) hold(key, false);
    hold("S", true);
    (void)game.RunUntil([&] { return car.Speed() < 2; }, 5s);
    hold("S", false);
    return life;
}

}

/// The city's life in games of several seeds, since who is about and where the traffic goes turn on the draw.
class FeelPlayLife : public FeelPlay, public testing::WithParamInterface<int> {
protected:
    FeelPlayLife() : FeelPlay(GetParam()) {}
};

// Every district is watched from two of its pavements, looking along the street, and from a car driven at town speed
// down the nearest road, the player coming each time from the district before, as one who drives or flies across town
// does. People are in view nearly all the time, no view stays empty for long, and a moving car is in view now and then
// in each district; the share of looks with one, printed for each district, is the traffic's to set.
TEST_P(FeelPlayLife, EveryDistrictIsLivedInOnFootAndFromACar) {
    Game::HelpfullAdsManager::Instance()->HelpTimerLength = Infinity;
    // The gangs of the old town and the docks shoot at whoever stands about; the watch is of the streets.
    Game::PlayerInteractionsManager::Instance()->Player()->Immortal = true;
    // A first ride in some models completes an achievement, whose reward panel holds the game until it is collected.
    const auto canGetOut = [&] {
        return game.RunUntil(
            [&] {
                if (game.CanTap("Collect")) game.Tap("Collect");
                return game.CanTap("GetOutButton");
            },
            12s);
    };
    game.Wait(10s);  // The traffic sets itself up.
    constexpr District Districts[] = {District::OldTown, District::Downtown, District::Gardens, District::Docks,
                                      District::Park};
    float carShare = 0;
    for (const District district : Districts) {
        SCOPED_TRACE(EnumName(district));
        Life onFoot, inCar;
        const std::vector<Spot> pavements = City::Spread(City::Spots(SpotKind::Sidewalk, district), Places, 3);
        for (const Spot& pavement : pavements) {
            // Looking along the street, as one who walks it.
            game.PlacePlayerAt(pavement.Position, pavement.Yaw + 90);
            game.Wait(12s);
            onFoot += Watch(game, 15);

            // At town speed down the nearest road.
            const Spot lane = LaneBeside(pavement.Position);
            game.PlacePlayerAt(lane.Offset({-2.3f, 0, 0}), lane.Yaw);
            game.Wait(1s);
            Game::DrivableVehicle& car = Game::PoolManager::Instance()->GetFromPool(
                Cars::Of(Game::VehicleList::Taxi), lane.Position, lane.Rotation());
            // The one that stands here, not one that happens to pass.
            ASSERT_TRUE(game.RunUntil(
                [&] {
                    return game.CanTap("GetInButton") &&
                           Game::PlayerInteractionsManager::Instance()->LastDrivableVehicle.Get() == &car;
                },
                10s));
            game.Tap("GetInButton");
            ASSERT_TRUE(canGetOut());
            inCar += DriveAndWatch(game, car, lane, 15);
            ASSERT_TRUE(canGetOut());
            game.Tap("GetOutButton");
            game.Wait(2s);
        }
        onFoot /= Places;
        inCar /= Places;
        std::printf("%-9s on foot: %.1f people (%.0f%% of looks), %.2f moving cars (%.0f%%); driving: %.1f people "
                    "(%.0f%%), %.2f moving cars (%.0f%%); %.2f s at most with neither\n",
                    EnumName(district).c_str(), onFoot.People, 100 * onFoot.PersonShare, onFoot.Cars,
                    100 * onFoot.CarShare, inCar.People, 100 * inCar.PersonShare, inCar.Cars, 100 * inCar.CarShare,
                    std::max(onFoot.Longest, inCar.Longest));
        EXPECT_GE(onFoot.People, 2);
        EXPECT_GE(onFoot.PersonShare, 0.9f);
        EXPECT_GE(inCar.PersonShare, 0.6f);
        // A street that had no car or person for 8 s was what looked deserted.
        EXPECT_LE(std::max(onFoot.Longest, inCar.Longest), 6);
        EXPECT_GT(onFoot.CarShare + inCar.CarShare, 0);
        carShare += (onFoot.CarShare + inCar.CarShare) / 2;
    }
    carShare /= static_cast<float>(std::size(Districts));
    std::printf("moving cars in view for %.0f%% of the looks\n", 100 * carShare);
    // Five cars, the traffic's default, spread over the live block: few of them are on the street in view at once.
    EXPECT_GE(carShare, 0.25f);
}

INSTANTIATE_TEST_SUITE_P(Seeds, FeelPlayLife, testing::Range(1, 6), testing::PrintToStringParamName());
