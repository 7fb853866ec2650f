#pragma once

#include "game/Game.h"

namespace Game {

/// Keeps only the object's turn about the vertical axis.
inline void StandUpright(SceneObject& object) {
    const Quat rotation = object.Rotation();
    if (rotation.x != 0 || rotation.z != 0) object.SetRotation(Euler(0, EulerAngles(rotation).y, 0));
}

}
