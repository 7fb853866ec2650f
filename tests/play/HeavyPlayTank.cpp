/*
 * Boards a tank through the on-screen buttons, works its sticks, pedals and gun as a player would,
 * and checks the outcome in its physics, effects, interface and damage. A test first sets a tank
 * beside the hero, most often with TankAt, and then calls GetIn, since the tank's panel comes up
 * and its guns are manned on boarding. Readings of the wheels and treads come through Drive, those
 * of the gun through gunControll, which is taken after boarding. Shots, blows and deaths are
 * counted by handlers subscribed before the button that causes them is pressed. The tests share
 * the city's landmarks, so most limits are measured from the spot where the tank was set down.
 */
#include "HeavyPlay.h"

#include "content/city/CityPlaces.h"
#include "content/people/People.h"
#include "content/scenes/Layers.h"
#include "content/vehicles/Cars.h"
#include "content/vehicles/tanks/TankMeshes.h"
#include "content/vehicles/tanks/Tanks.h"
#include "engine/audio/AudioSource.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/combat/aiming/TargetManager.h"
#include "game/combat/projectiles/RangeWeaponProjectile.h"
#include "game/core/pool/PoolManager.h"
#include "game/missions/achievements/Achievement.h"
#include "game/missions/events/GameEventManager.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/health/HumanoidStatusNPC.h"
#include "game/vehicles/DestroyedCar.h"
#include "game/vehicles/DriverStatus.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/tank/DrivableTank.h"
#include "game/vehicles/tank/TankController.h"
#include "game/vehicles/tank/TankGunController.h"
#include "game/vehicles/tank/TurretHinge.h"
#include "game/world/traffic/TrafficManager.h"

using namespace Content;
using Game::DrivableTank;

namespace {

// The cast result is dereferenced at once, so the tank must already have a controller of this
// type.
Game::TankController& Drive(DrivableTank& tank) {
    return *tank.controller.As<Game::TankController>();
}

/// Metres from a wheel model's hub down to the ground under it.
float HubHeight(const SceneObject& wheel) {
    // The ray starts a metre above the hub, so a hub that has sunk slightly into the ground still
    // finds the surface. With a length of 3 it reaches two metres below the hub. Where it meets
    // nothing, the result is Infinity, which fails an upper limit instead of passing as a good
    // height.
    const auto ground = Physics::Raycast(wheel.Position() + Axis::Up, Axis::Down, 3, Masks::Scenery);
    return ground ? wheel.Position().y - ground->Point.y : Infinity;
}

}

// TankAt, then GetIn, then AimAt is the order for a gunnery test: the first puts the hero within
// reach of the get-in button, and the last drags on a control of the panel that boarding brings
// up.
class HeavyPlayTank : public HeavyPlay {
protected:
    /// A tank from the pool at the spot, with the player beside its left track and no traffic about.
    DrivableTank& TankAt(Spot spot) {
        // Traffic is stopped before the hero is moved, and the tank comes last, after 2.5 seconds
        // in which the new place can settle. The hero then already stands 2.8 metres to the left
        // of the tank's middle.
        Game::TrafficManager::Instance()->AllowSpawnTraffic(false);
        game.PlacePlayerAt(spot.Offset({-2.8f, 0, 0}), spot.Yaw);
        game.Wait(2.5s);
        auto& tank = Game::PoolManager::Instance()->GetFromPool(Tanks::Bulwark(), spot.Position, spot.Rotation());
        game.Wait(1s);
        return *tank.Object().Get<DrivableTank>();
    }

    /// Tilts the view by touch until the crosshair is on the point.
    void AimAt(Vec3 point) {
        // The error compares the upward parts of two unit directions, from the camera to the point
        // and along the crosshair's ray. It is positive while the view is too low. Only height
        // enters it, so the point has to lie ahead of the view already; nothing here turns it
        // sideways.
        const auto error = [&] {
            const Ray ray = Game::TargetManager::Instance()->GetCameraScreenPointToRay();
            return Normalized(point - ray.Origin).y - ray.Direction.y;
        };
        // A tolerance of 0.01 is about 0.35 metres on a target 35 metres away. The step limit ends
        // the loop even if the view never gets that close, and nothing is reported then, so a miss
        // shows up only in the caller's own checks.
        for (int step = 0; step < 40 && std::abs(error()) > 0.01f; ++step) {
            game.Drag("Tank/Look", {0, error() > 0 ? 25.f : -25.f});
            game.Wait(0.3s);
        }
        // The barrel follows the view with a delay, so it gets time to arrive before a caller
        // fires.
        game.Wait(1.5s);
    }

    /// Returns once the tank's panel is up and its guns are manned.
    void GetIn() {
        // A failed assertion leaves this helper but not the test that called it. The helper has to
        // return void for these assertions to compile.
        ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("GetInButton"); }));
        game.Tap("GetInButton");
        ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("Tank/GetOutButton"); }, 5s));
    }
};

TEST_F(HeavyPlayTank, TheTankParkedByTheDepotKeepsItsCrewSafeAndIsLeftWithItsBarrelRaised) {
    const Ref<SceneObject> parking = Scenes::Active().Find("Vehicles/BulwarkTankRespawner");
    ASSERT_TRUE(parking);
    ASSERT_LT(Distance(parking->Position(), City::At(Landmark::Depot).Position), 80);
    // The offset is taken in the parking place's own axes, so the hero ends up on the tank's left
    // whichever way the place faces.
    game.PlacePlayerAt(parking->TransformPoint({-2.8f, 0, 0}), parking->EulerAngles().y);
    game.Wait(2s);
    const Ref<DrivableTank> tank = Scenes::Find<DrivableTank>();
    ASSERT_TRUE(tank);
    EXPECT_LT(Distance(tank->Object().Position(), game.PlayerPosition()), 4);
    // Height is kept in the tank's own axes, measured before boarding, so that it can be compared
    // with the height after getting out even if the hull has shifted.
    const float standing = tank->Object().InverseTransformPoint(game.PlayerPosition()).y;
    const float health = game.PlayerHealth();
    GetIn();
    EXPECT_TRUE(game.IsShown("Tank/Fire"));
    EXPECT_TRUE(Game::TargetManager::Instance()->CrosshairImage->IsEnabled());
    EXPECT_FALSE(tank->SimpleModel->IsActive());

    game.Wait(3s);
    game.Tap("Tank/GetOutButton");
    game.Wait(1.5s);
    EXPECT_FALSE(Interactions().inVehicle);
    // The gun controller is gone once the hero is out, so code that reads gunControll must do so
    // while the tank is manned.
    EXPECT_FALSE(tank->gunControll);
    // The hero stands beside the hull, on the ground as before.
    const Vec3 hero = tank->Object().InverseTransformPoint(game.PlayerPosition());
    // Past half the hull's width on either side counts as outside it; the sign is dropped because
    // the exit may be on the left or the right.
    EXPECT_GT(std::abs(hero.x), TankMeshes::Width / 2);
    EXPECT_NEAR(hero.y, standing, 0.3f);
    EXPECT_EQ(game.PlayerHealth(), health);
    EXPECT_TRUE(tank->SimpleModel->IsActive());
    // Raised by 25 degrees, whichever way the hull leans.
    EXPECT_NEAR(DeltaAngle(0, tank->MainGun->EulerAngles().x), -25, 0.5f);
    // The second reading shows that the barrel stays raised, rather than passing through the angle
    // on its way elsewhere.
    game.Wait(2s);
    EXPECT_NEAR(DeltaAngle(0, tank->MainGun->EulerAngles().x), -25, 0.5f);
}

TEST_F(HeavyPlayTank, OnLevelGroundItTurnsOnTheSpotEitherWay) {
    DrivableTank& tank = TankAt(City::At(Landmark::Lawn));
    GetIn();
    const Vec3 start = tank.Object().Position();
    const float heading = tank.Object().EulerAngles().y;
    game.HoldStick("Tank/Move", {1, 0}, 2s);
    // DeltaAngle gives the shortest signed turn, positive to the right here, so a compass reading
    // that passes 360 does no harm. More than 70 degrees in two seconds means a mean rate above 35
    // degrees a second.
    const float turned = DeltaAngle(heading, tank.Object().EulerAngles().y);
    EXPECT_GT(turned, 70);
    EXPECT_LT(Distance(tank.Object().Position(), start), 0.5f);
    game.HoldStick("Tank/Move", {-1, 0}, 2s);
    // Both headings are measured from the first one. If the right turn came to 90, the left turn
    // must bring the tank below 30, that is, at least 60 degrees back.
    EXPECT_LT(DeltaAngle(heading, tank.Object().EulerAngles().y), turned - 60);
    EXPECT_LT(Distance(tank.Object().Position(), start), 0.5f);
}

TEST_F(HeavyPlayTank, DrivenDownTheRingRoadItsWheelsKeepToTheGroundItsTreadScrollsAndItSmokesAndRaisesDust) {
    const Spot road = City::At(Landmark::Straight);
    DrivableTank& tank = TankAt(road);
    GetIn();
    Game::TankController& drive = Drive(tank);
    // This count is asserted, not just expected, because front() is called on the list further
    // down.
    ASSERT_EQ(drive.wheelParticles.size(), 10u);
    // Half a second of idling comes first: the light exhaust smokes at rest, and the heavy one
    // takes over under throttle.
    game.Wait(0.5s);
    EXPECT_TRUE(drive.initedNormalExhaustGas->IsEmitting());
    EXPECT_FALSE(drive.initedHeavyExhaustGas->IsEmitting());

    auto gas = game.Press("Tank/Gas");
    game.Wait(0.5s);
    EXPECT_TRUE(drive.initedHeavyExhaustGas->IsEmitting());
    // Dust depends on speed and exhaust on throttle, so half a second after pressing the pedal the
    // one is still off while the other is on.
    EXPECT_FALSE(drive.wheelParticles.front()->IsEmitting());
    float tread = drive.TrackObjectLeft->UvOffset.x, worstHub = 0;
    bool treadStalled = false;
    for (int second = 0; second < 14; ++second) {
        game.Wait(1s);
        // An unchanged offset counts as a stall too, so the tread must have moved on in each of
        // the fourteen seconds. The previous reading is replaced only after the comparison.
        treadStalled |= drive.TrackObjectLeft->UvOffset.x <= tread;
        tread = drive.TrackObjectLeft->UvOffset.x;
        for (const auto& wheel : tank.WheelTransformLeft)
            worstHub = std::max(worstHub, std::abs(HubHeight(*wheel) - TankMeshes::WheelRadius));
    }
    EXPECT_FALSE(treadStalled);
    EXPECT_LT(worstHub, 0.06f);
    // Dust from about 30 km/h.
    EXPECT_GT(drive.speed, Game::TankController::SmokeInitMinSpeed);
    EXPECT_TRUE(std::ranges::all_of(drive.wheelParticles, [](const auto& dust) { return dust->IsEmitting(); }));
    EXPECT_FALSE(drive.initedNormalExhaustGas->IsEmitting());
    gas.Lift();

    // The travel is split along the road's own axes: its forward part is the progress, its right
    // part the drift. With the pedal down for 14.5 seconds, 150 metres means a mean of more than
    // 10 metres a second.
    const Vec3 travel = tank.Object().Position() - road.Position;
    EXPECT_GT(Dot(travel, road.Rotation() * Axis::Forward), 150);
    EXPECT_LT(std::abs(Dot(travel, road.Rotation() * Axis::Right)), 4);
    auto brake = game.Press("Tank/Brake");
    ASSERT_TRUE(game.RunUntil([&] { return Length(tank.MainRigidbody()->Velocity()) < 0.5f; }, 8s));
    brake.Lift();
    EXPECT_GT(tank.Object().Up().y, 0.98f);
}

TEST_F(HeavyPlayTank, TheBrakeStopsItAndThenReversesItUpToAThirdOfTopSpeed) {
    const Spot road = City::At(Landmark::Straight);
    DrivableTank& tank = TankAt(road);
    GetIn();
    Game::TankController& drive = Drive(tank);
    // This speed is signed along the hull and in metres a second, so it goes below zero in
    // reverse. The controller's own speed stays positive there and is compared with limits in
    // km/h.
    const auto forward = [&] { return Dot(tank.MainRigidbody()->Velocity(), tank.Object().Forward()); };
    game.Hold("Tank/Gas", 5s);
    ASSERT_GT(forward(), 7);

    auto brake = game.Press("Tank/Brake");
    // The first 0.3 seconds let the pedal take effect, so the fall in speed over the next second
    // is measured under steady braking.
    game.Wait(0.3s);
    const float braking = forward();
    // One pedal serves for both brake and reverse. While the tank still rolls forward it must give
    // full brake torque and no drive.
    EXPECT_FALSE(drive.reversing);
    EXPECT_EQ(drive.allWheelColliders.front()->BrakeTorque, drive.BrakeTorque);
    EXPECT_EQ(drive.allWheelColliders.front()->MotorTorque, 0);
    game.Wait(1s);
    // Ten wheels braking with 250 N m each hold back 2500 kg at about 2.9 m/s².
    EXPECT_NEAR(braking - forward(), 2.9f, 0.4f);
    // The pedal is still held: having stopped the tank, it now drives it backwards. Waiting for -1
    // rather than 0 proves motion, not just a halt.
    ASSERT_TRUE(game.RunUntil([&] { return forward() < -1; }, 10s));
    EXPECT_TRUE(drive.reversing);
    float fastest = 0;
    // Six hundred frames are ten seconds at sixty a second. The peak is kept because a brief
    // overshoot of the reverse limit would be missed by one reading at the end.
    for (int frame = 0; frame < 600; ++frame) {
        game.RunFrames();
        fastest = std::max(fastest, drive.speed);
    }
    brake.Lift();
    EXPECT_GT(fastest, 20);
    EXPECT_LT(fastest, Game::TankController::ReverseMaxSpeed + 2);
    // Let go, it comes to rest on the idle brake.
    ASSERT_TRUE(game.RunUntil([&] { return Length(tank.MainRigidbody()->Velocity()) < 0.3f; }, 10s));
    // With no pedal held, the wheels keep a fixed fraction of the full brake torque.
    EXPECT_EQ(drive.allWheelColliders.front()->BrakeTorque,
              drive.BrakeTorque / Game::TankController::SmoothBrakeTorqueReducer);
}

TEST_F(HeavyPlayTank, APersonRunDownAtSevenMetresASecondOrMoreTakesAHundredFromTheDriver) {
    const Spot road = City::At(Landmark::Straight);
    DrivableTank& tank = TankAt(road);
    GetIn();
    // The 45 metres are the run-up: reaching 7 metres a second from rest within them takes a mean
    // acceleration of about 0.54 m/s² (49 / 90).
    auto& person =
        Game::PoolManager::Instance()->GetFromPool(People::All(Crowd::Civilian).front(), road.Offset({0, 0, 45}));
    person.ChangeController(Game::BaseNPC::NPCControllerType::Simple);
    Game::HumanoidStatusNPC& status = *person.Object().GetInChildren<Game::HumanoidStatusNPC>();
    // A thousand points let the person outlive a blow of a hundred, so it is recorded in full.
    status.Health.Setup(1000, 1000);
    std::vector<std::pair<float, Ref<Game::HitEntity>>> blows;
    status.DamageEvent.Subscribe(&status,
                                 [&](float damage, Ref<Game::HitEntity> owner) { blows.emplace_back(damage, owner); });

    auto gas = game.Press("Tank/Gas");
    float impactSpeed = 0;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // The speed is overwritten on each check before the list is looked at, so it ends as
            // the reading from the check that first found a blow.
            impactSpeed = Length(tank.MainRigidbody()->Velocity());
            return !blows.empty();
        },
        15s));
    gas.Lift();
    EXPECT_GE(impactSpeed, 7);
    // Being run down can bring several blows of different size, so it is enough that one of them
    // has exactly the crush damage and names the driver as its owner.
    EXPECT_TRUE(std::ranges::any_of(blows, [&](const auto& blow) {
        return blow.first == DrivableTank::CrushDamage && blow.second == tank.CurrentDriver;
    }));
    EXPECT_EQ(status.LastDamageType, DamageType::Collision);
}

TEST_F(HeavyPlayTank, TheTurretFollowsTheViewUpToItsStopsAndTheBarrelKeepsWithinItsElevation) {
    const Spot lawn = City::At(Landmark::Lawn);
    DrivableTank& tank = TankAt(lawn);
    GetIn();
    Game::TurretHinge& turret = *tank.Tower->Get<Game::TurretHinge>();
    const Vec3 ring = tank.Tower->LocalPosition();
    float widest = 0, highest = 0, lowest = 0;
    // The extremes are gathered frame by frame, so a turret that swings past its stop and springs
    // back is still caught. Up is negative pitch, which is why the highest elevation is kept with
    // min and the lowest with max.
    const auto watch = [&](float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            game.RunFrames();
            widest = std::max(widest, std::abs(turret.Angle()));
            const float pitch = DeltaAngle(0, tank.MainGun->LocalEulerAngles().x);
            highest = std::min(highest, pitch);
            lowest = std::max(lowest, pitch);
        }
    };
    // The camera's heading is taken relative to the hull, which makes it comparable with the
    // turret's angle.
    const auto view = [&] {
        const Engine::Camera& camera = *Game::TargetManager::Instance()->Camera;
        return DeltaAngle(tank.Object().EulerAngles().y, camera.Object().EulerAngles().y);
    };
    // About a tenth of a degree of view per unit of drag.
    const auto swing = [&](float units) {
        // The swing is cut into drags of 150 units, so 600 makes four of them, and a remainder
        // below 150 is dropped. The turret is watched after each drag as well as at the end.
        for (int step = 0; step < static_cast<int>(std::abs(units) / 150); ++step) {
            game.Drag("Tank/Look", {units > 0 ? 150.f : -150.f, 0});
            watch(0.4f);
        }
    };
    swing(600);
    watch(2.5f);
    EXPECT_GT(view(), 50);
    EXPECT_NEAR(turret.Angle(), view(), 8);
    // Round behind: the turret goes as far as its stop and no further.
    swing(900);
    watch(2);
    // The view has to be past 165 degrees for the next line to mean anything: the turret is then
    // asked for more than its 160 and must stay at the stop.
    EXPECT_GT(view(), 165);
    EXPECT_NEAR(turret.Angle(), 160, 0.5f);
    // Twenty drags take the view from behind on one side, through the front, to behind on the
    // other, so the turret has to travel from one stop to the other.
    swing(-3000);
    watch(3);
    EXPECT_LT(view(), -165);
    EXPECT_NEAR(turret.Angle(), -160, 0.5f);
    EXPECT_LE(widest, 160.01f);

    // This brings the view back from behind before the barrel is tested.
    game.Drag("Tank/Look", {1100, 0});
    watch(6);
    // Both drags ask for far more than the barrel can give, first up and then down, so the
    // extremes show its limits and not the view's.
    game.Drag("Tank/Look", {0, 2000});
    watch(2);
    game.Drag("Tank/Look", {0, -3000});
    watch(2);
    EXPECT_NEAR(highest, -25, 0.5f);
    EXPECT_NEAR(lowest, 10, 0.5f);
    EXPECT_THAT(tank.Tower->LocalPosition(), IsNear(ring, 1e-4f));
}

TEST_F(HeavyPlayTank, HeldFireShootsOneShellPerReloadWithRecoilWhileTheRingRefills) {
    const Spot road = City::At(Landmark::Straight);
    DrivableTank& tank = TankAt(road);
    GetIn();
    // Taken after boarding, since the controller belongs to a manned tank.
    Game::TankGunController& gun = *tank.gunControll;
    int shots = 0;
    gun.tankWeapon->PerformAttackEvent.Subscribe(&tank, [&](Game::Weapon&) { ++shots; });
    const Vec3 start = tank.Object().Position();
    const Vec3 ring = tank.Tower->LocalPosition();

    auto fire = game.Press("Tank/Fire");
    // Two frames are enough for the first shell: a fresh gun does not wait for a reload.
    game.RunFrames(2);
    EXPECT_EQ(shots, 1);
    game.Wait(0.1s);
    // The kick of the turret comes out in the hull.
    EXPECT_LT(Dot(tank.MainRigidbody()->Velocity(), tank.Object().Forward()), -0.5f);
    float fill = gun.shootIndicator->FillAmount;
    bool rose = true;
    // Twenty-seven steps bring the time since the press to about 2.8 seconds, still with one
    // shell. The 0.4 seconds that follow must hold the second, so a reload lasts roughly 2.8 to
    // 3.2 seconds.
    for (int step = 0; step < 27; ++step) {
        game.Wait(0.1s);
        // An unchanged ring is allowed between two steps; that it fills at all is settled by the
        // limit of 0.9 below.
        rose &= gun.shootIndicator->FillAmount >= fill;
        fill = gun.shootIndicator->FillAmount;
    }
    EXPECT_TRUE(rose);
    EXPECT_EQ(shots, 1);
    EXPECT_GT(fill, 0.9f);
    game.Wait(0.4s);
    EXPECT_EQ(shots, 2);
    EXPECT_LT(gun.shootIndicator->FillAmount, 0.2f);
    // At about 6.4 seconds the third shell is out, and a fourth is not due before about 8.4.
    game.Wait(3.2s);
    fire.Lift();
    EXPECT_EQ(shots, 3);

    // Under full recoil the turret keeps to its ring and the tank to the road.
    game.Wait(1s);
    EXPECT_THAT(tank.Tower->LocalPosition(), IsNear(ring, 1e-4f));
    EXPECT_LT(Distance(tank.Object().Position(), start), 6);
    EXPECT_NEAR(tank.Object().Position().y, start.y, 0.3f);
    EXPECT_GT(tank.Object().Up().y, 0.98f);
}

TEST_F(HeavyPlayTank, FiredBroadsideTheTurretKeepsToItsRingAndAimAndTheHullStaysUprightWhereItWas) {
    DrivableTank& tank = TankAt(City::At(Landmark::Lawn));
    GetIn();
    Game::TurretHinge& turret = *tank.Tower->Get<Game::TurretHinge>();
    for (int step = 0; step < 6; ++step) {
        game.Drag("Tank/Look", {150, 0});
        game.Wait(0.4s);
    }
    // The turret must have caught up with the view before its angle is read, as each later frame
    // is compared with it.
    game.Wait(3s);
    const float aim = turret.Angle();
    ASSERT_GT(aim, 60);
    const Vec3 start = tank.Object().Position();
    const Vec3 ring = tank.Tower->LocalPosition();
    int shots = 0;
    tank.gunControll->tankWeapon->PerformAttackEvent.Subscribe(&tank, [&](Game::Weapon&) { ++shots; });
    float leanest = 1, furthest = 0;
    auto fire = game.Press("Tank/Fire");
    // Seven seconds at sixty frames a second span three shells, at about 0, 3 and 6 seconds.
    for (int frame = 0; frame < 60 * 7; ++frame) {
        game.RunFrames();
        // The upward part of the hull's up axis is the cosine of its lean, so 0.98 allows about 11
        // degrees.
        leanest = std::min(leanest, tank.Object().Up().y);
        furthest = std::max(furthest, Distance(tank.Object().Position(), start));
        // Asserting stops at the first bad frame; an expectation would repeat the same failure for
        // hundreds of them.
        ASSERT_THAT(tank.Tower->LocalPosition(), IsNear(ring, 1e-4f));
        ASSERT_NEAR(turret.Angle(), aim, 5);
    }
    fire.Lift();
    EXPECT_EQ(shots, 3);
    EXPECT_GT(leanest, 0.98f);
    EXPECT_LT(furthest, 2);
}

TEST_F(HeavyPlayTank, ShellsFromTheMainGunWreckACarDownTheRoad) {
    const Spot road = City::At(Landmark::Straight);
    DrivableTank& tank = TankAt(road);
    Game::DrivableVehicle& car = Game::PoolManager::Instance()->GetFromPool(Cars::Of(VehicleList::Burgess),
                                                                            road.Offset({0, 0, 35}), road.Rotation());
    GetIn();
    bool wrecked = false;
    car.GetVehicleStatus()->DiedEvent.Subscribe(&car, [&] { wrecked = true; });
    game.Wait(2s);
    AimAt(car.Object().Position() + Vec3{0, 0.8f, 0});
    // Fire stays down because one shell may not be enough: eight seconds leave time for three.
    auto fire = game.Press("Tank/Fire");
    EXPECT_TRUE(game.RunUntil([&] { return wrecked; }, 8s));
    fire.Lift();
    game.Wait(1s);
    const Ref<Game::DestroyedCar> wreck = Scenes::Find<Game::DestroyedCar>();
    ASSERT_TRUE(wreck);
    EXPECT_LT(Distance(wreck->Object().Position(), road.Offset({0, 0, 35})), 15);
    EXPECT_TRUE(tank.GetVehicleStatus()->IsLive());
}

TEST_F(HeavyPlayTank, AShellKillCountsOnTheComboMeterInTheNameOfTheMainGun) {
    const Spot road = City::At(Landmark::Straight);
    TankAt(road);
    GetIn();
    auto& person =
        Game::PoolManager::Instance()->GetFromPool(People::All(Crowd::Civilian).front(), road.Offset({0, 0, 30}));
    person.ChangeController(Game::BaseNPC::NPCControllerType::Simple);
    Game::HumanoidStatusNPC& status = *person.Object().GetInChildren<Game::HumanoidStatusNPC>();
    bool died = false;
    status.DiedEvent.Subscribe(&status, [&] { died = true; });
    game.Wait(1s);
    AimAt(person.Object().Position() + Vec3{0, 0.5f, 0});
    auto fire = game.Press("Tank/Fire");
    ASSERT_TRUE(game.RunUntil([&] { return died; }, 8s));
    fire.Lift();
    // The meter's text is read two frames after the death, giving the interface time to show it.
    game.RunFrames(2);
    // The blast may take a passer-by along, so the count is not the point.
    EXPECT_THAT(game.TextOf("ComboText"), testing::EndsWith(" COMBO with Main gun"));
}

TEST_F(HeavyPlayTank, DrivenIntoTheNextDistrictItShellsACarToAWreckAndNothingIsThrownOutOfTheWorld) {
    const Spot road = City::At(Landmark::Straight);
    DrivableTank& tank = TankAt(road);
    GetIn();
    const District home = City::DistrictAt(road.Position);
    const Vec3 ahead = road.Rotation() * Axis::Forward, across = road.Rotation() * Axis::Right;
    // Signed distance from the road's line, used to see that the tank drives straight over the
    // district border.
    const auto off = [&] { return Dot(tank.Object().Position() - road.Position, across); };
    float widest = 0;
    auto gas = game.Press("Tank/Gas");
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // Drift is recorded before the district is checked, so the last position counts too.
            widest = std::max(widest, std::abs(off()));
            return City::DistrictAt(tank.Object().Position()) != home;
        },
        40s));
    gas.Lift();
    auto brake = game.Press("Tank/Brake");
    ASSERT_TRUE(game.RunUntil([&] { return Length(tank.MainRigidbody()->Velocity()) < 0.5f; }, 10s));
    brake.Lift();
    EXPECT_LT(widest, 4);
    EXPECT_GT(tank.Object().Up().y, 0.98f);

    // The tank stops wherever its braking ends, so its progress is projected onto the road and the
    // car set 32 metres further on. A tank that stopped at 200 gets its car at 232, on the road's
    // line.
    const float along = Dot(tank.Object().Position() - road.Position, ahead);
    const Vec3 parked = road.Offset({0, 0, along + 32});
    Game::DrivableVehicle& car =
        Game::PoolManager::Instance()->GetFromPool(Cars::Of(VehicleList::Burgess), parked, road.Rotation());
    game.Wait(2s);
    bool wrecked = false;
    car.GetVehicleStatus()->DiedEvent.Subscribe(&car, [&] { wrecked = true; });
    AimAt(car.Object().Position() + Vec3{0, 0.8f, 0});
    auto fire = game.Press("Tank/Fire");
    EXPECT_TRUE(game.RunUntil([&] { return wrecked; }, 8s));
    fire.Lift();
    // Debris gets three seconds to come down before heights are checked.
    game.Wait(3s);
    const Ref<Game::DestroyedCar> wreck = Scenes::Find<Game::DestroyedCar>();
    ASSERT_TRUE(wreck);
    EXPECT_LT(Distance(wreck->Object().Position(), parked), 15);
    // Whatever the blast moved is still on the ground nearby.
    for (const Ref<RigidBody>& body : Scenes::FindAll<RigidBody>()) {
        const Vec3 at = body->Object().Position();
        // Inactive bodies are passed over, as their position says nothing about the blast, and so
        // are those more than 60 metres from the car.
        if (!body->Object().IsActive() || Distance(at, parked) > 60) continue;
        EXPECT_GT(at.y, road.Position.y - 1) << body->Object().Name;
        EXPECT_LT(at.y, road.Position.y + 12) << body->Object().Name;
    }
    EXPECT_TRUE(tank.GetVehicleStatus()->IsLive());
    EXPECT_GT(tank.Object().Up().y, 0.98f);
}

TEST_F(HeavyPlayTank, AWreckedTankBurnsOutWhereItStood) {
    const Spot lawn = City::At(Landmark::Lawn);
    DrivableTank& tank = TankAt(lawn);
    GetIn();
    // One hit far beyond a tank's health, with no owner, destroys it while the hero is inside, so
    // he must also be put out of the vehicle.
    tank.GetVehicleStatus()->OnHit(DamageType::Explosion, nullptr, 1e5f, tank.Object().Position(), Axis::Up);
    game.Wait(4s);
    EXPECT_FALSE(Interactions().inVehicle);
    const Ref<Game::DestroyedCar> wreck = Scenes::Find<Game::DestroyedCar>();
    ASSERT_TRUE(wreck);
    EXPECT_LT(Distance(wreck->Object().Position(), lawn.Position), 8);
    EXPECT_GT(wreck->Object().Position().y, lawn.Position.y - 0.5f);
}

TEST_F(HeavyPlayTank, DrivenOffTheQuayItsEngineDiesItsGunFallsSilentAndTheSunkCostIsEarned) {
    DrivableTank& tank = TankAt(City::At(Landmark::Quay));
    GetIn();
    Game::TankController& drive = Drive(tank);
    Game::TankGunController& gun = *tank.gunControll;
    int shots = 0;
    // Counting starts before the drive, so the zero at the end covers the whole ride and not only
    // the last second.
    gun.tankWeapon->PerformAttackEvent.Subscribe(&tank, [&](Game::Weapon&) { ++shots; });
    auto gas = game.Press("Tank/Gas");
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("You are drowning."); }, 20s));
    gas.Lift();
    game.Wait(0.5s);
    EXPECT_FALSE(drive.EngineEnabled());
    EXPECT_FALSE(drive.EngineRunningAudioSource->IsPlaying());
    // The heavy exhaust and the dust are removed, not just stopped, so neither may be dereferenced
    // once the engine has died.
    EXPECT_FALSE(drive.initedHeavyExhaustGas);
    EXPECT_TRUE(drive.wheelParticles.empty());
    // The sunk tank is held by full brake torque on all its wheels, with the motor torque at zero.
    EXPECT_TRUE(std::ranges::all_of(drive.allWheelColliders, [&](const auto& wheel) {
        return wheel->BrakeTorque == drive.BrakeTorque && wheel->MotorTorque == 0;
    }));
    // Sunk Cost's reward panel holds the game until it is collected.
    EXPECT_TRUE(game.RunUntil([&] { return game.CanTap("Collect"); }, 2s));
    // Collecting comes before the trigger is tried: behind a panel that holds the game, a silent
    // gun would prove nothing.
    if (game.CanTap("Collect")) game.Tap("Collect");
    game.Hold("Tank/Fire", 1s);
    EXPECT_EQ(shots, 0);

    const auto& hub = *Game::GameEventManager::Instance();
    // The search compares each entry's name, and its result must be checked against end() before
    // it is dereferenced.
    const auto sunk = std::ranges::find(hub.allAchievements, std::string("Sunk Cost"),
                                        [](const auto& achievement) { return achievement->achievementName; });
    ASSERT_NE(sunk, hub.allAchievements.end());
    EXPECT_TRUE((*sunk)->achiveParams.isDone);
}
