/*
 * Plays the powers of the hero, from climbing, flight and rope to the super kick, and checks what
 * they do to him and to the bodies they meet. A test that needs a power equips it, brings him into
 * position, uses the buttons as a player would and reads his motor, health, camera and screen
 * after a stretch of game time. Some checks look at a moment within a move, such as before a kick
 * lands, so the waits are part of what is tested. Several tests end by making sure that normal
 * control is back.
 */
#include "content/people/People.h"
#include "content/traffic/Drivers.h"
#include "content/vehicles/Cars.h"
#include "content/vehicles/motorcycles/Motorcycles.h"
#include "engine/ui/Image.h"
#include "game/characters/powers/PlayerAbilityManager.h"
#include "game/characters/powers/Rope.h"
#include "game/characters/powers/SuperKick.h"
#include "game/characters/ragdoll/RagdollWakeUper.h"
#include "game/combat/aiming/TargetManager.h"
#include "game/core/pool/PoolManager.h"
#include "game/npc/health/HumanoidStatusNPC.h"
#include "game/progression/equipment/PlayerStoreProfile.h"
#include "game/progression/items/GameItemAbility.h"
#include "game/progression/items/ItemsManager.h"
#include "game/vehicles/DummyDriver.h"
#include "game/vehicles/ai/Drivers.h"
#include "game/vehicles/motorcycle/DrivableMotorcycle.h"
#include "game/world/sectors/PseudoDynamicObject.h"
#include "support/HeroPlayTest.h"

namespace Game {
namespace {

using Content::Landmark;
namespace City = Content::City;

// The helpers that contain ASSERT checks return nothing, as those macros require. A failure leaves
// the helper alone and not the test that called it.
class PowersPlay : public HeroPlayTest {
protected:
    /// Every ability of that kind in the catalogue.
    template <class Kind>
    void Equip() {
        for (const auto& [id, item] : ItemsManager::Instance()->Items()) {
            const Ref<Kind> ability = item.template As<Kind>();
            if (!ability) continue;
            // The ability itself tells which kind of slot it takes, and the counter moves on after
            // use: the first active one goes to slot 0, the next to 1. A second call for another
            // kind goes on from there.
            PlayerAbilityManager::AddAbility(*ability, (ability->IsActive ? activeSlots : passiveSlots)++);
        }
        game.Wait(1.1s);
    }

    // Needs the wall climb to be equipped. The stick stays pushed for a second after he has caught
    // the wall, so he is some way up when it is let go and he hangs still.
    void HangOnTheWall() {
        game.PlacePlayerAt(Landmark::ClimbingWall, {0, 0, 2.2f});
        auto stick = game.PushStick("Move", {0, 1});
        game.Tap("Jump");
        ASSERT_TRUE(game.RunUntil([] { return Motor().IsWallClimbing(); }, 2s));
        game.Wait(1s);
        stick.Lift();
    }

    void TakeOff() {
        game.PlacePlayerAt(Landmark::Lawn);
        game.Tap("Fly");
        game.Wait(0.5s);
        ASSERT_TRUE(Hero().IsFlying());
    }

    /// At the side of a tall building, 40 m away.
    void ShootRopeAtAWall();

    /// That far in front of the hero, and turned by `yaw` from his own facing.
    static SceneObject& Spawn(const Template& what, float distance, float yaw) {
        const SceneObject& body = Hero().Object();
        return PoolManager::Instance()->GetFromPool(what, body.TransformPoint({0, 0.05f, distance}),
                                                    body.Rotation() * Euler(0, yaw, 0));
    }

    // GoogleTest makes a new fixture for each test, so both counters start from 0 there.
    int activeSlots = 0;
    int passiveSlots = 0;
};

// Needs the rope to be equipped. Looks for a suitable wall in the city instead of relying on a
// fixed place, then shoots and returns while the rope is still on its way.
void PowersPlay::ShootRopeAtAWall() {
    const auto facesAWall = [](const Content::Spot& spot) {
        const Vec3 aim = spot.Rotation() * Euler(-15, 0, 0) * Axis::Forward;
        // Four parallel rays, 4 to either side and at heights 1 and 7, must all meet a surface
        // between 30 and 55 away, so the wall is wide and high enough. The limit of -0.9 lets it
        // stand askew a little: an upright wall faced squarely gives about -0.97 at this tilt of
        // 15 degrees, and one turned by some 21 degrees is the last to pass.
        return std::ranges::all_of(
            std::array{Vec3{-4, 1, 0}, Vec3{4, 1, 0}, Vec3{0, 1, 0}, Vec3{0, 7, 0}}, [&](Vec3 eye) {
                const auto hit = Physics::Raycast(spot.Offset(eye), aim, 55, {LayerMask::All(), Triggers::Ignore});
                return hit && hit->Distance > 30 && Dot(hit->Normal, aim) < -0.9f;
            });
    };
    std::vector<Content::Spot> spots;
    for (const Content::Spot& open : City::Spots(Content::SpotKind::Open)) {
        // An open spot is tried in four directions, as its own facing may not look at a wall.
        for (const float yaw : {0, 90, 180, 270}) spots.push_back({open.Position, yaw});
    }
    const auto spot = std::ranges::find_if(spots, facesAWall);
    ASSERT_NE(spot, spots.end());
    game.PlacePlayerAt(spot->Position, spot->Yaw);
    TiltViewTo(15);
    game.Tap("ShootRope");
    game.Wait(0.1s);
    ASSERT_TRUE(Motor().IsRopeFlying());
}

TEST_F(PowersPlay, HeHangsOnAWallClimbsItAndIsLiftedOntoTheRoof) {
    Equip<GameItemWallClimb>();
    HangOnTheWall();
    game.Wait(0.5s);
    // Taken after he has come to rest; a second later he must not have slid from it by more than
    // 0.05.
    const Vec3 hanging = Feet();
    game.Wait(1s);
    EXPECT_THAT(Feet(), IsNear(hanging, 0.05f));
    const Image& crosshair = *TargetManager::Instance()->CrosshairImage;
    EXPECT_FALSE(crosshair.IsEnabled()) << "it would sit on his back";

    game.HoldStick("Move", {1, 0}, 0.6s);
    EXPECT_GT(Dot(Feet() - hanging, Hero().Object().Right()), 1);

    auto stick = game.PushStick("Move", {0, 1});
    ASSERT_TRUE(game.RunUntil(IsStanding, 20s));
    // The stick is held a little longer, so that he walks on from the edge before he is checked.
    game.Wait(0.5s);
    stick.Lift();
    game.Wait(1s);
    EXPECT_GT(Feet().y, 9);
    EXPECT_EQ(game.PlayerHealth(), 100);
    EXPECT_TRUE(crosshair.IsEnabled());
    ExpectNormalControl();
}

TEST_F(PowersPlay, JumpPushesHimOffTheWallAndHeCannotCatchItForASecond) {
    Equip<GameItemWallClimb>();
    HangOnTheWall();
    const Vec3 hanging = Feet();
    game.Tap("Jump");
    game.Wait(0.2s);
    EXPECT_GT(Length(Flat(Feet() - hanging)), 0.6f);

    // He is put back by the wall, 3 higher, where he could catch it. The check ends 0.9 s after
    // the jump, still within the second in which he may not.
    Hero().Object().SetPosition(hanging + Axis::Up * 3.f);
    EXPECT_FALSE(game.RunUntil([] { return Motor().IsWallClimbing(); }, 0.7s));
}

TEST_F(PowersPlay, FlightFollowsTheViewSprintsFlatAndHurtsAboveTheCeiling) {
    Equip<GameItemFly>();
    TakeOff();
    EXPECT_TRUE(game.IsShown("FlightControls"));
    TiltViewTo(50);
    game.HoldStick("Move", {0, 1}, 2s);
    // Two seconds at a speed of 8 and a view raised by 50 degrees would give a climb of about 12,
    // so 8 leaves room for getting up to speed.
    EXPECT_GT(Feet().y, 8);
    EXPECT_NEAR(Speed(), 8, 0.5f);

    auto sprint = game.Press("Sprint");
    game.Wait(1s);
    EXPECT_NEAR(Speed(), 30, 1.5f);
    ASSERT_TRUE(game.RunUntil([] { return Hero().ToHighToFly(); }, 30s));
    sprint.Lift();
    // One second above the ceiling costs about a quarter of his health.
    game.Wait(1s);
    EXPECT_TRUE(game.Shows("You are too hight"));
    EXPECT_NEAR(game.PlayerHealth(), 75, 2);

    // The banner keeps blinking between its two alphas.
    const Image& banner = *Scenes::FindObject("Danger/Banner")->Get<Image>();
    float dimmest = 1, brightest = 0, last = banner.Tint.A;
    int turns = 0, direction = 0;
    for (int frame = 0; frame < 120; ++frame) {
        game.RunFrames(1);
        const float alpha = banner.Tint.A;
        dimmest = std::min(dimmest, alpha);
        brightest = std::max(brightest, alpha);
        // An unchanged alpha keeps the last direction, so a short rest at either end is not taken
        // for a turn. For 1, 0.8, 0.6, 0.6, 0.8 the direction goes down three times and then up,
        // which counts as one turn. The very first movement counts as none.
        const int now = alpha > last ? 1 : alpha < last ? -1 : direction;
        turns += direction != 0 && now != direction;
        direction = now;
        last = alpha;
    }
    EXPECT_NEAR(dimmest, 0.35f, 0.05f);
    EXPECT_NEAR(brightest, 1, 0.05f);
    EXPECT_GE(turns, 3);

    game.Tap("Fly");
    // Ending the flight high up turns it into a glide: the ground controls return and the warning
    // goes, while the camera stays in its flying mode.
    EXPECT_TRUE(game.RunUntil([] { return Motor().IsGliding(); }, 4s));
    EXPECT_TRUE(game.IsShown("OnGroundControls"));
    EXPECT_FALSE(game.IsShown("FlightControls"));
    EXPECT_FALSE(game.Shows("You are too hight"));
    EXPECT_EQ(View().GetCurrentCameraMode()->Type(), Modes::Type::Fly);
}

TEST_F(PowersPlay, ASuperheroLandingDoesNoHarm) {
    Equip<GameItemSuperLanding>();
    game.PlacePlayerAt(Landmark::Lawn);
    game.Wait(2s);
    // One modest fall and one from very high, as the landing has to protect him from both. The
    // second starts from where the first ended, with his health still full.
    for (const float height : {10.f, 80.f}) {
        Hero().Object().Translate({0, height, 0});
        game.Wait(0.1s);
        ASSERT_TRUE(game.RunUntil(IsStanding, 6s));
        EXPECT_EQ(game.PlayerHealth(), 100);
        ExpectNormalControl();
    }
}

TEST_F(PowersPlay, TheRopePullsHimToAWallWhereHeHangs) {
    Equip<GameItemRope>();
    Equip<GameItemWallClimb>();
    ShootRopeAtAWall();
    EXPECT_TRUE(Motor().Rope->RopeEnabled());
    EXPECT_FALSE(game.IsShown("Sprint"));
    // Read while the rope is out, since by the time he hangs on the wall it has been switched off.
    const Vec3 hook = Motor().Rope->target();

    ASSERT_TRUE(game.RunUntil([] { return Motor().IsWallClimbing(); }, 3s));
    game.Wait(1s);
    EXPECT_TRUE(Motor().IsWallClimbing());
    // He hangs with his feet about 1 below the hook.
    EXPECT_THAT(Feet(), IsNear(hook - Axis::Up, 0.6f));
    EXPECT_FALSE(Motor().Rope->RopeEnabled());
    EXPECT_EQ(game.PlayerHealth(), 100);
    EXPECT_EQ(View().GetCurrentCameraMode(), View().ActivateModeOnStart);
}

TEST_F(PowersPlay, AKickCostsStaminaThrowsACarAndRestsForThreeSeconds) {
    Equip<GameItemSuperKick>();
    game.PlacePlayerAt(Landmark::Lawn);
    EXPECT_FALSE(game.IsShown("SuperKick"));
    SceneObject& car = Spawn(Content::Cars::Of(VehicleList::Burgess), 2.2f, 90);
    const Vec3 parked = car.Position();
    // A kick costs 50, so with 40 the button stays hidden although a car now stands in reach.
    // Before that it was hidden for want of a target.
    Stamina() = 40;
    game.Wait(0.5s);
    EXPECT_FALSE(game.IsShown("SuperKick"));

    Stamina() = 100;
    game.Wait(0.1s);
    game.Tap("SuperKick");
    game.Wait(0.4s);
    EXPECT_NEAR(Stamina(), 50, 1);
    EXPECT_TRUE(*SuperKick::isInKickState);
    // At 0.4 s the stamina is already paid but the foot has not landed, so the car must still
    // stand where it was parked.
    EXPECT_LT(Length(Flat(car.Position() - parked)), 0.2f);
    game.Wait(1s);
    EXPECT_FALSE(*SuperKick::isInKickState);
    EXPECT_GT(Distance(car.Position(), parked), 15);

    Spawn(Content::Cars::Of(VehicleList::Burgess), 2.2f, 90);
    // A new car is in reach, so only the rest can hide the button. 1.4 s have passed since the
    // tap; it must stay hidden until 2.8 s and show by 3.3 s.
    EXPECT_FALSE(game.RunUntil([&] { return game.IsShown("SuperKick"); }, 1.4s));
    EXPECT_TRUE(game.RunUntil([&] { return game.IsShown("SuperKick"); }, 0.5s));
}

TEST_F(PowersPlay, AKickIsOverEvenWhenItsVictimCannotBeThrown) {
    Equip<GameItemSuperKick>();
    game.PlacePlayerAt(Landmark::Lawn);
    const Template pedestrian = Content::People::All(Content::Crowd::Civilian).front();
    auto& victim = *Spawn(pedestrian, 1.5f, 180).Get<HumanoidStatusNPC>();
    // He cannot become a ragdoll, and with 500 health he outlives the kick. The kick state has to
    // end all the same as soon as he is hurt.
    victim.Ragdollable = false;
    victim.Health.Current = victim.Health.Max = 500;
    game.Wait(0.2s);
    game.Tap("SuperKick");
    ASSERT_TRUE(game.RunUntil([&] { return victim.Health.Current < 500; }, 1s));
    EXPECT_FALSE(*SuperKick::isInKickState);
}

TEST_F(PowersPlay, TheVeryFirstKickMovesAPlainBody) {
    Equip<GameItemSuperKick>();
    game.PlacePlayerAt(Landmark::Lawn);
    const Template crate{"Crate", [](SceneObject& root) {
                             root.Add<RigidBody>(50.f);
                             // The collider sits on a child while the rigid body is on the root,
                             // so a kick that meets the side has to move the parent. It must work
                             // without an earlier kick.
                             SceneObject& sides = root.AddChild("Sides", {0, 0.5f, 0});
                             sides.SetLayer(LayerNamed("BigDynamic"));
                             sides.Add<BoxCollider>(Vec3{1});
                         }};
    const SceneObject& kicked = Spawn(crate, 1.5f, 0);
    game.Wait(0.3s);
    game.Tap("SuperKick");
    game.Wait(1.5s);
    EXPECT_GT(Distance(kicked.Position(), Feet()), 8);
}

TEST_F(PowersPlay, AKickedBenchIsBackInPlaceOnTheNextVisit) {
    Equip<GameItemSuperKick>();
    const Vec3 square = City::At(Landmark::StartSquare).Position;
    std::vector<Ref<PseudoDynamicObject>> benches = Scenes::FindAll<PseudoDynamicObject>();
    std::erase_if(benches, [](const auto& prop) { return prop->Object().Name != "Bench"; });
    // Picks the bench nearest to the square, because the trip below ends there and has to bring
    // that part of the city back.
    SceneObject& bench = std::ranges::min(benches, {}, [&](const auto& prop) {
                             return Distance(prop->Object().Position(), square);
                         })->Object();
    const Vec3 home = bench.Position();
    // He stands 1.5 behind the bench and looks along its forward direction, so the kick sends it
    // away from him.
    game.PlacePlayerAt(home - bench.Forward() * 1.5f, Yaw(bench.Forward()));
    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("SuperKick"); }));
    game.Tap("SuperKick");
    game.Wait(2s);
    EXPECT_GT(Distance(bench.Position(), home), 5);

    // First far away and then back, 3.7 s at each place. Only a visit that follows an absence is
    // expected to restore the bench, and then to exactly where it stood.
    for (Vec3 place : {Vec3{250, 0, 200}, square}) {
        game.PlacePlayerAt(place);
        game.Wait(3.7s);
    }
    EXPECT_TRUE(bench.IsActive());
    EXPECT_EQ(bench.Position(), home);
}

TEST_F(PowersPlay, TheRopeDragsACarUnlessItIsGoneByThen) {
    Equip<GameItemRope>();
    game.PlacePlayerAt(Landmark::Lawn);
    for (const bool vanishes : {true, false}) {
        SceneObject& car = Spawn(Content::Cars::Of(VehicleList::Burgess), 20, 90);
        game.Wait(1.2s);
        AimAt(car.Position() + Axis::Up * 0.7f);
        game.Tap("ShootRope");
        game.Wait(0.2s);
        ASSERT_TRUE(Motor().IsRopeFlying());
        // The car goes back to the pool while the rope is in the air, so the rope arrives at a
        // target that is no longer there and still has to end properly.
        if (vanishes) PoolManager::Instance()->ReturnToPool(car);
        game.Wait(0.6s);
        EXPECT_FALSE(Motor().IsRopeFlying() || Motor().Rope->RopeEnabled());
        // A negative speed along his forward direction means that the car comes towards him. The
        // comparison demands more than 10 for the car that stayed and forbids it for the one that
        // vanished.
        EXPECT_EQ(Dot(car.Get<RigidBody>()->Velocity(), Hero().Object().Forward()) < -10, !vanishes);
    }
}

TEST_F(PowersPlay, AKickedRiderAndOneWhoseMotorcycleIsOnTheRopeFallOffAndLeaveItFree) {
    Equip<GameItemSuperKick>();
    Equip<GameItemRope>();
    game.PlacePlayerAt(Landmark::Lawn);
    // Sets a motorcycle with a seated rider across his way and gives it 1.2 s to settle. The check
    // inside makes sure that there is a rider to lose.
    const auto ridden = [&](float distance) -> DrivableMotorcycle& {
        SceneObject& motorcycle = Spawn(Content::Motorcycles::Of(VehicleList::Bramble), distance, 90);
        SeatPuppet(*motorcycle.Get<DrivableVehicle>(), Content::Drivers::Riders(Content::Crowd::Civilian).front());
        game.Wait(1.2s);
        DrivableMotorcycle& bike = *motorcycle.Get<DrivableMotorcycle>();
        EXPECT_TRUE(bike.DummyDriver && bike.DummyDriver->IsSeated());
        return bike;
    };

    DrivableMotorcycle& kicked = ridden(2.2f);
    const Vec3 parked = kicked.Object().Position();
    Stamina() = 100;
    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("SuperKick"); }, 1s));
    game.Tap("SuperKick");
    game.Wait(1s);
    EXPECT_FALSE(kicked.DummyDriver);
    // An upright motorcycle may have its rotation locked; empty locks show that it is left free to
    // tumble once the rider is off.
    EXPECT_EQ(kicked.MainRigidbody()->Locks(), RotationLocks{});
    EXPECT_GT(Distance(kicked.Object().Position(), parked), 3);
    // Cleared away so that it cannot stand between the hero and the next motorcycle, 20 ahead.
    PoolManager::Instance()->ReturnToPool(kicked.Object());
    game.Wait(3s);

    DrivableMotorcycle& pulled = ridden(20);
    AimAt(pulled.Object().Position() + Axis::Up * 0.5f);
    game.Tap("ShootRope");
    game.Wait(0.8s);
    EXPECT_FALSE(pulled.DummyDriver);
    EXPECT_EQ(pulled.MainRigidbody()->Locks(), RotationLocks{});
    EXPECT_LT(Dot(pulled.MainRigidbody()->Velocity(), Hero().Object().Forward()), -5) << "it comes to the hero";
}

TEST_F(PowersPlay, AKickedPedestrianFliesOffAndOneOnTheRopeFliesIn) {
    Equip<GameItemSuperKick>();
    Equip<GameItemRope>();
    game.PlacePlayerAt(Landmark::Lawn);
    const Template pedestrian = Content::People::All(Content::Crowd::Civilian).front();
    // Distance in front of the hero in his own space, so it holds whichever way he is turned and
    // is negative behind him.
    const auto ahead = [](const SceneObject& hips) { return Hero().Object().InverseTransformPoint(hips.Position()).z; };

    const auto kicked = Spawn(pedestrian, 1.5f, 180).Get<HumanoidStatusNPC>();
    game.Wait(0.2s);
    game.Tap("SuperKick");
    ASSERT_TRUE(game.RunUntil([&] { return !kicked->Object().IsActive(); }, 0.6s));
    // At this moment the kicked man's ragdoll is the one expected in the scene, so a search by
    // component is enough to find it.
    const Ref<SceneObject> corpse = Scenes::Find<RagdollMark>()->Object();
    game.Wait(1s);
    EXPECT_GT(ahead(*corpse), 8);
    EXPECT_EQ(kicked->KilledByAbillity, WeaponNameList::Ability);
    EXPECT_FALSE(*SuperKick::isInKickState);

    // Turned about, so that the first corpse lies behind him and out of the way of the rope.
    game.PlacePlayerAt(Feet(), City::At(Landmark::Lawn).Yaw + 180);
    const auto dragged = Spawn(pedestrian, 15, 180).Get<HumanoidStatusNPC>();
    game.Wait(0.2s);
    AimAt(dragged->Object().Position() + Axis::Up);
    game.Tap("ShootRope");
    game.Wait(0.4s);
    // At 0.4 s the rope has not reached him and he still stands; 0.2 s later he has to be a
    // ragdoll.
    EXPECT_FALSE(dragged->GetRagdollHips());
    game.Wait(0.2s);
    const Ref<SceneObject> hips = dragged->GetRagdollHips();
    ASSERT_TRUE(hips);
    const Vec3 stood = Feet();
    game.Wait(1s);
    // He began 15 ahead, so within a second he has been pulled over more than half the way. The
    // hero must not have been moved by the pull.
    EXPECT_LT(ahead(*hips), 7);
    EXPECT_THAT(Feet(), IsNear(stood, 0.05f));
}

TEST_F(PowersPlay, AnInterruptedPowerLeavesHimUnderNormalControl) {
    Equip<GameItemFly>();
    Equip<GameItemRope>();
    Equip<GameItemWallClimb>();
    const auto glide = [&] {
        game.PlacePlayerAt(Landmark::Lawn);
        Hero().Object().Translate({0, 14, 0});
        ASSERT_TRUE(game.RunUntil([] { return Motor().IsGliding(); }, 2s));
    };
    // Five states are each broken off by both interruptions, which makes ten rounds with the same
    // hero. Each entry has to bring him into its state from wherever the round before left him.
    const std::pair<const char*, std::function<void()>> powers[] = {
        {"climbing", [&] { HangOnTheWall(); }},
        {"flight", [&] { TakeOff(); }},
        {"gliding", glide},
        {"rope shot", [&] { ShootRopeAtAWall(); }},
        {"rope flight", [&] { ShootRopeAtAWall(), game.Wait(0.5s); }},
    };
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"knock-down", [] { Hero().ReplaceOnRagdoll(true, false); }},
        {"death", [] { Hero().Die(); }},
    };
    for (const auto& [power, begin] : powers) {
        for (const auto& [interruption, interrupt] : interruptions) {
            SCOPED_TRACE(fmt::format("{} in {}", interruption, power));
            begin();
            interrupt();
            // There is no wait after the interruption, so control has to be restored by the
            // interruption itself.
            ExpectNormalControl();
            EXPECT_FALSE(Motor().Rope->RopeEnabled());
            Hero().UpdateStats();
        }
    }
}

TEST_F(PowersPlay, AFlightThatOutlastsAKnockDownHoldsItsImmunitiesOnce) {
    Equip<GameItemFly>();
    // With this set, a knock-down does not end the flight, so he has to be flying again after
    // getting up.
    Motor().KeepFlyingAfterRagdoll = true;
    TakeOff();
    EXPECT_TRUE(Hero().RDFullInvul());
    Hero().ReplaceOnRagdoll(true, false);
    ASSERT_TRUE(game.RunUntil([] { return !IsDown(); }));
    game.Wait(1.1s);
    EXPECT_TRUE(Hero().IsFlying());
    // One tap must take back what the flight gave him. Had the knock-down added the immunities a
    // second time, one share would remain.
    game.Tap("Fly");
    ExpectNormalControl();
}

TEST_F(PowersPlay, AGlideIntoTheSeaEndsInASwim) {
    game.PlacePlayerAt(Landmark::Beach);
    // Lifted 25 up and moved 45 out from the beach, he comes down over water. No power is
    // equipped, so a glide does not need one.
    Hero().Object().Translate({0, 25, 45});
    ASSERT_TRUE(game.RunUntil([] { return Motor().IsGliding(); }, 2s));
    ASSERT_TRUE(game.RunUntil([] { return Hero().IsSwiming; }, 3s));
    game.Wait(2s);
    EXPECT_EQ(game.PlayerHealth(), 100);
    EXPECT_FALSE(Motor().IsGliding());
    // Both the glide and its camera have to end in the water, without harm from the landing.
    EXPECT_EQ(View().GetCurrentCameraMode(), View().ActivateModeOnStart);
}

TEST_F(PowersPlay, APauseHoldsARopeFlightWhichThenGoesOn) {
    Equip<GameItemRope>();
    Equip<GameItemWallClimb>();
    ShootRopeAtAWall();
    // Together with the 0.1 s in the helper this is 0.7 s after the shot, when he is on his way to
    // the wall.
    game.Wait(0.6s);
    game.PressBack();
    const Vec3 held = Feet();
    game.Wait(2s);
    // Two seconds of pause must not move him. The flight then has to go on by itself until he
    // hangs on the wall.
    EXPECT_THAT(Feet(), IsNear(held));
    game.PressBack();
    EXPECT_TRUE(game.RunUntil([] { return Motor().IsWallClimbing(); }, 4s));
}

TEST_F(PowersPlay, EquippedPowersAreStoredAndAnEmptySlotIsLoadedEmpty) {
    Equip<GameItemWallClimb>();
    game.RestartInWorld();
    // Nothing is equipped after the restart, so the power can only come from the stored loadout.
    EXPECT_TRUE(Motor().EnableClimbWalls);

    PlayerStoreProfile::CurrentLoadout() = {};
    // The slots still hold the wall climb from before, so loading an empty loadout must clear them
    // and not just skip them.
    PlayerAbilityManager::LoadAbilities();
    EXPECT_THAT(PlayerAbilityManager::ActiveAbilities, testing::Each(nullptr));
    EXPECT_THAT(PlayerAbilityManager::PasiveAbilities, testing::Each(nullptr));
}

}
}
