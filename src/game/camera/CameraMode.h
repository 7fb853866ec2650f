#pragma once

#include "game/Game.h"
#include "game/camera/Modes.h"

namespace Engine {
class Camera;
}

namespace Game {

class CameraCollision;
class Config;
class InputManager;

/// One way of placing the camera. Its object is active only while it is the manager's current mode.
class CameraMode : public Component {
public:
    Ref<SceneObject> Target;
    float TargetSize = 1;        ///< Times a man's, for whom the on-foot sets are measured.
    bool EnableLiveGUI = false;  ///< Shows the window that tunes the parameter sets.
    std::string DefaultConfiguration = "Default";

    virtual Modes::Type Type() const = 0;
    /// At every activation, before the object is switched on.
    virtual void Init();
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void SetCameraTarget(Ref<SceneObject> target) { Target = target; }
    /// Blends to a parameter set; an unknown name is ignored.
    virtual void SetCameraConfigMode(const std::string& name);
    virtual void Reset() {}
    virtual void GameUpdate();
    virtual void FixedStepUpdate() {}
    /// Late in the frame, unless paused.
    virtual void PostUpdate() {}
    /// The object whose body the picture must move with between physics steps, if any.
    virtual Ref<SceneObject> Followed() const { return nullptr; }

    Ref<Config> Configuration() const { return config; }
    Vec3 GetTargetHeadPos() const;
    void EnableCollision(bool on) const;
    void EnableOrthoCamera(bool on) const;
    bool IsOrthoCamera() const;
    float GetZoomFactor() const;

protected:
    SceneObject& CameraObject() const;
    /// "TargetOffset" turned into the camera's level axes.
    Vec3 GetOffsetPos() const;
    /// Eases `targetDistance` toward what the view allows.
    void ApproachDistance(float allowed);
    void PlaceCamera(Vec3 direction) const;

    Ref<CameraCollision> collision;
    Ref<Game::InputManager> InputManager;
    Ref<Camera> RenderCamera;
    Ref<Config> config;
    Vec3 cameraTarget{};  ///< The point looked at.
    float targetDistance = 0;
    bool disableInput = false;
};

}
