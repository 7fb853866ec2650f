#pragma once

#include "engine/base/OrderedMap.h"
#include "game/camera/collision/ViewCollision.h"
#include "game/camera/config/Config.h"

namespace Engine {
class Camera;
}

namespace Game {

/// Tells the camera modes how much of the view they want is clear.
class CameraCollision : public Component {
public:
    struct ClearView {
        float collisionTarget = 1;    ///< The clear fraction of the way from the head to the look point.
        float collisionDistance = 0;  ///< How far back the camera may stand.
    };

    bool Enabled = true;

    static Ref<CameraCollision> Instance() { return instance; }

    /// For a camera `distance` behind `cameraTarget`, looking along `dir`. Also adapts the near clip plane.
    ClearView ProcessCollision(Vec3 cameraTarget, Vec3 targetHead, Vec3 dir, float distance);
    void SetCollisionConfig(const std::string& modeName) { config->SetCameraMode(modeName); }
    void Enable(bool status) { Enabled = status; }

    float GetRaycastTolerance() const { return config->GetFloat("RaycastTolerance"); }
    float GetClipSpeed() const { return config->GetFloat("ClipSpeed"); }
    float GetTargetClipSpeed() const { return config->GetFloat("TargetClipSpeed"); }
    float GetReturnSpeed() const { return config->GetFloat("ReturnSpeed"); }
    float GetReturnTargetSpeed() const { return config->GetFloat("ReturnTargetSpeed"); }
    float GetHeadOffset() const { return config->GetFloat("HeadOffset"); }

    /// Null for an unknown name.
    const ViewCollision* GetCollisionAlgorithm(const std::string& name) const;
    ViewCollision::CollisionClass GetCollisionClass(const Collider& collider) const;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    static constexpr float DistanceToSwitchNearClipPlanes = 2;
    static constexpr float LowDistanceNearClipPlanes = 0.07f;
    static inline Ref<CameraCollision> instance;

    Ref<Camera> camera;
    Ref<Config> config;
    OrderedMap<std::string, std::unique_ptr<ViewCollision>> algorithms;
    float standartNeapClipPlane = 0;
};

}
