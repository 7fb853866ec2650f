#pragma once

#include "game/Game.h"

namespace Game {

/// Feels for a wall in front of the body with two rays, one above the other.
class ClimbingSensors : public Component {
public:
    struct Reading {
        bool HasWall = false;
        bool ShouldClimbToTop = false;  ///< The wall ends between the two rays.
    };

    float RaycastLength = 1;
    Ref<SceneObject> TopPoint;
    Ref<SceneObject> BottomPoint;
    Ref<SceneObject> playerTransform;  ///< The rays follow its forward axis.
    LayerMask HookLayerMask;
    int maxNoWallTick = 10;  ///< Checks for which a lost wall still counts.
    float disableTime = 1;   ///< Seconds.

    Reading CheckWall();
    void DisableSensorsForJumpOffTheWall();
    void EnableSensors() { disabled = false; }

private:
    bool SeesWall(const SceneObject& point) const;

    bool prevHasWall = false;
    int timer = 0;
    bool disabled = false;
    float lastCheckTime = 0;
};

}
