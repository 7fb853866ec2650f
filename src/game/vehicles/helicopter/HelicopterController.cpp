/*
 * Flies a helicopter from boarding to leaving. Init resets the controls, and EnterIn hands them
 * over once the boarding animation is through. From then on OnPhysicsStep reads the axes, spins up
 * the blades and, when they are fast enough, applies lift, tilt and yaw to the body. IsInitialized
 * gates all this; drowning, stopping and DeInit clear it. DeInit works in two stages: control ends
 * at once, but the base class is released only by FinishDeInit, after the cabin's animation.
 */
#include "game/vehicles/helicopter/HelicopterController.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/characters/sensors/WaterSensor.h"
#include "game/input/Controls.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/helicopter/DrivableHelicopter.h"
#include "game/vehicles/helicopter/HelicopterSpecific.h"

namespace Game {
namespace {

constexpr float DefaultAngularDrag = 0.05f;
constexpr float GroundRayLift = 0.2f;
constexpr float YawTargetDistance = 100;

/// The share of the way to 0 that a decaying value covers in one step.
float Decay(float rate) {
    // With a step of 0.02 seconds and a rate of 1, a value loses 2% per step. The clamp keeps a
    // high rate from carrying it past 0.
    return std::clamp(Time::Step * rate, 0.f, 1.f);
}

}

void HelicopterController::Init(Game::DrivableVehicle& drivableVehicle) {
    // Timers left from the last pilot's exit would otherwise tip the helicopter over or release
    // the controller under the new one.
    evacuation.Stop();
    deInitWait.Stop();
    VehicleController::Init(drivableVehicle);
    IsInitialized = false;
    currentHelicopter = drivableVehicle.Object().Get<DrivableHelicopter>();
    cameraTransform = CameraManager::Instance()->RenderCamera->Object();
    verticalForce = xTiltAngle = zTiltAngle = xForce = zForce = 0;
    xAccelerationInput = zAccelerationInput = verticalMovementInput = 0;
    avaibleToFly = false;
    isGrounded = GroundBelow();
    SwingCabin(true);
    enterWait = Start(EnterIn());
}

Routine HelicopterController::EnterIn() {
    co_await Seconds(EnterInAnimationLength);
    IsInitialized = true;
    MainRigidbody->AngularDrag = RigidbodyAngularDrag;
}

void HelicopterController::SetCameraFollowTarget(Game::DrivableVehicle& drivableVehicle) {
    cameraWait = Start(FollowAfterBoarding(drivableVehicle));
}

Routine HelicopterController::FollowAfterBoarding(Ref<Game::DrivableVehicle> drivableVehicle) {
    co_await Seconds(EnterInAnimationLength);
    // The helicopter may have gone during the wait.
    if (!drivableVehicle) co_return;
    drivableVehicle->GetVehicleStatus()->SetCameraIgnoreCollision();
    VehicleController::SetCameraFollowTarget(*drivableVehicle);
}

void HelicopterController::SwingCabin(bool isGettingIn) const {
    if (!currentHelicopter || !currentHelicopter->AnimateGetInOut) return;
    if (const Ref<HelicopterSpecific> cabin = VehicleSpecific.As<HelicopterSpecific>()) cabin->SwingCabin(isGettingIn);
}

bool HelicopterController::GroundBelow() const {
    const SceneObject& body = currentHelicopter->Object();
    // The ray starts a little above the body's origin, so that ground level with the origin is
    // still hit, and follows the body's own down direction, not the world's.
    return Physics::Raycast(body.Position() + body.Up() * GroundRayLift, -body.Up(), GroundCheckRayDistance,
                            GroundLayerMask)
        .has_value();
}

void HelicopterController::OnPhysicsStep() {
    // Stands before the gate because Drowning clears IsInitialized itself, yet has to run on every
    // step to keep the hull sinking.
    if (currentHelicopter && currentHelicopter->WaterSensor->InWater()) Drowning();
    if (!IsInitialized) return;
    VehicleController::OnPhysicsStep();
    // Tested again in case the base step has ended control.
    if (!IsInitialized) return;

    xAccelerationInput = Controls::GetAxis(XAccelerationAxisName);
    zAccelerationInput = -Controls::GetAxis(ZAccelerationAxisName);
    verticalMovementInput = Controls::GetAxis(VerticalMovementAxisName);

    DrivableHelicopter& helicopter = *currentHelicopter;
    helicopter.SetCurrentBladesRotateSpeed(
        std::clamp(helicopter.CurrentBladesRotateSpeed() + Time::Step, 0.f, MaxBladesRotateSpeed));
    avaibleToFly = helicopter.CurrentBladesRotateSpeed() >= AvaibleToFlyBladesRotateSpeed;
    isGrounded = GroundBelow();

    // With gravity off in flight, the helicopter hovers once verticalForce has died away.
    MainRigidbody->SetUseGravity(!avaibleToFly);
    if (!avaibleToFly) return;
    VerticalControl();
    // VerticalControl has already run, so the pilot can still lift off. Clearing the rest lets him
    // do so without leftover tilt or side push.
    if (isGrounded) {
        xTiltAngle = zTiltAngle = xForce = zForce = 0;
        return;
    }
    TiltControl();
    YawControl();
}

void HelicopterController::VerticalControl() {
    const float input = verticalMovementInput;
    float& force = verticalForce;
    // A reversed input first brakes and takes hold only near rest, when the force is below 0.05
    // either way: 0.04 * 10 rounds to 0, 0.06 * 10 to 1.
    const bool alongOrFromRest = Sign(input) == Sign(force) || std::round(force * 10) == 0;
    if (input != 0 && alongOrFromRest) {
        force += VerticalMovementVelocity * input;
    } else {
        force -= force * Decay(input == 0 ? 1 : static_cast<float>(VerticalMovementBrakeForce));
    }
    force = std::clamp(force, -MaxVerticalVelocity, MaxVerticalVelocity);
    // At the ceiling this overrides the pilot and pushes down at full force until the helicopter
    // is below it again.
    if (currentHelicopter->Object().Position().y >= MaximumHelicopterY) force = -MaxVerticalVelocity;
    MainRigidbody->AddForce(currentHelicopter->Object().Up() * force, ForceMode::Acceleration);
}

void HelicopterController::TiltControl() {
    const float x = xAccelerationInput, z = zAccelerationInput;
    xTiltAngle = std::clamp(xTiltAngle + TiltAngleSpeed * x, -MaxTiltAngle, MaxTiltAngle);
    zTiltAngle = std::clamp(zTiltAngle + TiltAngleSpeed * z, -MaxTiltAngle, MaxTiltAngle);
    // Tilt about one axis goes with push along the other: x input turns about x and pushes along
    // z, while z input turns about z and pushes along x with the sign reversed.
    zForce = std::clamp(zForce + x * SideMovementForce, -MaximumSideForce, MaximumSideForce);
    xForce = std::clamp(xForce - z * SideMovementForce, -MaximumSideForce, MaximumSideForce);
    const float settle = Decay(1);
    // Each axis settles by itself, so releasing one leaves the other's tilt and push alone.
    if (x == 0) {
        xTiltAngle = LerpAngle(xTiltAngle, 0, settle);
        zForce -= zForce * settle;
    }
    if (z == 0) {
        zTiltAngle = LerpAngle(zTiltAngle, 0, settle);
        xForce -= xForce * settle;
    }

    SceneObject& body = currentHelicopter->Object();
    // The current heading is written back unchanged, which leaves turning to YawControl.
    body.SetLocalRotation(Euler(xTiltAngle, body.LocalEulerAngles().y, zTiltAngle));
    Vec3 push = body.TransformDirection({xForce, 0, zForce});
    // Without this, the push of a tilted hull would also raise or lower it.
    push.y = 0;
    MainRigidbody->AddForce(push, ForceMode::Acceleration);
}

void HelicopterController::YawControl() {
    const SceneObject& body = currentHelicopter->Object();
    const Vec3 target = cameraTransform->Position() + cameraTransform->Forward() * YawTargetDistance;
    const Vec3 local = body.InverseTransformPoint(target);
    const float length = Length(local);
    if (length <= 0) return;
    // The ratio is the sine of the sideways angle to the camera's target: 0 straight ahead, 0.5 at
    // 30 degrees to the right, negative to the left. The torque thus fades as the nose comes
    // round.
    MainRigidbody->AddRelativeTorque(Axis::Up * (local.x / length * TorqueForce));
}

void HelicopterController::LimitBlades() {
    if (!currentHelicopter) return;
    currentHelicopter->SetCurrentBladesRotateSpeed(
        std::min(currentHelicopter->CurrentBladesRotateSpeed(), AvaibleToFlyBladesRotateSpeed));
}

void HelicopterController::Drowning() {
    VehicleController::Drowning();
    IsInitialized = false;
    if (!MainRigidbody || !currentHelicopter) return;
    LimitBlades();
    DrivableHelicopter& helicopter = *currentHelicopter;
    if (helicopter.CurrentBladesRotateSpeed() > 0)
        helicopter.SetCurrentBladesRotateSpeed(std::max(0.f, helicopter.CurrentBladesRotateSpeed() - Time::Step));
    // Zero side input makes TiltControl level the hull and let its side push fade; the -1 below
    // makes VerticalControl press it down.
    xAccelerationInput = zAccelerationInput = 0;
    TiltControl();
    verticalMovementInput = -1;
    VerticalControl();
}

void HelicopterController::StopVehicle(bool) {
    IsInitialized = false;
    LimitBlades();
}

void HelicopterController::DeInit(std::function<void()> callbackAfterDeInit) {
    // A pilot who dies while boarding must not be handed the controls or the camera afterwards.
    enterWait.Stop();
    cameraWait.Stop();
    if (MainRigidbody) {
        // On the ground the body gets its normal physics back at once. In the air that waits until
        // the pilot's jump is over, and the body is captured because the controller may have let
        // go of it by then.
        if (isGrounded) {
            MainRigidbody->SetUseGravity(true);
            MainRigidbody->AngularDrag = DefaultAngularDrag;
            LimitBlades();
        } else {
            evacuation =
                After(JumpOutFromHelicopterAnimationLenght, [this, body = MainRigidbody] { EvacuationTilt(body); });
        }
    }
    IsInitialized = false;
    verticalForce = xTiltAngle = zTiltAngle = xForce = zForce = 0;
    SwingCabin(false);

    deInitAction = std::move(callbackAfterDeInit);
    const Ref<HelicopterSpecific> cabin = VehicleSpecific ? VehicleSpecific.As<HelicopterSpecific>() : nullptr;
    // Without a cabin there is no animation to wait for, so the delay is 0.
    deInitWait = After(cabin ? cabin->GetOutAnimationTime : 0, &HelicopterController::FinishDeInit);
}

void HelicopterController::FinishDeInit() {
    if (!DrivableVehicle) return;
    deInitWait.Stop();
    // The exchange empties deInitAction before the base class runs, so the stored callback is
    // handed over only once.
    VehicleController::DeInit(std::exchange(deInitAction, {}));
}

void HelicopterController::EvacuationTilt(Ref<RigidBody> body) {
    // The body may have been destroyed or put away during the jump.
    if (!body || !body->IsLive()) return;
    body->SetUseGravity(true);
    body->AngularDrag = DefaultAngularDrag;
    const SceneObject& hull = body->Object();
    // Shoves the empty hull to its right and rolls it, and with gravity back on it falls.
    body->AddForce(hull.Right() * EvacuationForce, ForceMode::VelocityChange);
    body->AddTorque(-hull.Forward() * EvacuationForce, ForceMode::Acceleration);
}

}
