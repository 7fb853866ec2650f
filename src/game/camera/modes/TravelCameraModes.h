#pragma once

#include "game/camera/modes/FollowCameraMode.h"

namespace Game {

/// Follows something fast: swings behind its direction of travel and pulls back with its speed.
class TravelCameraMode : public FollowCameraMode {
public:
    void Init() override;
    void PostUpdate() override;

protected:
    /// Where the view comes to rest, in radians.
    virtual float RestingElevation() const = 0;

    void SampleTargetAndCollide();
    void MeasureVelocity(Vec3 position);

    PositionFilter velocityFilter{FilterSamples, 1};

private:
    void ReturnAutomatically();
    float ChooseGoalYaw();

    Vec3 targetVelocity{};
    float rollbackDistance = 0;
    bool autoCameraVelocityTurn = false;  ///< Once begun, the turn goes on until the target has nearly stopped.
    float autoRotSpeed = 0;               ///< Degrees a second.
};

class VehicleCameraMode : public TravelCameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::ThirdPersonVehicle; }
    void FixedStepUpdate() override;

private:
    float RestingElevation() const override { return DefaultElevation(); }
};

/// For gliding and the rope: it looks along the line of flight.
class FlyCameraMode : public TravelCameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::Fly; }
    void Init() override;
    void GameUpdate() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

private:
    float RestingElevation() const override;
};

}
