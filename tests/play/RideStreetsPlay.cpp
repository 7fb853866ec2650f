#include "RidePlay.h"

#include <set>

#include "content/people/People.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/health/HumanoidStatusNPC.h"

using namespace Content;

namespace {

constexpr float LaneOffset = 1.5f;  ///< From the middle of a two-lane road to the middle of its right-hand lane.

Vec3 RightOf(Vec3 from, Vec3 to) {
    return Normalized(Cross(Axis::Up, Flat(to - from)));
}

struct Journey {
    Spot Start;
    std::vector<Vec3> Route;
    District Crossed{};
    Vec3 Turn{};       ///< Where it turns back.
    float Length = 0;  ///< Each way.
};

/// Along the ring road from just before the edge of a district, through the whole of the next one and into the one
/// after it, then the same way back, each point in the lane on the right of the way it is ridden.
Journey AcrossADistrictAndBack() {
    const std::vector<Vec3> ring = City::RaceLoops().front();
    const auto n = static_cast<int>(ring.size());
    const auto at = [&](int i) { return ring[static_cast<size_t>((i % n + n) % n)]; };
    const auto district = [&](int i) { return City::DistrictAt(at(i)); };
    int first = 0;
    while (first < n && district(first) == district(first + 1)) ++first;
    ++first;
    std::vector<Vec3> there{at(first - 1), at(first)};
    for (int i = first + 1; i < first + n && district(i - 1) == district(first); ++i) there.push_back(at(i));

    Journey journey;
    journey.Crossed = district(first);
    journey.Turn = there.back();
    // The way back begins with a left turn across the far lane.
    const Vec3 onward = Normalized(Flat(there.back() - there[there.size() - 2]));
    std::vector<Vec3> middle = there;
    middle.push_back(there.back() + onward * 4.f - RightOf(there[there.size() - 2], there.back()) * 2.f * LaneOffset);
    for (auto back = there.rbegin() + 1; back != there.rend(); ++back) middle.push_back(*back);
    for (size_t i = 1; i < middle.size(); ++i) {
        journey.Length += Distance(middle[i - 1], middle[i]) / 2;
        const Vec3 in = RightOf(middle[i - 1], middle[i]);
        const Vec3 out = i + 1 < middle.size() ? RightOf(middle[i], middle[i + 1]) : in;
        // Where the right-hand lanes of the two roads meet; at the turn, simply the lane.
        const float along = Dot(in, out);
        journey.Route.push_back(middle[i] + (along < 0.1f || i == there.size() - 1 || i == there.size()
                                                 ? in * LaneOffset
                                                 : (in + out) * (LaneOffset / (1 + along))));
    }
    const Vec3 start = there[0] + RightOf(there[0], there[1]) * LaneOffset;
    journey.Start = {start, Yaw(Flat(there[1] - there[0]))};
    return journey;
}

/// What a ride by touch along a route showed.
struct Ride {
    bool Arrived = false;
    float LowestUp = 1;        ///< The up component of the vehicle's up axis, at its worst.
    float HighestOffRoad = 0;  ///< Metres that the ground under it stood above the road, at the worst.
    Vec3 WorstPlace{};
    float Seconds = 0;  ///< Of game time.
    std::set<District> Districts;
};

/// Steers the panel's stick toward each point in turn, and keeps the pace with the gas and the brake: `cruise` on a
/// straight road, `corner` in a bend or a turn. Stops when the rider is off or the time is out.
Ride RideAlong(
    GameDriver& game, const std::string& panel, Game::DrivableVehicle& vehicle, const std::vector<Vec3>& route,
    Vec3 turn, float cruise, float corner, GameDriver::Duration limit,
    const std::function<bool()>& mayPedal = [] { return true; }) {
    constexpr float Reached = 5;        ///< Metres.
    constexpr float FullLock = 25;      ///< Degrees off the way at which the bar is turned all the way.
    constexpr float StickTravel = 120;  ///< Canvas units from the middle to the rim.
    Ride ride;
    const SceneObject& body = vehicle.Object();
    Hands::Finger stick = game.Press(panel + "/Move");
    std::optional<Hands::Finger> gas, brake;
    float steer = 0;
    size_t next = 0;
    const float began = Engine::Time::Now();
    while (Engine::Time::Now() - began < limit.count() && next < route.size()) {
        if (!Game::PlayerInteractionsManager::Instance()->inVehicle) break;
        const Vec3 position = body.Position();
        const Vec3 toNext = Flat(route[next] - position);
        const bool passed = Length(toNext) < 3 * Reached && Dot(toNext, Flat(body.Forward())) < 0;
        if ((Length(toNext) < Reached || passed) && ++next == route.size()) break;
        const Vec3 target = route[next];
        const float off = SignedAngle(Flat(body.Forward()), Flat(target - position), Axis::Up);
        const bool bendAhead = next + 1 < route.size() && Distance(Flat(position), Flat(target)) < 30 &&
                               Angle(Flat(target - position), Flat(route[next + 1] - target)) > 40;
        const float pace = std::abs(off) > 20 || bendAhead ? corner : cruise;

        const float speed = vehicle.Speed();
        const bool wantGas = speed < pace - 2 && mayPedal();
        const bool wantBrake = speed > pace + 4;
        if (wantGas != gas.has_value()) {
            if (wantGas)
                gas = game.Press(panel + "/Gas");
            else
                std::exchange(gas, std::nullopt)->Lift();
        }
        if (wantBrake != brake.has_value()) {
            if (wantBrake)
                brake = game.Press(panel + "/Brake");
            else
                std::exchange(brake, std::nullopt)->Lift();
        }
        const float wanted = std::clamp(off / FullLock, -1.f, 1.f);
        stick.Slide({(wanted - steer) * StickTravel, 0});
        steer = wanted;

        ride.LowestUp = std::min(ride.LowestUp, body.Up().y);
        ride.Districts.insert(City::DistrictAt(position));
        const auto ground = Physics::Raycast(position + Axis::Up, Axis::Down, 3, LayerMask::Of(Layer::Terrain));
        // Turning back takes the whole width of the road, and a little of the pavement.
        const bool turning = Distance(Flat(position), Flat(turn)) < 12;
        if (ground && !turning && ground->Point.y > ride.HighestOffRoad) {
            ride.HighestOffRoad = ground->Point.y;
            ride.WorstPlace = position;
        }
    }
    ride.Arrived = next == route.size();
    ride.Seconds = Engine::Time::Now() - began;
    stick.Lift();
    if (gas) gas->Lift();
    if (brake) brake->Lift();
    return ride;
}

void NoTraffic() {
    Game::TrafficManager::Instance()->AllowSpawnTraffic(false);
    Engine::Scenes::Find<Game::TouringCar>(Engine::Inactive::Include)->SetEnabled(false);
}

}

TEST_F(RidePlay, AMotorcycleIsRiddenByTouchAcrossADistrictAndBackLeaningThroughEveryCorner) {
    NoTraffic();
    const Journey journey = AcrossADistrictAndBack();
    Motorcycle& motorcycle = ParkAt(journey.Start);
    GetOn();
    const Ride ride = RideAlong(game, "Moto", motorcycle, journey.Route, journey.Turn, 55, 25, 150s);
    EXPECT_TRUE(ride.Arrived) << "stopped " << Distance(motorcycle.Object().Position(), journey.Start.Position)
                              << " m from the start of " << journey.Length << " m each way, after " << ride.Seconds
                              << " s";
    EXPECT_TRUE(ride.Districts.contains(journey.Crossed));
    EXPECT_GE(ride.Districts.size(), 3u);
    EXPECT_GT(ride.LowestUp, 0.75f) << "it leans, but never lies down";
    EXPECT_LT(ride.HighestOffRoad, City::PavementLevel / 2)
        << "it keeps to the road, but not at " << testing::PrintToString(ride.WorstPlace);
    EXPECT_TRUE(Interactions().inVehicle);
    EXPECT_LT(Distance(motorcycle.Object().Position(), journey.Start.Position), 15);
}

TEST_F(RidePlay, ABicycleIsPedalledByTouchAcrossADistrictAndBackRestingWhenTired) {
    NoTraffic();
    const Journey journey = AcrossADistrictAndBack();
    Game::DrivableBike& bike = ParkBicycleAt(journey.Start);
    GetOnBicycle(bike);
    // A rider who is out of breath coasts until he has some back.
    bool resting = false;
    const auto mayPedal = [&] {
        const float stamina = Hero().stats.stamina.Current;
        resting = stamina < (resting ? 40.f : 15.f);
        return !resting;
    };
    const Ride ride = RideAlong(game, "Bike", bike, journey.Route, journey.Turn, 22, 12, 400s, mayPedal);
    EXPECT_TRUE(ride.Arrived) << "stopped " << Distance(bike.Object().Position(), journey.Start.Position)
                              << " m from the start of " << journey.Length << " m each way, after " << ride.Seconds
                              << " s";
    EXPECT_TRUE(ride.Districts.contains(journey.Crossed));
    EXPECT_GT(ride.LowestUp, 0.95f) << "a bicycle is held upright";
    EXPECT_LT(ride.HighestOffRoad, City::PavementLevel / 2) << "not at " << testing::PrintToString(ride.WorstPlace);
    EXPECT_TRUE(Interactions().inVehicle);
}

TEST_F(RidePlay, APoliceOfficerShootsTheRiderDeadOffHisMotorcycle) {
    const Spot ground = OpenGround();
    Motorcycle& motorcycle = ParkAt(ground);
    GetOn();
    Game::BaseNPC& officer =
        Game::PoolManager::Instance()->GetFromPool(People::Named("Officer"), ground.Offset({3, 0, 14}));
    officer.StatusNpc->OnHit(Game::DamageType::Bullet, Hero(), 1, officer.Object().Position(), Axis::Forward);
    Hero().Health.Current = 20;
    ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(Hero().CurrentRagdoll()); }, 40s));
    EXPECT_EQ(Hero().LastDamageType, Game::DamageType::Bullet);
    EXPECT_FALSE(Interactions().inVehicle);
    EXPECT_FALSE(motorcycle.controller);
    EXPECT_FALSE(Hero().Object().IsUnder(motorcycle.Object()));
    EXPECT_TRUE(game.RunUntil([&] { return !Hero().Dead && Hero().Object().IsActive(); }, 20s));
}
