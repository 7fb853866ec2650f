/*
 * Checks how a rider's arm and torso follow the handlebar, and how poses are recorded from the
 * bones and shown again. The fixture gives one component a bar, a right arm and a torso with known
 * poses; TurnBar sets the bar's angle and runs a frame so that the component can move the bones,
 * whose angles are then read back.
 */
#include "game/vehicles/motorcycle/MotorcicleHandsPositionController.h"
#include "support/WorldTest.h"

namespace Game {
namespace {

using Pose = MotorcicleHandsPositionController;

/// A bar that rests at 180 degrees and turns 40 either way, an arm of two bones and a torso.
class RiderPoseTest : public WorldTest {
protected:
    SceneObject& rider = SceneObject::Create("Rider");
    SceneObject& bar = SceneObject::Create("Bar");
    // Depends on rider, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    Pose& pose = rider.Add<Pose>();

    RiderPoseTest() {
        pose.SteeringWheel = bar;
        pose.ZeroSteeringAngle = 180;
        pose.MaxSteeringAngle = 40;
        pose.RightArm.Upperarm.bone = rider.AddChild("UpperArm");
        pose.RightArm.Forearm.bone = rider.AddChild("Forearm");
        pose.RightArm.Upperarm.TurnLeftState.rotation = {0, -30, 0};
        pose.RightArm.Upperarm.MiddleState.rotation = {0, 0, 0};
        pose.RightArm.Upperarm.TurnRightState.rotation = {0, 50, 0};
        pose.spine.spineTransform = rider.AddChild("Spine");
        pose.spine.zeroSpinePosition = {10, 0, 0};
        pose.spine.maxSpinePosition = {30, 0, 0};
        pose.spine.chestTransform = rider.AddChild("Chest");
        // The chest gets a turned pose but no rest pose, which is the case in which the bone must
        // not be moved.
        pose.spine.maxChestPosition = {0, 45, 0};
    }

    void TurnBar(float z) {
        bar.SetLocalRotation(Euler(0, 0, z));
        RunFrames();
    }
    // Euler angles may come back as 330 instead of -30; DeltaAngle folds them into a signed angle.
    float UpperArmYaw() const { return DeltaAngle(0, pose.RightArm.Upperarm.bone->LocalEulerAngles().y); }
    float SpinePitch() const { return DeltaAngle(0, pose.spine.spineTransform->LocalEulerAngles().x); }
};

// At 200 the bar is 20 of its 40 degrees over, so the yaw is half of 50 and the spine is halfway
// from 10 to 30, at 20. At 160 the yaw is half of -30, but the spine again reads 20, as it bends
// alike to both sides. At 260 the turn is held at its limit.
TEST_F(RiderPoseTest, TheArmsBlendFromTheStraightPoseTowardTheSideThatTheBarTurnsTo) {
    // The bar's angle, then the upper arm's yaw and the spine's pitch.
    for (const auto& [z, yaw, pitch] :
         {std::tuple{180.f, 0.f, 10.f}, {220, 50, 30}, {140, -30, 30}, {200, 25, 20}, {160, -15, 20}, {260, 50, 30}}) {
        TurnBar(z);
        EXPECT_NEAR(UpperArmYaw(), yaw, 1) << z;
        EXPECT_NEAR(SpinePitch(), pitch, 1) << z;
    }
}

TEST_F(RiderPoseTest, ATorsoBoneWithoutARestPoseIsLeftAloneAndAPoseOnceUsedKeepsItsRotation) {
    const Quat chest = Euler(5, 5, 5);
    pose.spine.chestTransform->SetLocalRotation(chest);
    TurnBar(220);
    EXPECT_EQ(Angle(pose.spine.chestTransform->LocalRotation(), chest), 0);

    // The pose was already used by the turn above, so changing its angles now must have no effect:
    // the yaw stays 50, not 80.
    pose.RightArm.Upperarm.TurnRightState.rotation = {0, 80, 0};
    TurnBar(220);
    EXPECT_NEAR(UpperArmYaw(), 50, 1);
}

TEST_F(RiderPoseTest, PosesAreRecordedFromTheBonesAndShownAgainWithTheBar) {
    SceneObject& upper = *pose.RightArm.Upperarm.bone;
    // Belongs to no scene object, and no frame is run in this test, so the fixture's own component
    // does not move the shared bones in between.
    Pose fresh;
    fresh.SteeringWheel = bar;
    fresh.ZeroSteeringAngle = 180;
    fresh.MaxSteeringAngle = 40;
    fresh.SetArms(nullptr, nullptr, upper, nullptr);
    fresh.spine.spineTransform = pose.spine.spineTransform;
    upper.SetLocalRotation(Euler(0, 70, 0));
    pose.spine.spineTransform->SetLocalRotation(Euler(25, 0, 0));
    fresh.SetLeftPosition();
    // Clears the bone, so that the 70 degrees found below can have come only from the recorded
    // pose.
    upper.SetLocalRotation({});
    fresh.SetCharacterLeftPosition();
    EXPECT_NEAR(DeltaAngle(0, upper.LocalEulerAngles().y), 70, 0.01f);
    EXPECT_NEAR(bar.LocalEulerAngles().z, 140, 0.01f);
    EXPECT_THAT(fresh.spine.maxSpinePosition, IsNear({25, 0, 0}, 0.01f));
}

}
}
