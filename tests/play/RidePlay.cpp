/*
 * Drives two-wheelers through the simulated player controls and checks what happens to rider and
 * machine. Most tests take the same path: put a motorcycle on a bare slab, at the quay or on a
 * road, mount it through the on-screen button, then steer, knock, sink, shoot or wreck it. The
 * fixture's mounting step must finish first, because the controller the tests look into belongs to
 * a ridden motorcycle and is gone once the rider is off. Conditions that take time are polled with
 * a time limit, so a rider who never falls or never gets up ends as a failed check and not as a
 * hang.
 */
#include "RidePlay.h"

#include "content/people/People.h"
#include "content/traffic/Drivers.h"
#include "content/weapons/Weapons.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Image.h"
#include "game/characters/helpers/MyCustomIK.h"
#include "game/characters/player/PlayerManager.h"
#include "game/characters/player/StuffHelper.h"
#include "game/characters/powers/Victims.h"
#include "game/combat/aiming/TargetManager.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/core/GameplayUtils.h"
#include "game/progression/items/GameItemWeapon.h"
#include "game/vehicles/DriverStatus.h"
#include "game/vehicles/DummyDriver.h"
#include "game/vehicles/ai/Drivers.h"
#include "game/vehicles/bike/BikeTrigger.h"
#include "game/vehicles/motorcycle/MotorcicleHandsPositionController.h"
#include "game/vehicles/motorcycle/MotorcycleSpecific.h"

using namespace Content;

TEST_F(RidePlay, TheHeroMountsAMotorcycleRidesItLeaningIntoTurnsWithHisHandsOnTheBarsAndGetsOff) {
    const Spot ground = OpenGround();
    Motorcycle& motorcycle = ParkAt(ground);
    GetOn();
    EXPECT_TRUE(game.IsShown("Moto/Move"));
    EXPECT_FALSE(game.IsShown("RadioNext"));
    EXPECT_FALSE(TargetManager::Instance()->CrosshairImage->IsEnabled());
    // While he rides, whatever targets the player must find the driver object on the motorcycle,
    // the same object that a later test shoots dead.
    EXPECT_EQ(PlayerManager::Instance()->PlayerAsTarget(), motorcycle.CurrentDriver);
    MotorcycleController& controller = Controller(motorcycle);
    const auto& hands = controller.VehicleSpecific.As<MotorcycleSpecific>()->HandsIKController->Limbs;
    EXPECT_TRUE(hands.at(0).IsEnabled && hands.at(1).IsEnabled);

    const Vec3 start = motorcycle.Object().Position();
    auto gas = game.Press("Moto/Gas");
    EXPECT_TRUE(game.RunUntil([&] { return motorcycle.Speed() > 60; }, 6s));
    EXPECT_GT(motorcycle.Object().Up().y, 0.99f);

    float deepest = 0;
    auto bar = game.PushStick("Moto/Move", {1, 0});
    for (int frame = 0; frame < 90; ++frame) {
        game.RunFrames();
        // The raw roll angle may wrap past zero, so it is turned into a signed difference: 330
        // degrees counts as -30. A lean to the right is negative, which makes the smallest value
        // the deepest lean.
        deepest = std::min(deepest, Engine::DeltaAngle(0, motorcycle.Object().EulerAngles().z));
    }
    EXPECT_LT(deepest, -20);
    // The lower bound proves that the lean is limited: with the two checks together the deepest
    // roll must lie between -35.5 and -20 degrees.
    EXPECT_GT(deepest, -35.5f);
    // The hand is measured while the motorcycle is still leaning, when a hand that failed to
    // follow the bar would be furthest off. Limb 0 is the right one.
    const Vec3 grip = hands.at(0).target->Position();
    EXPECT_THAT(PlayerManager::Instance()->CurrentStuffHelper->RightHand->Position(), IsNear(grip, 0.05f));
    // Leaning back lifts the front wheel.
    bar.Lift();
    auto back = game.PushStick("Moto/Move", {0, -1});
    // Pitch is signed in the same way as the roll, and nose up is negative, so this waits for more
    // than 4 degrees of lift.
    ASSERT_TRUE(game.RunUntil([&] { return Engine::DeltaAngle(0, motorcycle.Object().EulerAngles().x) < -4; }, 1s));
    back.Lift();
    gas.Lift();
    game.Wait(1s);
    EXPECT_GT(Distance(motorcycle.Object().Position(), start), 40);

    game.KeyDown("S");
    // The same key brakes and then reverses, so it is let go as soon as the speed falls below 1.
    // Held longer, it would send the motorcycle backwards before he gets off.
    ASSERT_TRUE(game.RunUntil([&] { return motorcycle.Speed() < 1; }, 6s));
    game.KeyUp("S");
    game.Tap("Moto/GetOutButton");
    game.Wait(2s);
    EXPECT_FALSE(Interactions().inVehicle);
    // The rider must be detached again, or he would go on moving with the motorcycle.
    EXPECT_FALSE(Hero().Object().Parent());
    EXPECT_TRUE(motorcycle.SimpleModel->IsActive());
}

TEST_F(RidePlay, AKnockAtFifteenMetresASecondThrowsTheRiderOffAsARagdollWhoGetsUpAgain) {
    const Spot ground = OpenGround();
    Motorcycle& motorcycle = ParkAt(ground);
    GetOn();
    // Just below the threshold nothing may happen: he is still seated after the short wait.
    Controller(motorcycle).DropFromSpeed(14.9f);
    game.Wait(0.3s);
    EXPECT_TRUE(Interactions().inVehicle);
    // Flat out into a wall, with the crash sensor off so that only the knock itself can throw him.
    motorcycle.BikeTrigger->SetEnabled(false);
    // The wall's centre is 1 m up and it is 2 m high, so it stands on the slab with its near face
    // 89.8 m ahead, far enough away to gather speed.
    AddWall(ground.Offset({0, 1, 90}), {12, 2, 0.4f});
    float fastest = 0;
    auto gas = game.Press("Moto/Gas");
    const bool thrown = game.RunUntil(
        [&] {
            // The peak is recorded on every poll, because by the time he is a ragdoll the impact
            // has already taken the speed away.
            fastest = std::max(fastest, motorcycle.Speed());
            return static_cast<bool>(Hero().CurrentRagdoll());
        },
        12s);
    gas.Lift();
    ASSERT_TRUE(thrown);
    // Speed() is in kilometres per hour while the threshold is in metres per second, hence the
    // division: 60 km/h is about 16.7 m/s.
    EXPECT_GT(fastest / Game::DrivableVehicle::KmhPerMetrePerSecond, Game::MotorcycleController::DropSpeed);
    // Only the distance along the starting direction counts, so sliding sideways along the wall is
    // allowed. Between 87 and 93 m means that it neither went through nor was flung far back.
    EXPECT_NEAR(Dot(motorcycle.Object().Position() - ground.Position, ground.Rotation() * Axis::Forward), 90, 3);
    EXPECT_FALSE(Interactions().inVehicle);
    EXPECT_FALSE(motorcycle.controller);
    EXPECT_EQ(motorcycle.MainRigidbody()->Locks(), RotationLocks{});
    // Being alive is not enough; his own object must also be active again before the stick can
    // move him.
    ASSERT_TRUE(game.RunUntil([&] { return Hero().IsLive() && Hero().Object().IsActive(); }, 15s));
    const Vec3 before = game.PlayerPosition();
    game.HoldStick("Move", {-1, 0}, 1.2s);
    EXPECT_GT(Distance(game.PlayerPosition(), before), 2.5f);
}

TEST_F(RidePlay, ReversingHasATopSpeedAndTheThrottleDoesNothingWhileBlockedOrPaused) {
    const Spot ground = OpenGround();
    Motorcycle& motorcycle = ParkAt(ground);
    GetOn();
    MotorcycleController& controller = Controller(motorcycle);

    game.KeyDown("S");
    game.Wait(6s);
    EXPECT_TRUE(controller.reversing);
    EXPECT_LT(motorcycle.Speed(), -5);
    // Speed is signed and negative in reverse. After six seconds on the key it has to be between
    // -11 and -5, so it does move but stays capped.
    EXPECT_GT(motorcycle.Speed(), -11);
    game.KeyUp("S");
    // The next check needs a standstill, otherwise leftover reverse motion could be mistaken for
    // an answer to the throttle.
    ASSERT_TRUE(game.RunUntil([&] { return std::abs(motorcycle.Speed()) < 0.5f; }, 5s));

    // As at the start of a race.
    controller.crashed = true;
    game.KeyDown("W");
    game.Wait(2s);
    EXPECT_LT(std::abs(motorcycle.Speed()), 1);
    controller.crashed = false;
    game.KeyUp("W");
    game.Wait(0.5s);

    GameplayUtils::PauseGame();
    game.KeyDown("W");
    game.RunFrames(120);
    GameplayUtils::ResumeGame();
    // The key is still down on resuming, so two live frames may add a little speed. Anything near
    // 3 would mean that throttle had built up during the pause.
    game.RunFrames(2);
    EXPECT_LT(motorcycle.Speed(), 3);
    game.KeyUp("W");
}

TEST_F(RidePlay, AControllerThatHasLetGoDrivesNothingUntilTheRiderIsOff) {
    const Spot ground = OpenGround();
    Motorcycle& motorcycle = ParkAt(ground);
    GetOn();
    MotorcycleController& controller = Controller(motorcycle);
    // The wheel is fetched before the controller lets go, so that its torque can still be read
    // afterwards.
    const Ref<WheelCollider> rear = controller.RearWheelCollider;
    game.KeyDown("W");
    game.Wait(2s);
    const float speed = motorcycle.Speed();
    // The key stays down across this call, so the falling speed and zero torque show that held
    // input no longer reaches the wheel.
    controller.DeInit();
    game.Wait(1s);
    EXPECT_LT(motorcycle.Speed(), speed);
    EXPECT_EQ(rear->MotorTorque, 0);
    game.KeyUp("W");
    Interactions().GetOutFromVehicle(false);
    game.Wait(2s);
    EXPECT_FALSE(Interactions().inVehicle);
    EXPECT_FALSE(motorcycle.controller);
}

TEST_F(RidePlay, DeepWaterDrownsTheRiderAndTheWarningGoesOnceTheMotorcycleIsOut) {
    // This test does not use the slab, which would otherwise turn traffic off itself.
    TrafficManager::Instance()->AllowSpawnTraffic(false);
    Motorcycle& motorcycle = ParkAt(City::At(Landmark::Quay));
    GetOn();
    game.KeyDown("W");
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("You are drowning."); }, 12s));
    game.KeyUp("W");
    EXPECT_EQ(Controller(motorcycle).MotorInput, 0);
    EXPECT_FALSE(motorcycle.IsAbleToEnter());

    motorcycle.Object().SetPositionAndRotation(City::At(Landmark::Quay).Offset({0, 0.5f, 0}), {});
    // Moving the body does not stop it; with its old velocity it could run straight back into the
    // water.
    motorcycle.MainRigidbody()->SetVelocity({});
    game.Wait(1.5s);
    EXPECT_FALSE(game.Shows("You are drowning."));
}

TEST_F(RidePlay, ATrafficRiderTurnsHisBarAndFallsOffWhenShotOrKickedLeavingHisMotorcycleToFall) {
    TrafficManager::Instance()->AllowSpawnTraffic(false);
    const Spot road = City::At(Landmark::StartCar);
    // Puts a ridden motorcycle on the road, shifted sideways by x metres. The two used here stand
    // 6 m apart, so the first one's fall does not disturb the second.
    const auto ridden = [&](float x) -> Motorcycle& {
        Game::DrivableVehicle& vehicle = PoolManager::Instance()->GetFromPool(Motorcycles::Of(VehicleList::Bramble),
                                                                              road.Offset({x, 0, 0}), road.Rotation());
        SeatPuppet(vehicle, Drivers::Riders(Crowd::Civilian).front());
        game.Wait(0.5s);
        return *vehicle.Object().Get<Motorcycle>();
    };
    Motorcycle& shot = ridden(0);
    ASSERT_TRUE(shot.DummyDriver && shot.DummyDriver->IsSeated());
    const auto& pose = *shot.DummyDriver->Object().GetInChildren<MotorcicleHandsPositionController>();
    EXPECT_EQ(pose.SteeringWheel, shot.Helm);
    const Vec3 straight = pose.RightArm.Forearm.bone->Position();
    shot.SteerStabilization(30);
    // The arms follow the bar only as frames run, so the bone is measured again after two of them.
    game.RunFrames(2);
    EXPECT_GT(Distance(pose.RightArm.Forearm.bone->Position(), straight), 0.03f);

    // The hero draws a pistol a few steps behind and shoots him.
    game.PlacePlayerAt(road.Offset({-2, 0, -7}), road.Yaw);
    game.Wait(1s);
    for (const auto& item : Engine::Scenes::FindAll<GameItemWeapon>()) {
        // Other weapon items may exist in the scenes, so only the one whose weapon is the player's
        // pistol is equipped and then selected.
        if (item->Weapon != Weapons::ForPlayer(WeaponNameList::Glock)) continue;
        WeaponController& holder = *PlayerManager::Instance()->WeaponController;
        const int slot = holder.WeaponSet.FirstSlotOfType(WeaponController::GetTargetSlot(*item->Weapon));
        holder.EquipWeapon(*item, slot);
        holder.ChooseSlot(slot);
    }
    game.Wait(0.3s);
    const Ref<DummyDriver> rider = shot.DummyDriver;
    // The offset is in the driver's own space and has to be turned into a world position before
    // aiming.
    AimAt(rider->DriverStatus->Object().TransformPoint(rider->DriverStatus->NpcShootVectorOffset));
    Hands::Finger trigger = game.Press("Fire");
    const bool unseated = game.RunUntil([&] { return !shot.DummyDriver; }, 3s);
    trigger.Lift();
    ASSERT_TRUE(unseated);
    EXPECT_EQ(shot.MainRigidbody()->Locks(), RotationLocks{});
    // An up component under 0.7 is a tilt of more than about 45 degrees, well beyond a normal
    // lean.
    EXPECT_TRUE(game.RunUntil([&] { return shot.Object().Up().y < 0.7f; }, 4s)) << "the motorcycle topples";

    Motorcycle& kicked = ridden(6);
    Victims::ThrowOffRider(*kicked.MainRigidbody(), Hero());
    game.Wait(0.5s);
    EXPECT_FALSE(kicked.DummyDriver);
    EXPECT_EQ(kicked.MainRigidbody()->Locks(), RotationLocks{});
}

TEST_F(RidePlay, AWreckThrowsTheRiderOffAndTheSameMotorcycleComesBackWholeToBeRiddenAgain) {
    const Spot ground = OpenGround();
    Motorcycle& motorcycle = ParkAt(ground);
    GetOn();
    // Far more than the 600 health of a whole motorcycle, so one hit wrecks it.
    motorcycle.GetVehicleStatus()->OnHit(DamageType::Explosion, nullptr, 5000, motorcycle.Object().Position(),
                                         Axis::Up);
    ASSERT_TRUE(game.RunUntil([&] { return !Interactions().inVehicle; }, 2s));
    EXPECT_FALSE(motorcycle.Object().IsActive());
    // If he were still a child of the wreck, he would be switched off together with it.
    EXPECT_FALSE(Hero().Object().IsUnder(motorcycle.Object()));
    ASSERT_TRUE(game.RunUntil([&] { return Hero().IsLive() && Hero().Object().IsActive(); }, 20s));

    // The pool hands out its vacant objects in turn: take them until the wrecked one comes back.
    bool back = false;
    // Up to three are taken, at 0, 6 and 12 m, so that they do not overlap. Parking also moves the
    // player, so he ends beside the one that came back and can mount it at once.
    for (int taken = 0; taken < 3 && !back; ++taken) {
        back = &ParkAt({ground.Offset({6.f * static_cast<float>(taken), 0, 0}), ground.Yaw}) == &motorcycle;
    }
    // It must be the very same object, since the checks below are about old damage and an old ride
    // being cleared on reuse.
    ASSERT_TRUE(back);
    EXPECT_EQ(motorcycle.GetVehicleStatus()->Health.Current, 600);
    EXPECT_TRUE(motorcycle.SimpleModel->IsActive());
    GetOn();
    EXPECT_TRUE(Controller(motorcycle).IsInitialized);
    game.Tap("Moto/GetOutButton");
    game.Wait(2s);
    EXPECT_FALSE(Interactions().inVehicle);
}

TEST_F(RidePlay, ARiderWhoIsShotDeadFallsOffAsARagdoll) {
    const Spot ground = OpenGround();
    Motorcycle& motorcycle = ParkAt(ground);
    GetOn();
    // At 10 m/s he is below the speed at which a knock unseats him, so the fall comes from the
    // fatal hit.
    motorcycle.MainRigidbody()->SetVelocity(motorcycle.Object().Forward() * 10.f);
    motorcycle.CurrentDriver->OnHit(DamageType::Bullet, nullptr, 100000, motorcycle.Object().Position(), Axis::Right);
    ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(Hero().CurrentRagdoll()); }, 2s));
    EXPECT_FALSE(Interactions().inVehicle);
    EXPECT_FALSE(motorcycle.controller);
    EXPECT_EQ(motorcycle.MainRigidbody()->Locks(), RotationLocks{});
}

TEST_F(RidePlay, TheCrashSensorThrowsTheRiderOffAtAWallEvenSlowlyButOnlyWhileRidden) {
    const Spot ground = OpenGround();
    Motorcycle& motorcycle = ParkAt(ground);
    EXPECT_FALSE(motorcycle.BikeTrigger->Object().IsActive());
    GetOn();
    EXPECT_TRUE(motorcycle.BikeTrigger->IsEnabled());
    AddWall(ground.Offset({0, 1, 5}), {6, 2, 0.4f});
    // 4 m/s is far under the knock threshold, so the sensor has to be what throws him. The wall's
    // near face is 4.8 m from the start, a little over a second away.
    motorcycle.MainRigidbody()->SetVelocity(motorcycle.Object().Forward() * 4.f);
    ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(Hero().CurrentRagdoll()); }, 3s));
    EXPECT_FALSE(motorcycle.BikeTrigger->Object().IsActive());
}
