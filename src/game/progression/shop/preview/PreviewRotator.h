#pragma once

#include "game/Game.h"

namespace Game {

/// Spins the preview room's turntables under a drag, and lets them ease back to a slow turn. Speeds are degrees per
/// frame.
class PreviewRotator : public Component {
public:
    std::vector<Ref<SceneObject>> RotatableTransforms;
    float normalRotationSpeed = 0.1f;

    /// Back to the rest speed and the rest rotations.
    void ResetRotators();

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    std::vector<Quat> restRotations;
    float rotationSpeed = 1;
    float startRotationSpeed = 0;
    float decay = 0;  ///< From 0 at the last drag to 1 at rest.
};

}
