/*
 * Plays the hero through a simulated city with stick, button and drag input, and checks how he
 * moves, jumps, vaults, falls, swims and changes bodies. Tests place the player at a landmark, let
 * game time pass through Wait, RunFrames or RunUntil, and then read the state through helpers such
 * as Feet, Speed and Stamina. RunUntil reports whether its condition came true within the limit,
 * so it serves both as a wait and as a check. Several tests close with ExpectNormalControl, to
 * show that the ordeal left nothing broken behind it.
 */
#include <set>

#include "content/hero/Hero.h"
#include "content/people/People.h"
#include "engine/audio/AudioSource.h"
#include "game/characters/player/StuffHelper.h"
#include "game/characters/ragdoll/RagdollStatus.h"
#include "game/characters/ragdoll/RagdollWakeUper.h"
#include "game/characters/sensors/SurfaceSensor.h"
#include "game/core/pool/PoolManager.h"
#include "game/npc/health/HumanoidStatusNPC.h"
#include "support/HeroPlayTest.h"

namespace Game {
namespace {

using Content::Landmark;
namespace City = Content::City;
using HeroPlay = HeroPlayTest;

// Takes a civilian from the pool rather than building one, so the object may have served before;
// the test of the reused wake-up counts on that. The first civilian template is used each time,
// which keeps the body the same from call to call.
HumanoidStatusNPC& AddPersonOnTheLawn(Vec3 offset) {
    const Template pedestrian = Content::People::All(Content::Crowd::Civilian).front();
    return *PoolManager::Instance()
                ->GetFromPool(pedestrian, City::At(Landmark::Lawn).Offset(offset))
                .Get<HumanoidStatusNPC>();
}

TEST_F(HeroPlay, HeAnswersTheStickAtOnceRunsRelativeToTheViewAndStandsOnRelease) {
    game.PlacePlayerAt(Landmark::Lawn);
    auto stick = game.PushStick("Move", {0, 1});
    game.Wait(0.1s);
    // Full pace is about 5, so a tenth of a second must already bring him past 30 percent of it.
    EXPECT_GT(Speed(), 1.5f);
    game.Wait(1s);
    EXPECT_NEAR(Speed(), 5, 0.3f);

    const Vec3 firstHeading = Hero().Object().Forward();
    // The stick stays pushed straight ahead while the view turns, so a new heading can only come
    // from steering relative to the view.
    game.Drag("Look", {400, 0}, 0.5s);
    game.Wait(0.6s);
    EXPECT_GT(Angle(firstHeading, Hero().Object().Forward()), 20);
    EXPECT_LT(Angle(Flat(View().RenderCamera->Object().Forward()), Hero().Object().Forward()), 10);

    stick.Lift();
    game.Wait(0.6s);
    // The resting point is taken after 0.6 s, when braking is over. From there he may not creep
    // more than a centimetre in two seconds.
    const Vec3 rest = Feet();
    game.Wait(2s);
    EXPECT_THAT(Feet(), IsNear(rest, 0.01f));
}

TEST_F(HeroPlay, HeKeepsHisFeetAndHisPaceOnKerbsAndStairs) {
    // Runs straight ahead and checks the footing on each frame, then again at rest, where the
    // tolerance shrinks from 0.25 to 0.06. An ASSERT in here ends only this lambda, not the test,
    // so the later runs still take place. The pace check asks for 4 m per second: a run of 1.5 s
    // has to cover more than 6 m.
    const auto run = [&](float seconds) {
        const Vec3 start = Feet();
        auto stick = game.PushStick("Move", {0, 1});
        for (int frame = 0; frame < seconds * game.FramesPerSecond; ++frame) {
            game.RunFrames();
            ASSERT_TRUE(Motor().AnimOnGround);
            ASSERT_NEAR(Feet().y, Motor().SurfaceSensor->CurrGroundSurfaceHeight(), 0.25f);
        }
        stick.Lift();
        game.Wait(0.7s);
        EXPECT_GT(Distance(Feet(), start), seconds * 4);
        EXPECT_NEAR(Feet().y, Motor().SurfaceSensor->CurrGroundSurfaceHeight(), 0.06f);
    };
    const Content::Spot stairs = City::At(Landmark::Stairs);
    game.PlacePlayerAt(Landmark::Stairs);
    run(1.5f);
    // Proves that the run really went up the steps, since the checks in the lambda would pass on
    // flat ground too.
    EXPECT_GT(Feet().y, stairs.Position.y + 0.5f);
    // He starts from where he stopped and faces the other way, so the same steps are now taken
    // downwards.
    game.PlacePlayerAt(Feet(), stairs.Yaw + 180);
    run(1.5f);

    const Content::Spot pavement =
        City::Nearest(Content::SpotKind::Sidewalk, City::At(Landmark::Straight).Position, 1)[0];
    game.PlacePlayerAt(pavement.Position, pavement.Yaw);
    run(1.5f);
    // The first run leaves the pavement and ends on the road at height 0; the run back has to
    // climb the kerb to the pavement's level.
    EXPECT_NEAR(Feet().y, 0, 0.03f);
    game.PlacePlayerAt(Feet(), pavement.Yaw + 180);
    run(1.3f);
    EXPECT_NEAR(Feet().y, City::PavementLevel, 0.03f);
}

TEST_F(HeroPlay, AJumpCostsFiveStaminaAndTheNextWaitsAQuarterSecond) {
    game.PlacePlayerAt(Landmark::Lawn);
    // The handle lives to the end of the test and there is no second press, so the next jump comes
    // out of this same one.
    [[maybe_unused]] const auto jump = game.Press("Jump");
    ASSERT_TRUE(game.RunUntil([] { return !IsStanding(); }, 0.5s));
    EXPECT_FLOAT_EQ(Stamina(), 95);

    ASSERT_TRUE(game.RunUntil(IsStanding, 2s));
    // The clock starts on the first frame he stands again. The next take-off must come 0.2 to 0.45
    // s later, which leaves room for whole frames around the quarter second.
    const float landed = Time::Now();
    ASSERT_TRUE(game.RunUntil([] { return !IsStanding(); }, 1s));
    EXPECT_THAT(Time::Now() - landed, testing::AllOf(testing::Gt(0.2f), testing::Lt(0.45f)));
    EXPECT_EQ(game.PlayerHealth(), 100);
}

TEST_F(HeroPlay, SprintingRunsAheadDrainsStaminaAndLeavesHimOutOfBreath) {
    game.PlacePlayerAt(Landmark::Lawn);
    // Stamina() gives access to the value itself, so a test can set it. Starting at 20 brings him
    // near exhaustion within two seconds: the panting is still silent after the first and must be
    // heard after the second.
    Stamina() = 20;
    auto sprint = game.Press("Sprint");
    game.Wait(1s);
    EXPECT_NEAR(Speed(), 9, 0.3f);
    EXPECT_FALSE(Hero().StaminaAduioSource->IsPlaying());
    game.Wait(1s);
    sprint.Lift();
    const float left = Stamina();
    EXPECT_NEAR(left, 20 - 2 * Hero().StaminaPerSprint, 0.5f);
    EXPECT_TRUE(Hero().StaminaAduioSource->IsPlaying());

    // Recovery has a delay: 1.3 s after the sprint the value has hardly moved, yet three seconds
    // later it must be above 15 and the panting over.
    game.Wait(1.3s);
    EXPECT_NEAR(Stamina(), left, 0.2f);
    game.Wait(3s);
    EXPECT_GT(Stamina(), 15);
    EXPECT_FALSE(Hero().StaminaAduioSource->IsPlaying());
}

TEST_F(HeroPlay, HeVaultsLowAndMediumWallsAndOnlyJumpsAtAHighOne) {
    // Only the first entry has to name std::pair; it settles the type for the bare braces after
    // it. The height is where his feet must end above the starting spot, so for the low wall
    // anything from 0.74 to 0.86 passes.
    for (const auto& [place, height] : {std::pair{Landmark::LowWall, 0.8f}, {Landmark::MediumWall, 1.2f}}) {
        game.PlacePlayerAt(place);
        game.Tap("Jump");
        game.Wait(0.1s);
        EXPECT_EQ(Motor().CurAnimState(), AnimState::Obstacle);
        game.Wait(1.5s);
        EXPECT_TRUE(IsStanding());
        EXPECT_NEAR(Feet().y - City::At(place).Position.y, height, 0.06f);
    }
    // The offset moves him away from the landmark's own spot. The jump must end at the height
    // where it began, not on the wall or part of the way up.
    game.PlacePlayerAt(Landmark::ClimbingWall, {0, 0, 2.5f});
    game.Tap("Jump");
    game.Wait(0.1s);
    EXPECT_EQ(Motor().CurAnimState(), AnimState::Jump);
    game.Wait(2s);
    EXPECT_NEAR(Feet().y, City::At(Landmark::ClimbingWall).Position.y, 0.03f) << "he hovers before the wall";
}

TEST_F(HeroPlay, AKnockDownInTheMiddleOfAVaultLeavesHimSolid) {
    game.PlacePlayerAt(Landmark::LowWall);
    game.Tap("Jump");
    // A disabled collider marks the middle of the vault. Knocking him down at this very moment
    // matters, because the get-up has to give him a working body although the vault never reached
    // its own end.
    ASSERT_TRUE(game.RunUntil([] { return !Hero().collider->IsEnabled(); }, 1s));
    Hero().ReplaceOnRagdoll(true, false);
    ExpectNormalControl();
}

TEST_F(HeroPlay, ATenMetreFallHurtsAndKnocksHimDown) {
    game.PlacePlayerAt(Landmark::Lawn);
    Hero().Object().Translate({0, 10, 0});
    ASSERT_TRUE(game.RunUntil(IsDown, 3s));
    EXPECT_NEAR(game.PlayerHealth(), 95, 3);
    // While he is down, the ragdoll stands in for him: the camera follows its hips, and whoever
    // asks for the player as a target gets the ragdoll's status.
    EXPECT_EQ(View().CameraTarget, Hero().GetRagdollHips());
    EXPECT_TRUE(PlayerManager::Instance()->PlayerAsTarget().Is<RagdollStatus>());
    ExpectNormalControl();
}

TEST_F(HeroPlay, HeGetsUpWhereHeLayWithTheHealthThatWasLeft) {
    game.PlacePlayerAt(Landmark::Lawn);
    // The blows push him in three directions relative to his own facing, so that he does not fall
    // the same way each time. Health is not restored between rounds, which is why each round
    // compares with a value read afresh.
    for (const Vec3& blow : {Axis::Forward, Axis::Back, Axis::Right}) {
        Hero().OnHit(DamageType::MeleeHit, nullptr, 15, {}, Hero().Object().TransformDirection(blow));
        Hero().ReplaceOnRagdoll(true, false);
        const Ref<SceneObject> hips = Hero().GetRagdollHips();
        const Ref<RagdollWakeUper> wakeUper = hips->GetInChildren<RagdollWakeUper>();
        const float health = game.PlayerHealth();
        hips->FindDeep("head")->Get<HitEntity>()->OnHit(DamageType::Bullet, nullptr, 2, {}, blow);
        // A bullet of 2 to the head costs 10, five times its damage, and the hit on the ragdoll is
        // charged to the hero's own health.
        EXPECT_FLOAT_EQ(game.PlayerHealth(), health - 10);

        ASSERT_TRUE(game.RunUntil([&] { return wakeUper->CurrentState != RagdollState::Ragdolled; }, 7s));
        const Vec3 lay = hips->Position();
        // Follows the hips frame by frame during the get-up. std::exchange hands back the previous
        // position while storing the new one, so each step is measured on its own: 0.05 in a frame
        // passes, a snap of 0.3 fails. The first pass compares the lying position with itself.
        for (Vec3 last = lay; IsDown(); game.RunFrames()) {
            ASSERT_LT(Distance(std::exchange(last, hips->Position()), hips->Position()), 0.12f) << "the get-up jerks";
        }
        EXPECT_LT(Length(Flat(Feet() - lay)), 1);
        EXPECT_NEAR(game.PlayerHealth(), health - 10, 7);
        game.Wait(0.5s);
    }
    ExpectNormalControl();
}

TEST_F(HeroPlay, AGetUpThatFindsNoGroundKeepsHimAtHisHeight) {
    game.PlacePlayerAt(Landmark::Lawn);
    const float lawn = Feet().y;
    Hero().ReplaceOnRagdoll(true, false);
    // With an empty mask the wake-up's ray can hit nothing, which forces the case without ground.
    // Only this ragdoll's component is changed.
    Hero().GetRagdollHips()->GetInChildren<RagdollWakeUper>()->RayLayerMask = {};
    ASSERT_TRUE(game.RunUntil([] { return !IsDown(); }, 12s));
    EXPECT_NEAR(Feet().y, lawn, 0.3f);
}

TEST_F(HeroPlay, AWakeUpUsedAgainAfterAKillingHitServesTheNewRagdoll) {
    game.PlacePlayerAt(Landmark::Lawn);
    std::set<const RagdollWakeUper*> used;
    // Adds and kills people until the pool hands out a wake-up component seen before. insert()
    // reports false for a known pointer, and that ends the loop only after the body has run, so
    // the reused ragdoll gets its head shot too. The size also spaces the people out: x is -5 for
    // the first, -4 for the second.
    for (bool usedAgain = false; !usedAgain;) {
        ASSERT_LT(used.size(), 12u);
        HumanoidStatusNPC& person = AddPersonOnTheLawn({static_cast<float>(used.size()) - 5, 0, 6});
        game.Wait(0.1s);
        person.ReplaceOnRagdoll(true, Axis::Forward * 100.f);
        const Ref<SceneObject> hips = person.GetRagdollHips();
        usedAgain = !used.insert(&*hips->GetInChildren<RagdollWakeUper>()).second;

        const Ref<HitEntity> head = hips->FindDeep("head")->Get<HitEntity>();
        ASSERT_TRUE(head) << "the hit boxes went to an earlier corpse";
        head->OnHit(DamageType::Bullet, nullptr, 1000, {}, Axis::Forward);
        EXPECT_TRUE(person.Dead);
    }
}

TEST_F(HeroPlay, APersonHitWhileRisingFallsAgainAndGetsUpWithWhatIsLeft) {
    game.PlacePlayerAt(Landmark::Lawn);
    HumanoidStatusNPC& person = AddPersonOnTheLawn({0, 0, 6});
    game.Wait(0.5s);
    const float health = person.Health.Current;
    person.ReplaceOnRagdoll(true, Axis::Forward * 100.f);
    const Ref<SceneObject> hips = person.GetRagdollHips();
    const Ref<RagdollWakeUper> wakeUper = hips->GetInChildren<RagdollWakeUper>();
    const auto shoot = [&](std::string_view bone) {
        hips->FindDeep(bone)->Get<HitEntity>()->OnHit(DamageType::Bullet, nullptr, 2, {}, Axis::Forward);
    };

    // The shots must fall within the rising phase, as the two bones differ there: a chest hit
    // leaves the get-up running, while a head hit throws the body back into the ragdoll.
    ASSERT_TRUE(game.RunUntil([&] { return wakeUper->CurrentState == RagdollState::BlendToAnim; }));
    shoot("chest");
    EXPECT_EQ(wakeUper->CurrentState, RagdollState::BlendToAnim);
    game.Wait(0.8s);
    shoot("head");
    EXPECT_EQ(wakeUper->CurrentState, RagdollState::Ragdolled);
    // The person's own object is inactive while the ragdoll lies there. This wait is meant to run
    // out: he has to stay down for at least two more seconds.
    EXPECT_FALSE(game.RunUntil([&] { return person.Object().IsActive(); }, 2s));

    ASSERT_TRUE(game.RunUntil([&] { return person.Object().IsActive(); }));
    // Both hits count once each, 2 for the chest and 10 for the head, and getting up restores
    // nothing.
    EXPECT_FLOAT_EQ(person.Health.Current, health - 2 - 10);
    EXPECT_NEAR(person.Object().Position().y, Feet().y, 0.05f);
}

TEST_F(HeroPlay, HeSwimsInDeepWaterDrownsWhenSpentAndWalksOutAgain) {
    game.PlacePlayerAt(Landmark::Beach);
    auto stick = game.PushStick("Move", {0, 1});
    ASSERT_TRUE(game.RunUntil([] { return Hero().IsSwiming; }, 15s));
    game.Wait(3s);
    stick.Lift();
    // Checks each of 300 frames, since a swimmer at rest who dropped out of the state for a single
    // frame would pass a check made only at the end.
    for (int frame = 0; frame < 300; ++frame) {
        game.RunFrames();
        ASSERT_TRUE(Hero().IsSwiming);
    }
    EXPECT_NEAR(Feet().y, City::SeaLevel - 1.6f, 0.05f);

    // With no stamina left, two seconds in the water cost about 20 health. Stamina is filled again
    // below so that he does not go on drowning on his way out.
    Stamina() = 0;
    game.Wait(2s);
    EXPECT_NEAR(game.PlayerHealth(), 80, 2);

    Stamina() = 100;
    game.PlacePlayerAt(Feet(), City::At(Landmark::Beach).Yaw + 180);
    stick = game.PushStick("Move", {0, 1});
    ASSERT_TRUE(game.RunUntil([] { return !Hero().IsInWater && Feet().y > City::SeaLevel; }, 20s));
    stick.Lift();
    ExpectNormalControl();
}

TEST_F(HeroPlay, TheViewStaysAboveTheWaterWhenALargeBodySwims) {
    // The switch comes before the placing, so that the large body is the one put on the beach.
    PlayerManager::Instance()->SwitchPlayer(Content::BruteTemplate());
    game.PlacePlayerAt(Landmark::Beach);
    [[maybe_unused]] const auto stick = game.PushStick("Move", {0, 1});
    ASSERT_TRUE(game.RunUntil([] { return Hero().IsSwiming; }, 15s));
    game.Wait(2s);
    EXPECT_GT(View().RenderCamera->Object().Position().y, City::SeaLevel + 0.5f);
}

TEST_F(HeroPlay, AnotherBodyTakesHisPlaceAndHeComesBackAsHeWas) {
    PlayerManager& manager = *PlayerManager::Instance();
    game.PlacePlayerAt(Landmark::Lawn);
    const Vec3 start = Feet();
    // Keeps hold of the first hero's capsule across the switches. Its height is changed here so
    // that the end of the test can tell whether coming back restores it to 2.
    const Ref<CapsuleCollider> capsule = Hero().collider.As<CapsuleCollider>();
    capsule->SetHeight(1.2f);  // As in a crouch.
    manager.SwitchPlayer(Content::BruteTemplate());
    const Ref<Player> first = manager.Player;
    // A second switch replaces a body that is not the default one. That body must be gone, which
    // empties the reference to it, while the default hero is only inactive and waits to return.
    manager.SwitchPlayer(Content::BruteTemplate());
    game.Wait(0.5s);
    EXPECT_FALSE(first);
    EXPECT_FALSE(manager.DefaulPlayer->Object().IsActive());
    EXPECT_THAT(Feet(), IsNear(start, 0.1f));
    EXPECT_EQ(View().CameraTarget, &Hero().Object());
    EXPECT_EQ(Hero().Health.StatDisplay, manager.DefaulPlayer->Health.StatDisplay);

    game.HoldStick("Move", {0, 1}, 1.5s);
    const Vec3 reached = Feet();
    EXPECT_GT(Distance(reached, start), 5);
    manager.ResetPlayer();
    EXPECT_TRUE(manager.PlayerIsDefault());
    EXPECT_EQ(manager.CurrentStuffHelper, manager.DefaultStuffHelper);
    // He comes back where the other body had got to, not where he was replaced.
    EXPECT_THAT(Feet(), IsNear(reached, 0.1f));

    game.Wait(0.5s);
    EXPECT_NEAR(capsule->Height(), 2, 0.02f);
    game.Tap("Jump");
    game.Wait(0.2s);
    EXPECT_FLOAT_EQ(Stamina(), 95);
    ExpectNormalControl();
}

}
}
