#pragma once

#include "game/camera/CameraMode.h"

namespace Game {

/// Leaves the camera where it is.
class EmptyCameraMode : public CameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::None; }
    void Init() override;
};

/// Stays where it is put, and turns toward the target's head.
class LookAtCameraMode : public EmptyCameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::LookAt; }
    void PostUpdate() override;
};

/// Circles a body from above.
class DeadCameraMode : public EmptyCameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::Dead; }
    void OnActivate() override;
    void PostUpdate() override;
    Ref<SceneObject> Followed() const override { return Target; }
};

/// Eases toward a place beside the item that is shown.
class ShopCameraMode : public CameraMode {
public:
    float CameraSpeed = 0.01f;  ///< The fraction of the way left that each frame covers.

    Modes::Type Type() const override { return Modes::Type::Shop; }
    void Init() override;
    void SetCameraTarget(Ref<SceneObject> target) override;
    void SetCameraConfigMode(const std::string&) override {}
    void GameUpdate() override;

private:
    void PlaceMarker();

    Ref<SceneObject> positionFinder;
};

}
