#pragma once

#include "game/Game.h"

namespace Game {

/// Something that a pull of the rope sets off instead of dragging it.
class IRopeActivable {
public:
    virtual ~IRopeActivable() = default;
    virtual void Activate(SceneObject& activator) = 0;
};

}
