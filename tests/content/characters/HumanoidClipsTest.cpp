/*
 * Plays the humanoid's clips and animation graphs on a built model and measures where the bones
 * end up. Each test gets a fresh person, with an animator for whole graphs and a rig for posing
 * single clips. Graph tests set parameters, let time run and then compare states, speeds or bone
 * positions; clip tests read keys or poses directly with no time passing. MeasureTravel serves the
 * gait test, telling how fast the body moves and how much the feet slide.
 */
#include "content/characters/Humanoid.h"
#include "content/characters/Looks.h"
#include "content/clips/Blows.h"
#include "content/clips/CarSeat.h"
#include "content/clips/Graphs.h"
#include "content/clips/Gunplay.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/animation/graphs/AnimatorGraph.h"
#include "support/WorldTest.h"

using namespace Content;

namespace {

constexpr int UpperBodyLayer = 2;

class HumanoidClipsTest : public WorldTest {
protected:
    SceneObject& root = SceneObject::Create("Person");
    Humanoid body = BuildHumanoid(root.AddChild("Model"), Looks::Hero());
    Animator& animator = root.Add<Animator>(nullptr, HumanoidAvatar());
    Rig rig{root, HumanoidAvatar()};

    std::string_view State(int layer = 0) const { return animator.CurrentState(layer).Name; }

    struct Travel {
        float Speed;
        float Slip;  ///< Mean speed of the toes while they are on the ground.
    };

    Travel MeasureTravel() {
        constexpr int Frames = 240;
        // At 120 frames a second the 240 frames are two seconds, so 2.8 m travelled gives a speed
        // of 1.4. The run before them gives the change from the previous gait time to settle.
        FramesPerSecond = 120;
        RunFor(0.6s);
        const Vec3 start = root.Position();
        const SceneObject& toe = body.Bones[Bone::LeftToe];
        const auto isDown = [&] { return toe.Position().y < RestPosition(Bone::LeftToe).y + 0.004f; };
        float slip = 0;
        int framesDown = 0;
        for (int frame = 0; frame < Frames; ++frame) {
            const Vec3 before = toe.Position();
            const bool wasDown = isDown();
            RunFrames();
            // Only frames that both start and end with the toe less than 4 mm above its rest
            // height count, so lifting and landing do not pass for sliding.
            if (!wasDown || !isDown()) continue;
            slip += Length(Flat(toe.Position() - before)) * FramesPerSecond;
            ++framesDown;
        }
        // More than 20 of the 240 frames must touch the ground. With none at all the slip is 0 /
        // 0, which is not a number and fails the caller's comparison too.
        EXPECT_GT(framesDown, Frames / 12) << "the foot hardly touches the ground";
        return {Distance(start, root.Position()) * FramesPerSecond / Frames, slip / static_cast<float>(framesDown)};
    }
};

TEST_F(HumanoidClipsTest, GaitsTravelAtTheirSpeedsWithoutSliding) {
    struct Case {
        GraphPtr Graph;
        Vec2 Stick;
        bool Aims;
        float Speed;
    };
    const GraphPtr hero = Graphs::Hero(), npc = Graphs::CombatNpc();
    const Case cases[] = {{hero, {0, 0.4f}, false, 2},   {hero, {0, 0.7f}, false, 4.25f},
                          {hero, {0, 0.8f}, false, 5},   {hero, {0, 1}, false, 9},
                          {hero, {0.8f, 0}, true, 3.2f}, {hero, {0, -0.8f}, true, 3.2f},
                          {npc, {0, 0.5f}, false, 1.4f}, {npc, {0, 1}, false, 3.5f},
                          {npc, {0, 2.5f}, false, 5.5f}, {Graphs::CalmNpc(), {}, false, 1.4f}};
    for (const Case& gait : cases) {
        SCOPED_TRACE(gait.Graph->Name + " at " + std::to_string(gait.Speed));
        animator.SetGraph(gait.Graph);
        animator.SetBool("Walk", true);
        animator.SetBool("Strafe", gait.Aims);
        animator.SetFloat("StrafeDir", gait.Stick.x);
        animator.SetFloat("Forward", gait.Stick.y);
        const Travel travel = MeasureTravel();
        EXPECT_NEAR(travel.Speed, gait.Speed, 0.05f);
        // The allowance grows with the gait: 0.07 at a speed of 1.4, 0.45 at 9.
        EXPECT_LT(travel.Slip, 0.05f * gait.Speed);
    }
}

TEST_F(HumanoidClipsTest, NoBoneSnapsWithinAClipOrAtItsLoop) {
    constexpr float Step = 1 / 240.f;
    constexpr float MaxTurn = 25;  // Degrees in one step.
    for (const GraphPtr& graph : {Graphs::Hero(), Graphs::CalmNpc(), Graphs::GetUp(), Graphs::ShopDummy()}) {
        for (const ClipPtr& clip : graph->Clips()) {
            for (const TransformTrack& track : clip->Tracks) {
                const auto& keys = track.Rotation.Keys;
                for (size_t i = 1; i < keys.size(); ++i) {
                    // Keys may lie further apart than one step, so the turn is scaled to it: 80
                    // degrees over 1/60 s is 20 per step and passes, 120 would be 30 and fail.
                    const float turn =
                        Angle(keys[i - 1].Value, keys[i].Value) * Step / (keys[i].Time - keys[i - 1].Time);
                    EXPECT_LT(turn, MaxTurn) << clip->Name << " " << track.Target << " at " << keys[i].Time;
                }
                // A looping clip jumps from its last key to its first, so these must agree within
                // a degree; other clips have no seam to check.
                const float seam = clip->Loops ? Angle(keys.front().Value, keys.back().Value) : 0;
                EXPECT_LT(seam, 1) << clip->Name << " " << track.Target;
            }
        }
    }
}

TEST_F(HumanoidClipsTest, EveryBlowReachesABodyOneMetreAheadAfterItsWindUp) {
    // Indexed by the number behind blow.Strikes, so the order must match that enum.
    const Ref<SceneObject> strikers[] = {body.LeftGrip, body.RightGrip, body.Bones[Bone::LeftToe],
                                         body.Bones[Bone::RightToe]};
    for (const Clips::Blow& blow : Clips::Blows()) {
        if (blow.State == MeleeAttackState::GroundSmash) continue;
        float nearest = Infinity;
        // The first fifth is left out as wind-up, so a limb that is near the target early on does
        // not count as a hit. The target is a point one metre ahead, and height is ignored.
        for (float share = 0.2f; share < 1; share += 0.02f) {
            rig.Apply(*blow.Clip, share * blow.Clip->Length);
            nearest =
                std::min(nearest, Distance(Flat(strikers[static_cast<int>(blow.Strikes)]->Position()), Axis::Forward));
        }
        EXPECT_LT(nearest, 0.25f) << blow.Clip->Name;
    }
}

TEST_F(HumanoidClipsTest, AGunPointsAheadWhileTheLegsRunSideways) {
    animator.SetGraph(Graphs::CombatNpc());
    animator.SetBool("Strafe", true);
    animator.SetFloat("StrafeDir", 1);
    for (const RangedWeaponType type : {RangedWeaponType::Pistol, RangedWeaponType::AssaultRifle,
                                        RangedWeaponType::RocketLauncher, RangedWeaponType::Minigun}) {
        animator.SetInt("RangedWeaponType", static_cast<int>(type));
        RunFor(0.7s);
        EXPECT_LT(Angle(body.RightGrip->Forward(), Axis::Forward), 3) << EnumName(type);
        EXPECT_NEAR(body.RightGrip->Position().y, Clips::HoldFor(type) == Clips::GunHold::Hip ? 1.05f : 1.4f, 0.12f)
            << EnumName(type);
    }
}

TEST_F(HumanoidClipsTest, AShotIsEnteredAndLeftAtOnceAndACooldownOnlyRaisesTheGuard) {
    animator.SetGraph(Graphs::CombatNpc());
    animator.SetInt("RangedWeaponType", static_cast<int>(RangedWeaponType::Pistol));
    animator.SetBool("RangedWeaponShoot", true);
    RunFrames();
    EXPECT_EQ(State(UpperBodyLayer), "PistolShot");
    animator.SetBool("RangedWeaponShoot", false);
    RunFrames();
    EXPECT_EQ(State(UpperBodyLayer), "PistolAim");

    animator.SetBool("DoMelee", true);
    // Idle during a melee is the cooldown between blows: it must show as a guard on the upper
    // body, whereas the kick below has to take over both layers.
    animator.SetInt("Melee", static_cast<int>(MeleeAttackState::Idle));
    RunFor(0.5s);
    EXPECT_EQ(State(UpperBodyLayer), "HandGuard");
    animator.SetInt("Melee", static_cast<int>(MeleeAttackState::HighKickLeft1));
    RunFrames();
    EXPECT_EQ(State(), "HighKickLeft1");
    EXPECT_EQ(State(UpperBodyLayer), "HighKickLeft1");
}

TEST_F(HumanoidClipsTest, EnteringEndsInTheSeatAndEveryExitStartsThere) {
    const Vec3 seat{-0.4f, CarSeat::Height, 0.1f};
    const std::array<Vec3, 5> doors = CarSeat::DoorPoints(seat, 0);
    const SceneObject& hips = body.Bones[Bone::Hips];
    root.SetPosition(doors[0]);
    animator.SetGraph(Graphs::Hero());
    animator.SetTrigger("GetIn");
    ASSERT_TRUE(RunUntil([&] { return State() == "SeatedInCar"; }, 3s));
    EXPECT_THAT(hips.Position(), IsNear(seat, 0.02f));
    // Read while the seated clip is still the current one; once GetOut changes the state, the
    // length would be that of another clip.
    const float exitDelay = 0.7f * animator.CurrentClipLength();
    animator.SetTrigger("GetOut");
    RunFor(Duration(exitDelay + 0.05f));
    EXPECT_EQ(State(), "Grounded");

    for (const auto& [flag, door] : {std::pair{"Neither", 0}, {"ForceGet", 2}, {"DeadInCar", 4}}) {
        root.SetPosition(doors[door]);
        animator.SetGraph(Graphs::CombatNpc());
        // Flags from the previous pass are not cleared by hand, so each pass counts on SetGraph
        // and Rebind to start afresh.
        animator.Rebind();
        animator.SetBool(flag, true);
        animator.SetTrigger("StartInCar");
        RunFrames();
        EXPECT_THAT(hips.Position(), IsNear(seat, 0.02f)) << flag;
    }
}

TEST_F(HumanoidClipsTest, AGetUpThatWasKnockedDownStartsAnew) {
    animator.SetGraph(Graphs::GetUp());
    for (int attempt = 0; attempt < 2; ++attempt) {
        animator.SetBool("GetUpFromBack", true);
        RunFrames();
        // Hips that face the sky mean lying on the back; 0.9 allows about 26 degrees of tilt. On
        // the second attempt this shows that the movement starts over instead of going on from
        // standing.
        EXPECT_GT(body.Bones[Bone::Hips].Forward().y, 0.9f);
        RunFor(0.55s);
        animator.SetBool("GetUpFromBack", false);
        RunFor(Duration(Graphs::GetUpFromBackTime));
        EXPECT_THAT(body.Bones[Bone::Hips].Position(), IsNear({0, 1, 0}, 0.02f));
    }
}

}
