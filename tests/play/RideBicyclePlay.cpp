/*
 * Rides bicycles by key, stick and button, and checks how the rider and the machine behave
 * together: stamina, steering, jumping, falls, reversing and pauses. Most tests park a bicycle on
 * open ground, seat the hero with GetOnBicycle and then read the BikeController, which exists
 * while someone rides. Mounting moves the hero's skeleton under the bicycle's rig; getting off
 * gives it back to him, and a fall turns him into a ragdoll and leaves the bicycle without a
 * controller.
 */
#include "RidePlay.h"

#include "content/vehicles/Cars.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Image.h"
#include "game/core/GameplayUtils.h"

using namespace Content;

TEST_F(RidePlay, TheHeroPedalsABicycleWithStaminaSteersItJumpsAndGetsOff) {
    const Spot ground = OpenGround();
    Game::DrivableBike& bike = ParkBicycleAt(ground);
    GetOnBicycle(bike);
    Game::BikeController& controller = Controller(bike);
    EXPECT_TRUE(game.IsShown("Bike/Move"));
    EXPECT_EQ(bike.MainRigidbody()->Mass(), Game::BikeController::BikeMass);
    // The player's bones ride in the bicycle's skeleton.
    EXPECT_EQ(Interactions().SkeletonOfCharacter()->Parent(), bike.metarig->Parent());

    const Vec3 start = bike.Object().Position();
    // Pedalling costs stamina that coasting would have let come back.
    Stamina() = 50;
    game.KeyDown("W");
    game.Wait(1s);
    const float pedalled = Stamina();
    game.KeyUp("W");
    Stamina() = 50;
    game.Wait(1s);
    // Both seconds began at 50, so the difference is what pedalling used plus what coasting gave
    // back.
    EXPECT_GT(Stamina() - pedalled, 0.9f);
    game.KeyDown("W");
    EXPECT_TRUE(game.RunUntil([&] { return controller.Speed > 15; }, 6s));
    // The height of the up vector is the cosine of the lean: above 0.99 means less than about 8
    // degrees from upright.
    EXPECT_GT(bike.Object().Up().y, 0.99f);
    const float heading = bike.Object().EulerAngles().y;
    game.HoldStick("Bike/Move", {1, 0}, 1s);
    // DeltaAngle takes the short way round, so a turn from 350 to 15 degrees counts as 25 and not
    // as 335.
    EXPECT_GT(std::abs(Engine::DeltaAngle(heading, bike.Object().EulerAngles().y)), 20);
    EXPECT_GT(bike.Object().Up().y, 0.99f);

    // Too tired to pedal: the bicycle only rolls on.
    Stamina() = 5;
    // W is still held here, so the missing drive comes from the low stamina and not from a
    // released key.
    game.RunFrames(2);
    EXPECT_EQ(controller.MotorInput, 0);
    EXPECT_EQ(controller.RearWheelCollider->MotorTorque, 0);
    game.KeyUp("W");

    Stamina() = 50;
    const float height = bike.Object().Position().y;
    game.Tap("Bike/Jump");
    // The jump costs 3 of the 50.
    EXPECT_NEAR(Stamina(), 47, 0.5f);
    EXPECT_TRUE(game.RunUntil([&] { return bike.Object().Position().y > height + 0.3f; }, 0.6s));
    game.Wait(2s);
    EXPECT_GT(Distance(bike.Object().Position(), start), 10);

    game.KeyDown("S");
    // Braked almost to a stop first, so that he steps off a standing bicycle.
    ASSERT_TRUE(game.RunUntil([&] { return std::abs(controller.Speed) < 1; }, 8s));
    game.KeyUp("S");
    game.Tap("Bike/GetOutButton");
    game.Wait(2s);
    EXPECT_FALSE(Interactions().inVehicle);
    EXPECT_FALSE(bike.controller);
    EXPECT_EQ(Interactions().SkeletonOfCharacter()->Parent(), Hero().rootModel);
}

TEST_F(RidePlay, ABicycleRidingIntoAWallThrowsTheRiderOffAsARagdollWhoGetsUpAgain) {
    const Spot ground = OpenGround();
    Game::DrivableBike& bike = ParkBicycleAt(ground);
    GetOnBicycle(bike);
    // A knock of this speed must still leave him in the saddle.
    Controller(bike).DropFromSpeed(14.7f);
    game.Wait(0.3s);
    EXPECT_TRUE(Interactions().inVehicle);
    // No one pedals as fast as the knock that throws him off: against a wall the crash sensor does it.
    AddWall(ground.Offset({0, 1, 25}), {6, 2, 0.4f});
    auto pedal = game.Press("Bike/Gas");
    const bool thrown = game.RunUntil([&] { return static_cast<bool>(Hero().CurrentRagdoll()); }, 10s);
    // The pedal is lifted before the assertion, which would leave the test at once and skip the
    // lift.
    pedal.Lift();
    ASSERT_TRUE(thrown);
    // Measures only the way along the ground's forward axis, where the wall stands 25 m off;
    // drifting sideways does not count.
    EXPECT_NEAR(Dot(bike.Object().Position() - ground.Position, ground.Rotation() * Axis::Forward), 25, 3);
    game.RunFrames(2);
    EXPECT_FALSE(Interactions().inVehicle);
    EXPECT_FALSE(bike.controller);
    // Without locks on its rotation the riderless bicycle is free to topple.
    EXPECT_EQ(bike.MainRigidbody()->Locks(), RotationLocks{});
    ASSERT_TRUE(game.RunUntil([&] { return Hero().IsLive() && Hero().Object().IsActive(); }, 15s));
    const Vec3 before = game.PlayerPosition();
    // Being up is not enough: he must also obey the stick again.
    game.HoldStick("Move", {-1, 0}, 1.2s);
    EXPECT_GT(Distance(game.PlayerPosition(), before), 2.5f);
}

TEST_F(RidePlay, ABicycleKnockedAboutHasNoEngineToSmokeOrBurn) {
    const Spot ground = OpenGround();
    Game::DrivableBike& bike = ParkBicycleAt(ground);
    // Turned by 90 degrees, the taxi stands broadside across the bicycle's path, 30 m ahead.
    Game::PoolManager::Instance()->GetFromPool(Cars::Of(Game::VehicleList::Taxi), ground.Offset({0, 0, 30}),
                                               Engine::Euler(0, 90, 0));
    GetOnBicycle(bike);
    // Enough stamina to keep pedalling up to the taxi.
    Stamina() = 100;
    auto pedal = game.Press("Bike/Gas");
    const bool thrown = game.RunUntil([&] { return static_cast<bool>(Hero().CurrentRagdoll()); }, 12s);
    pedal.Lift();
    ASSERT_TRUE(thrown);
    Game::VehicleStatus& status = *bike.Object().GetInChildren<Game::VehicleStatus>();
    // The car it ran into hurts it, as a car hurts any vehicle that hits it.
    EXPECT_LT(status.HealthProcent(), 0.8f);
    // True when any particle system under the bicycle is playing, whichever effect it belongs to.
    const auto smoking = [&] {
        return std::ranges::any_of(bike.Object().GetAllInChildren<Engine::ParticleSystem>(),
                                   [](const auto& particles) { return particles->IsPlaying(); });
    };
    game.Wait(1s);
    EXPECT_FALSE(smoking());

    // Beaten nearly to nothing, it neither catches fire nor burns on by itself.
    status.OnHit(Game::DamageType::Bullet, nullptr, status.Health.Current - status.Health.Max * 0.1f,
                 bike.Object().Position(), Axis::Forward);
    // The hit is sized to leave a tenth: with 70 of 100 left it deals 60, and 10 remain. The value
    // is read back after the hit, so the exact comparison below shows any further loss, however
    // small.
    const float left = status.Health.Current;
    game.Wait(3s);
    EXPECT_FALSE(smoking());
    EXPECT_EQ(status.Health.Current, left);
}

TEST_F(RidePlay, AKnockWhileTheHeroStillGoesToTheBicycleLeavesHimToRideIt) {
    const Spot ground = OpenGround();
    Game::DrivableBike& bike = ParkBicycleAt(ground);
    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("GetInButton"); }));
    game.Tap("GetInButton");
    // The controller is there before the hero has finished sitting down, and the knock has to fall
    // into that gap.
    ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(bike.controller); }, 6s));
    // As when he got on from a step away: the glide to the saddle takes a few frames.
    Hero().Object().Translate(Engine::Vec3{-1, 0, 0}, Space::World);
    // Set by hand, together with the step aside, to put him back into the glide toward the saddle.
    Interactions().MovePlayerToVehicle = true;
    bike.controller->DropFrom();
    game.Wait(0.5s);
    EXPECT_FALSE(Hero().CurrentRagdoll());
    // Until the bicycle has got over the first knock and he could get out, a second one would not
    // test a seated rider.
    ASSERT_TRUE(game.RunUntil([&] { return !Controller(bike).crashed && Interactions().IsPossibleGetOut(); }, 9s));
    // Seated, the same knock at the bicycle's threshold throws him.
    Controller(bike).DropFromSpeed(Game::BikeController::DropSpeed);
    EXPECT_TRUE(game.RunUntil([&] { return static_cast<bool>(Hero().CurrentRagdoll()); }, 0.5s));
}

TEST_F(RidePlay, ABicycleReversesSlowlyAndHoldsStillWhileItsControlsAreOffOrTheGameIsPaused) {
    const Spot ground = OpenGround();
    Game::DrivableBike& bike = ParkBicycleAt(ground);
    GetOnBicycle(bike);
    Game::BikeController& controller = Controller(bike);
    Stamina() = 100;

    // From a standstill backward pedalling brakes; once rolling back it reverses up to 10 km/h.
    bike.MainRigidbody()->SetVelocity(bike.Object().Forward() * -0.5f);
    game.KeyDown("S");
    game.Wait(5s);
    EXPECT_TRUE(controller.reversing);
    EXPECT_LT(controller.Speed, -5);
    // The bound lies a little beyond the 10 km/h limit, leaving room for a small overshoot.
    EXPECT_GT(controller.Speed, -11);
    game.KeyUp("S");
    ASSERT_TRUE(game.RunUntil([&] { return std::abs(controller.Speed) < 0.5f; }, 5s));

    // As at the start of a race.
    controller.IsInitialized = false;
    game.KeyDown("W");
    game.Wait(2s);
    EXPECT_LT(std::abs(controller.Speed), 1);
    // Held pedals must cost nothing while the controls are off, so the stamina is still exactly
    // 100.
    EXPECT_EQ(Stamina(), 100);
    controller.IsInitialized = true;
    game.KeyUp("W");
    game.Wait(0.5s);

    // A paused game gives back no stamina, and a held pedal moves nothing once it goes on.
    Stamina() = 50;
    GameplayUtils::PauseGame();
    game.RunFrames(60);
    EXPECT_EQ(Stamina(), 50);
    game.KeyDown("W");
    // The key goes down during the pause and stays down for 120 frames; had they built up any
    // push, the speed would show it right after resuming.
    game.RunFrames(120);
    GameplayUtils::ResumeGame();
    game.RunFrames(2);
    EXPECT_LT(controller.Speed, 3);
    game.KeyUp("W");
}

TEST_F(RidePlay, TheHeroMountsABicycleParkedInTownAndVisiblyPedalsAndSteersIt) {
    game.PlacePlayerAt(Landmark::StartSquare);
    game.Wait(1s);
    const Vec3 square = City::At(Landmark::StartSquare).Position;
    std::vector<Engine::Ref<Game::DrivableBike>> parked = Engine::Scenes::FindAll<Game::DrivableBike>();
    ASSERT_FALSE(parked.empty());
    // Sorted by distance from the square, so the front one is the nearest bicycle, wherever the
    // town has parked them.
    std::ranges::sort(parked, {}, [&](const auto& bike) { return Distance(bike->Object().Position(), square); });
    Game::DrivableBike& bike = *parked.front();
    const SceneObject& frame = bike.Object();
    // 1.4 m to the left of the frame and facing the same way, within reach of the button.
    game.PlacePlayerAt(frame.Position() - frame.Right() * 1.4f, frame.EulerAngles().y);
    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("GetInButton"); }));
    EXPECT_EQ(Interactions().GetInIcon->Sprite, Interactions().GetInSprites.Bicycle);
    GetOnBicycle(bike);

    // The bones that ride are the hero's own, posed by the bicycle.
    const SceneObject& skeleton = *Interactions().SkeletonOfCharacter();
    ASSERT_EQ(skeleton.Parent(), bike.metarig->Parent());
    const SceneObject& foot = *skeleton.FindDeep("foot.R");
    const SceneObject& hand = *skeleton.FindDeep("hand.R");
    // Positions in the frame's own space leave out the bicycle's travel, so what remains is the
    // limb's movement on it.
    const auto local = [&](const SceneObject& bone) { return frame.InverseTransformPoint(bone.Position()); };
    const Vec3 straightHand = local(hand);
    // Starting from the infinities lets the first sample set both bounds.
    float lowest = Engine::Infinity, highest = -Engine::Infinity;
    game.KeyDown("W");
    for (int frameCount = 0; frameCount < 150; ++frameCount) {
        game.RunFrames(1);
        lowest = std::min(lowest, local(foot).y);
        highest = std::max(highest, local(foot).y);
    }
    // The foot must rise and fall by more than 20 cm, as it does on a turning pedal.
    EXPECT_GT(highest - lowest, 0.2f);
    EXPECT_GT(Controller(bike).Speed, 8);
    Hands::Finger stick = game.PushStick("Bike/Move", {1, 0});
    game.Wait(0.5s);
    // The hand is compared with its place before steering: it has to follow the handlebar by more
    // than 8 cm.
    EXPECT_GT(Distance(local(hand), straightHand), 0.08f);
    stick.Lift();
    game.KeyUp("W");
}
