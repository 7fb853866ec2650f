#pragma once

#include "game/vehicles/VehicleController.h"

namespace Game {

class DrivableHelicopter;

/// Flies a helicopter: a hover that climbs and sinks on its own axis, a tilt that pushes it level across the ground,
/// and a yaw toward where the camera looks. Boarding takes 5 s, and the rotor needs 10 s more before it lifts.
class HelicopterController : public VehicleController {
public:
    static constexpr const char* XAccelerationAxisName = "Vertical";
    static constexpr const char* ZAccelerationAxisName = "Horizontal";
    static constexpr const char* VerticalMovementAxisName = "Vertical_Heli";
    static constexpr float GroundCheckRayDistance = 1;
    static constexpr float JumpOutFromHelicopterAnimationLenght = 2.7f;  ///< Seconds until an abandoned one lurches.
    static constexpr float EnterInAnimationLength = 5;                   ///< Seconds of boarding without control.
    static constexpr float EvacuationForce = 2;

    LayerMask GroundLayerMask;
    float TiltAngleSpeed = 1;               ///< Degrees per step at full input.
    float MaxTiltAngle = 30;                ///< Degrees.
    float VerticalMovementVelocity = 0.2f;  ///< Vertical acceleration gained per step at full input.
    float MaxVerticalVelocity = 20;         ///< Limit of that acceleration, m/s².
    int VerticalMovementBrakeForce = 6;     ///< How much faster opposite input cancels it than letting go.
    float SideMovementForce = 0.5f;         ///< Level acceleration gained per step at full input.
    float MaximumSideForce = 25;            ///< m/s².
    float TorqueForce = 200000;             ///< Newton metres of yaw toward the view.
    float MaxBladesRotateSpeed = 20;        ///< Degrees per step.
    float AvaibleToFlyBladesRotateSpeed = 10;
    float MaximumHelicopterY = 200;  ///< Metres.
    float RigidbodyAngularDrag = 2;  ///< While flying.

    Game::VehicleType GetVehicleType() const override { return Game::VehicleType::Copter; }
    bool IsGrounded() const { return isGrounded; }
    bool InitializedGetter() const { return IsInitialized; }
    bool AvaibleToFly() const { return avaibleToFly; }
    float VerticalForce() const { return verticalForce; }

    void Init(Game::DrivableVehicle& drivableVehicle) override;
    using VehicleController::DeInit;
    void DeInit(std::function<void()> callbackAfterDeInit) override;
    void FinishDeInit() override;
    void StopVehicle(bool inMoment) override;

protected:
    void OnPhysicsStep() override;
    void Drowning() override;
    void SetCameraFollowTarget(Game::DrivableVehicle& drivableVehicle) override;

private:
    Routine EnterIn();
    Routine FollowAfterBoarding(Ref<Game::DrivableVehicle> drivableVehicle);
    void VerticalControl();
    void TiltControl();
    void YawControl();
    void LimitBlades();
    void SwingCabin(bool isGettingIn) const;
    void EvacuationTilt(Ref<RigidBody> body);
    bool GroundBelow() const;

    bool isGrounded = false;
    bool avaibleToFly = false;
    Ref<DrivableHelicopter> currentHelicopter;
    Ref<SceneObject> cameraTransform;
    float xAccelerationInput = 0;
    float zAccelerationInput = 0;
    float verticalMovementInput = 0;
    float verticalForce = 0;
    float xTiltAngle = 0;
    float zTiltAngle = 0;
    float xForce = 0;
    float zForce = 0;
    std::function<void()> deInitAction;
    Task enterWait;
    Task cameraWait;
    Task deInitWait;
    Task evacuation;
};

}
