/*
 * Sets up small scenes of bare objects and checks the helpers that move them: tweens, two arm
 * solvers, a tether for loose parts and a rope. Each test builds its objects, connects the helper
 * to them by hand, runs frames and compares where things end up. The arms have bones of 0.4 and
 * 0.3, so a hand can be between 0.1 and 0.7 from its shoulder, and targets are chosen inside and
 * outside that range.
 */
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/sprites/LineRenderer.h"
#include "game/characters/helpers/MyCustomIK.h"
#include "game/characters/helpers/RealFixedJoint.h"
#include "game/characters/helpers/RigidBodySlowDown.h"
#include "game/characters/helpers/Tweener.h"
#include "game/characters/powers/Rope.h"
#include "support/WorldTest.h"

namespace Game {
namespace {

using BodyHelpersTest = WorldTest;

TEST_F(BodyHelpersTest, ATweenArrivesOnceAndOneWithoutItsObjectIsDropped) {
    SceneObject& gone = SceneObject::Create("Gone");
    SceneObject& crate = SceneObject::Create("Crate");
    int arrivals = 0;
    // Its object is destroyed halfway through the 0.2 s; the callback must then not run, or the
    // test fails.
    Tweener::Instance()->RotateTo(gone, Euler(0, 90, 0), 0.2f, [] { ADD_FAILURE(); });
    Tweener::Instance()->MoveTo(crate, {10, 0, 0}, 0.5f, [&] { ++arrivals; });
    RunFor(0.1s);
    EXPECT_NEAR(crate.Position().x, 2, 0.5f);

    gone.Destroy();
    RunFor(1s);
    EXPECT_THAT(crate.Position(), IsNear({10, 0, 0}));
    EXPECT_EQ(arrivals, 1);
}

TEST_F(BodyHelpersTest, AnArmReachesWhatItCanAndSurvivesWhatItCannot) {
    SceneObject& body = SceneObject::Create("Body");
    MyCustomIK::Limb arm;
    arm.upperArm = body.AddChild("UpperArm");
    arm.forearm = arm.upperArm->AddChild("Forearm", {0, -0.4f, 0});
    arm.hand = arm.forearm->AddChild("Hand", {0, -0.3f, 0});
    arm.target = body.AddChild("Target");
    arm.elbowTarget = body.AddChild("Elbow", {1, 0, 0});
    arm.IsEnabled = true;
    // The component gets a copy of arm, but both refer to the same scene objects, so the test can
    // go on using its own.
    body.Add<MyCustomIK>().Limbs = {arm};

    // The target's distance, and the hand's.
    for (const auto& [wanted, reached] : {std::pair{0.5f, 0.5f}, {3.f, 0.7f}, {0.05f, 0.1f}, {0.f, 0.1f}}) {
        arm.target->SetPosition({0, 0, wanted});
        RunFrames();
        EXPECT_THAT(arm.hand->Position(), IsNear({0, 0, reached}, 0.01f)) << wanted;
        // At 0.5 the bones form a 3-4-5 triangle, with the elbow 0.4 * 0.3 / 0.5 = 0.24 off the
        // line. The other distances skip this check.
        EXPECT_TRUE(wanted != 0.5f || arm.forearm->Position().x > 0.2f) << "the elbow bends toward its own target";
    }
}

/// A shoulder with bones of 0.4 and 0.3 hanging down, under a body root, with its offsets switched off.
RealFixedJoint& AddFixedArm(SceneObject& root, Vec3 shoulder, Vec3 target, float transition = 1) {
    SceneObject& upperArm = root.AddChild("UpperArm", shoulder);
    RealFixedJoint& joint = upperArm.Add<RealFixedJoint>();
    joint.Forearm = upperArm.AddChild("Forearm", {0, -0.4f, 0});
    joint.Hand = joint.Forearm->AddChild("Hand", {0, -0.3f, 0});
    joint.Target = root.AddChild("Target", target);
    joint.RooTransform = root;
    joint.OfsetRotation = joint.ForearmOfsetRotation = joint.HandOfsetRotation = {};
    // A share of 1 covers the whole way in one frame, so a test can measure after a single one.
    joint.Transition = transition;
    return joint;
}

TEST_F(BodyHelpersTest, AFixedArmReachesItsTargetStretchesTowardOneFarAwayAndLeavesTheRootAsItWas) {
    SceneObject& body = SceneObject::Create("Body");
    RealFixedJoint& near = AddFixedArm(body, {}, {0.3f, -0.2f, 0.4f});
    RealFixedJoint& far = AddFixedArm(body, {2, 0, 0}, {5, 0, 0});
    RunFrames();
    EXPECT_THAT(near.Hand->Position(), IsNear(near.Target->Position(), 0.01f));
    // Aimed for 0.1 short of its length, and the forearm then pointed at the target.
    const float reach = Distance(far.Object().Position(), far.Hand->Position());
    EXPECT_TRUE(reach > 0.6f && reach < 0.7f) << reach;
    // The target is 3 from the shoulder; an arm reaching 0.6 straight at it would leave 2.4.
    EXPECT_LT(Distance(far.Hand->Position(), far.Target->Position()), 3 - 0.6f);
    EXPECT_EQ(Angle(body.Rotation(), {}), 0);
}

TEST_F(BodyHelpersTest, AFixedArmWithATargetInsideItsFoldOnlyAimsTheUpperArm) {
    SceneObject& body = SceneObject::Create("Body");
    // Turned beforehand, so that a solver that reset the root would be noticed.
    body.SetRotation(Euler(0, 30, 0));
    RealFixedJoint& joint = AddFixedArm(body, {}, {0.05f, 0, 0});
    joint.OfsetRotation = {90, 0, 0};
    RunFrames();
    const Vec3 along = Normalized(joint.Forearm->Position() - joint.Object().Position());
    EXPECT_THAT(along, IsNear(Normalized(joint.Target->Position() - joint.Object().Position()), 0.01f));
    EXPECT_NEAR(Angle(body.Rotation(), Euler(0, 30, 0)), 0, 0.01f);
}

TEST_F(BodyHelpersTest, AFixedArmTakesItsTransitionsShareOfTheWayEachFrameAndNoMoreThanAll) {
    SceneObject& body = SceneObject::Create("Body");
    const Vec3 target{0.2f, 0.1f, 0.5f};
    RealFixedJoint& whole = AddFixedArm(body, {}, target);
    RealFixedJoint& tenth = AddFixedArm(body, {}, target, 0.1f);
    RealFixedJoint& over = AddFixedArm(body, {}, target, 5);
    RunFrames();
    const float solved = Angle(whole.Object().Rotation(), {});
    // Makes sure that a tenth of the angle is over 1 degree and so stands clear of the 0.5
    // tolerance.
    ASSERT_GT(solved, 10);
    EXPECT_NEAR(Angle(tenth.Object().Rotation(), {}), solved / 10, 0.5f);
    EXPECT_FLOAT_EQ(over.Transition, 1);
    EXPECT_NEAR(Angle(over.Object().Rotation(), whole.Object().Rotation()), 0, 0.01f);
}

TEST_F(BodyHelpersTest, ALoosePartPulledTooFarSnapsBackAlongItsLine) {
    SceneObject& main = SceneObject::Create("Main");
    SceneObject& part = main.AddChild("Part", {1, 0, 0});
    part.Add<RigidBody>().SetUseGravity(false);
    auto& mainBody = SceneObject::Create("Carrier").Add<RigidBody>();
    mainBody.SetKinematic(true);
    part.Add<RigidBodySlowDown>().MainRigidbody = mainBody;
    RunFrames(2);

    part.SetPosition({0, 1.6f, 0});
    RunFrames();
    // The part began 1 from its parent; pulled to 1.6 straight up, it comes back to that distance
    // in the new direction, not to its old place.
    EXPECT_THAT(part.Position(), IsNear({0, 1, 0}));
}

TEST_F(BodyHelpersTest, TheRopeUnrollsAsASpiralDrawsTightAndOutlivesItsTarget) {
    SceneObject& holder = SceneObject::Create("Rope");
    auto& line = holder.Add<LineRenderer>();
    line.Material = Share(Material{});
    auto& rope = holder.Add<Rope>();
    rope.HookPlaceholder = SceneObject::Create("Hand");
    SceneObject& victim = SceneObject::Create("Victim");
    victim.SetPosition({30, 0, 0});
    // Line points are in the holder's space, hence the conversion before comparing with world
    // positions.
    const auto farEnd = [&] { return holder.TransformPoint(line.Points.back()); };

    rope.ShootMovingTarget(victim, {0, 1, 0}, 0.2f, 0.2f);
    RunFor(0.1s);
    EXPECT_EQ(line.Points.size(), 202);
    EXPECT_NEAR(Length(Vec2(line.Points[1])), 0.1f, 0.01f);
    EXPECT_NEAR(line.Material->GetFloat("_Progress"), 0.5f, 0.1f);

    victim.SetPosition({30, 0, 5});
    RunFor(0.4s);
    EXPECT_EQ(line.Points.size(), 2);
    victim.Destroy();
    RunFrames(2);
    // The victim moved to z = 5 before it was destroyed; the rope's end stays at that last place
    // plus the offset of 1 upward.
    EXPECT_THAT(farEnd(), IsNear({30, 1, 5}, 0.01f));

    rope.Decrease();
    RunFor(0.15s);
    EXPECT_FALSE(line.IsEnabled());
}

}
}
