/*
 * Reads two rays as a wall, a ledge or nothing, and bridges short gaps so that climbing does not
 * flicker. Repeated CheckWall calls share the memory.
 */
#include "game/characters/motor/ClimbingSensors.h"

#include "engine/physics/Physics.h"

namespace Game {
namespace {

constexpr float WallMemory = 0.5f;  ///< Seconds.

}

ClimbingSensors::Reading ClimbingSensors::CheckWall() {
    if (disabled || Time::Now() - lastCheckTime > WallMemory) prevHasWall = false;
    if (disabled) return {};

    const bool top = SeesWall(*TopPoint);
    const bool bottom = SeesWall(*BottomPoint);
    bool hasWall = top && bottom;
    if (!hasWall && prevHasWall) {
        // Starting from zero with a limit of 10, ten checks without a wall still report one and
        // the eleventh does not.
        hasWall = timer < maxNoWallTick;
        timer = hasWall ? timer + 1 : 0;
    }
    prevHasWall = hasWall;
    lastCheckTime = Time::Now();
    return {hasWall, bottom && !top};
}

void ClimbingSensors::DisableSensorsForJumpOffTheWall() {
    disabled = true;
    After(disableTime, &ClimbingSensors::EnableSensors);
}

bool ClimbingSensors::SeesWall(const SceneObject& point) const {
    return Physics::Raycast(point.Position(), playerTransform->Forward(), RaycastLength, HookLayerMask).has_value();
}

}
