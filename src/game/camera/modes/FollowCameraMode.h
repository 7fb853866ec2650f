#pragma once

#include "game/camera/CameraMode.h"
#include "game/input/SampleFilter.h"

namespace Game {

/// What the modes that orbit a moving target share: the followed point, the look input and the pull-in before walls.
class FollowCameraMode : public CameraMode {
public:
    bool LerpFromLastPos = true;  ///< The followed point starts at the target at every activation.

    void Init() override;
    void OnActivate() override;
    void Reset() override { activateTimeout = ActivationHold; }
    Ref<SceneObject> Followed() const override { return Target; }

protected:
    static constexpr int FilterSamples = 10;
    /// A stick that has rested for less than this still counts as in use.
    static constexpr float RestingAfter = 0.1f;

    void UpdateCollision(float wantedDistance);
    bool HasDeadZone() const;
    /// With neither spring nor dead zone the followed point needs no physics step to catch up.
    bool FollowsDirectly() const;
    /// Springs toward the filtered position, or only to the dead zone's edge.
    void FollowFilteredTarget();
    /// Where the followed point is seen in this frame: unlike `targetPos` it moves evenly from frame to frame.
    Vec3 DrawnTargetPos() const;

    /// The reset button and the field of view.
    void BeginPostUpdate();
    void RotateCamera(Vec2 input);
    void UpdateLookPoint();
    /// For a moment after an activation or a reset, puts the view straight behind the target.
    void HoldBehindTarget(float elevation);
    float TargetYaw() const;
    float DefaultElevation() const;
    Vec3 ViewDirection() const;

    float rotX = 0;  ///< Yaw in radians.
    float rotY = 0;  ///< Elevation in radians, positive looking up.
    bool rotationInput = false;
    float rotationInputTimeout = 0;  ///< Seconds since the player last turned the view.
    float resetTimeout = 0;          ///< Counts down to the automatic return.
    Vec3 targetPos{};                ///< The followed point.
    Vec3 lastTargetPos{};
    Vec3 springVelocity{};
    PositionFilter targetFilter{FilterSamples, 1};

private:
    static constexpr float ActivationHold = 1;
    static constexpr float ResetHold = 0.1f;

    float activateTimeout = 0;
    float currCollisionTargetDist = 0;  ///< The clear fraction of the way from the head to the look point, smoothed.
    float collisionTargetVelocity = 0;
};

}
