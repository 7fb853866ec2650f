/*
 * Blends a rider's arm and torso bones between recorded poses by the turn of the handlebar.
 * OnFrame turns the bar's local Z angle into a share from -1 to 1, whose sign picks the left or
 * right arm pose and whose size says how far to go there from the middle one. The poses come from
 * Record, which stores the bones' present angles, and Show puts a stored pose back on the bones
 * together with the matching bar angle. SetArms has to name the bones before either can work on
 * the arms.
 */
#include "game/vehicles/motorcycle/MotorcicleHandsPositionController.h"

namespace Game {
namespace {

constexpr float RestPoseEpsilon = 0.0000000001f;  ///< Squared length below which a rest pose counts as none.

void PoseTorsoBone(const Ref<SceneObject>& bone, Vec3 rest, Vec3 turned, float share) {
    // The limit is on the squared length, so it stands for a rest pose shorter than 0.00001
    // degrees.
    if (!bone || LengthSquared(rest) < RestPoseEpsilon) return;
    bone->SetLocalRotation(Engine::Lerp(Euler(rest), Euler(turned), share));
}

}

Quat MotorcicleHandsPositionController::BoneState::QRotation() {
    if (!rotInit) {
        _QRotation = Euler(rotation);
        rotInit = true;
    }
    return _QRotation;
}

void MotorcicleHandsPositionController::BoneHandler::Lerp(float t) {
    // The pose's own cache is filled, so that it keeps the rotation that it was first used with.
    BoneState& turned = t < 0 ? TurnLeftState : TurnRightState;
    const Quat to = turned.QRotation();
    curState = turned;
    if (bone) bone->SetLocalRotation(Engine::Lerp(MiddleState.QRotation(), to, std::abs(t)));
}

void MotorcicleHandsPositionController::Arm::Lerp(float t) {
    Upperarm.Lerp(t);
    Forearm.Lerp(t);
}

void MotorcicleHandsPositionController::OnFrame() {
    if (!SteeringWheel) return;
    const float angle = SteeringWheel->LocalEulerAngles().z;
    // With a straight angle of 180 and a full lock of 40, a bar at 200 gives 0.5, and one at 130
    // gives -1.25, which is clamped to -1.
    const float t = Clamp((angle - ZeroSteeringAngle) / MaxSteeringAngle, -1, 1);
    LeftArm.Lerp(t);
    RightArm.Lerp(t);
    // The torso takes the size of the turn without its sign, as it has one turned pose for both
    // ways.
    PoseTorsoBone(spine.spineTransform, spine.zeroSpinePosition, spine.maxSpinePosition, std::abs(t));
    PoseTorsoBone(spine.chestTransform, spine.zeroChestPosition, spine.maxChestPosition, std::abs(t));
}

void MotorcicleHandsPositionController::SetArms(Ref<SceneObject> lUpperArm, Ref<SceneObject> lForeArm,
                                                Ref<SceneObject> rUpperArm, Ref<SceneObject> rForeArm) {
    LeftArm.Upperarm.bone = lUpperArm;
    LeftArm.Forearm.bone = lForeArm;
    RightArm.Upperarm.bone = rUpperArm;
    RightArm.Forearm.bone = rForeArm;
}

void MotorcicleHandsPositionController::Record(StateOf state) {
    for (Arm* arm : {&LeftArm, &RightArm}) {
        for (BoneHandler* handler : {&arm->Upperarm, &arm->Forearm}) {
            if (handler->bone) (handler->*state).rotation = handler->bone->LocalEulerAngles();
        }
    }
    const bool straight = state == &BoneHandler::MiddleState;
    // Left and right write the same torso field, so whichever is recorded last decides the turned
    // torso pose.
    if (spine.spineTransform)
        (straight ? spine.zeroSpinePosition : spine.maxSpinePosition) = spine.spineTransform->LocalEulerAngles();
    if (spine.chestTransform)
        (straight ? spine.zeroChestPosition : spine.maxChestPosition) = spine.chestTransform->LocalEulerAngles();
}

void MotorcicleHandsPositionController::Show(StateOf state) {
    for (Arm* arm : {&LeftArm, &RightArm}) {
        for (BoneHandler* handler : {&arm->Upperarm, &arm->Forearm}) {
            // Made straight from the recorded angles and not through QRotation, whose cache could
            // still hold an earlier recording.
            if (handler->bone) handler->bone->SetLocalRotation(Euler((handler->*state).rotation));
        }
    }
    const bool straight = state == &BoneHandler::MiddleState;
    // The bar goes where OnFrame would compute the same pose: with 180 straight and 40 full lock,
    // right is 220 and left is 140.
    const float turn = straight ? 0 : state == &BoneHandler::TurnRightState ? MaxSteeringAngle : -MaxSteeringAngle;
    if (SteeringWheel) SteeringWheel->SetLocalRotation(Euler(0, 0, ZeroSteeringAngle + turn));
    if (spine.spineTransform)
        spine.spineTransform->SetLocalRotation(Euler(straight ? spine.zeroSpinePosition : spine.maxSpinePosition));
    if (spine.chestTransform)
        spine.chestTransform->SetLocalRotation(Euler(straight ? spine.zeroChestPosition : spine.maxChestPosition));
}

void MotorcicleHandsPositionController::SetMiddlePosition() {
    Record(&BoneHandler::MiddleState);
}
void MotorcicleHandsPositionController::SetRightPosition() {
    Record(&BoneHandler::TurnRightState);
}
void MotorcicleHandsPositionController::SetLeftPosition() {
    Record(&BoneHandler::TurnLeftState);
}
void MotorcicleHandsPositionController::SetCharacterMiddlePosition() {
    Show(&BoneHandler::MiddleState);
}
void MotorcicleHandsPositionController::SetCharacterRightPosition() {
    Show(&BoneHandler::TurnRightState);
}
void MotorcicleHandsPositionController::SetCharacterLeftPosition() {
    Show(&BoneHandler::TurnLeftState);
}

}
