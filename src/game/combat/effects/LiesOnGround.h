#pragma once

#include "game/Game.h"

namespace Game {

/// Keeps its object level and on the ground under its parent, so that a fire lit at chest height burns at the feet.
class LiesOnGround : public Component {
public:
    LayerMask GroundLayers;
    float Reach = 3;  ///< Metres. With no ground that near, it stays at its parent.

protected:
    void OnLateFrame() override;
};

}
