#pragma once

#include "game/Game.h"

namespace Game {

/// Speed lines: they come forward into a camera's view as the player speeds up, and quiver.
class SpeedEffect : public Component {
public:
    std::vector<Ref<SceneObject>> lines;
    float minZPos = -8;  ///< Its local depth at low speed...
    float maxZPos = -4;  ///< ...and at full effect.
    float lineLocalZPos = 10;
    float deltaZ = 0.5f;                ///< Each line's jitter in depth.
    float deltaRot = 0.5f;              ///< Degrees of roll, either way.
    float velocityForMaxEffect = 20;    ///< Metres per second.
    float velocityForEnableEffect = 5;  ///< Metres per second.

protected:
    void OnFrame() override;
};

}
