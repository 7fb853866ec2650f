/*
 * Checks how an Animator finds and poses the bones of a small skeleton, and how layers and inverse
 * kinematics bend the result. SmallAvatar names the bones and their roles, the SkeletonTest
 * members build matching objects, and Twist supplies a still pose. Start builds the graph, so
 * layers and states must be added before it is called.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/graphs/GraphBuilder.h"
#include "engine/animation/ik/InverseKinematics.h"
#include "support/WorldTest.h"

using namespace Engine;

namespace {

AvatarPtr SmallAvatar() {
    // The number is the index of the parent in this list, and a parent precedes its children:
    // forearm has 4, the arm.
    Avatar avatar{{{"rig"}, {"hips", 0}, {"chest", 1}, {"head", 2}, {"arm", 2}, {"forearm", 4}, {"hand", 5}}};
    using enum HumanBone;
    for (const auto& [role, name] : {std::pair{Chest, "chest"},
                                     {Head, "head"},
                                     {LeftUpperArm, "arm"},
                                     {LeftForearm, "forearm"},
                                     {LeftHand, "hand"}}) {
        avatar.Roles[static_cast<size_t>(role)] = name;
    }
    return std::make_shared<Avatar>(avatar);
}

ClipPtr Twist(float hips, float chest) {
    AnimationClip clip{.Name = "Twist"};
    for (const char* bone : {"head", "arm", "forearm", "hand"}) clip.Track(bone).Rotation = {{0, Quat{}}};
    clip.Track("hips").Rotation = {{0, Euler(0, hips, 0)}};
    clip.Track("chest").Rotation = {{0, Euler(0, chest, 0)}};
    return Share(std::move(clip));
}

class SkeletonTest : public WorldTest {
protected:
    SceneObject& body = SceneObject::Create("Body");
    SceneObject& hips = body.AddChild("Model").AddChild("rig").AddChild("hips", {0, 1, 0});
    SceneObject& chest = hips.AddChild("chest", {0, 0.3f, 0});
    SceneObject& head = chest.AddChild("head", {0, 0.3f, 0});
    SceneObject& forearm = chest.AddChild("arm", {-0.2f, 0.2f, 0}).AddChild("forearm", {0, -0.3f, 0});
    SceneObject& hand = forearm.AddChild("hand", {0, -0.3f, 0});
    GraphBuilder graph{"Body"};

    Animator& Start() { return body.Add<Animator>(graph.Build(), SmallAvatar()); }
};

TEST_F(SkeletonTest, AnUpperLayerKeepsItsFacingOverTwistedHips) {
    graph.Layer().State(Twist(60, 0));
    const auto upper = graph.Layer({.Targets = {"chest"}, .Pivot = "chest", .Anchor = "hips"});
    const auto free = upper.State("Free");
    free.To(upper.State(Twist(-30, 20))).When(graph.Bool("Aim")).Fade(0.1f);
    Animator& animator = Start();

    RunFrames();
    EXPECT_NEAR(Yaw(chest.Forward()), 60, 0.1f);
    // In the aiming clip the chest faces -30 + 20 = -10. That facing survives though the base
    // layer keeps the hips at 60; merely replacing the chest's own rotation would give 60 + 20 =
    // 80.
    animator.SetBool("Aim", true);
    RunFor(0.2s);
    EXPECT_NEAR(Yaw(hips.Forward()), 60, 0.1f);
    EXPECT_NEAR(Yaw(chest.Forward()), -10, 0.1f);
}

TEST_F(SkeletonTest, BonesAreFollowedWhenMovedAndFoundAnewByRebinding) {
    graph.Layer().State(Twist(0, 45));
    Animator& animator = Start();
    RunFrames();
    SceneObject& rig = *hips.Parent();
    // The bones found at the start stay in use when the hips move to another parent, so the chest
    // is still posed. Rebind searches again, and from the body the hips cannot be reached until
    // they are put back.
    hips.SetParent(SceneObject::Create("Seat"));
    chest.SetLocalRotation({});
    RunFrames();
    EXPECT_NEAR(Yaw(chest.Forward()), 45, 0.1f);

    animator.Rebind();
    EXPECT_FALSE(animator.Bone(HumanBone::Head));
    EXPECT_EQ(TakeErrors("hips"), 1);
    hips.SetParent(rig);
    animator.Rebind();
    EXPECT_EQ(animator.Bone(HumanBone::Head), &head);
}

TEST_F(SkeletonTest, TheIkPassTurnsTheLookAndPlacesTheHand) {
    graph.Layer().State(Twist(0, 0));
    const Vec3 grip{0, 1.4f, 0.3f};
    Vec3 target{100, 1.6f, 100};
    // The target is captured by reference, so the later change reaches the handler in the next
    // frame.
    Start().IkEvent.Subscribe([&](IkGoals& goals) {
        goals.LookAt = {.Position = target, .Weight = 1, .BodyWeight = 0.2f, .HeadWeight = 2.5f};
        goals.LeftHand = {.Position = grip, .PositionWeight = 1, .Hint = {-5, 1.4f, 0}, .HintWeight = 1};
    });
    RunFrames(3);
    // The target lies at head height, 45 degrees to the side. The chest takes 0.2 of that, 9, and
    // the head ends at 45 in spite of its weight of 2.5.
    EXPECT_NEAR(Yaw(head.Forward()), 45, 0.1f);
    EXPECT_NEAR(Yaw(chest.Forward()), 9, 0.1f);
    EXPECT_THAT(hand.Position(), IsNear(grip));
    EXPECT_LT(forearm.Position().x, -0.25f);

    target = {0.1f, 1.6f, -100};
    RunFrames();
    EXPECT_NEAR(Yaw(head.Forward()), 0, 1) << "a target behind must not wring the neck";
}

TEST(LimbSolver, KeepsItsBoneLengthsWhereverTheTargetLies) {
    // With bones of 0.4 and 0.3 the reach runs from 0.1 to 0.7, so two of these targets are too
    // near, one is within reach and one far beyond.
    for (const Vec3& target : {Vec3{}, Vec3{0, 0.01f, 0}, Vec3{0, 0, 0.4f}, Vec3{0, 0, 50}}) {
        const LimbJoints limb = Reach({}, 0.4f, 0.3f, target, Axis::Forward);
        EXPECT_NEAR(Distance(limb.Root, limb.Middle), 0.4f, 1e-3f);
        EXPECT_NEAR(Distance(limb.Middle, limb.End), 0.3f, 1e-3f);
    }
}

}
