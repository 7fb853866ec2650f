#pragma once

#include "game/Game.h"

namespace Game {

/// Opens up the camera beside it on a narrow screen, so that what fits between the shop's panels at 16:9 still does.
class WidthKeepingLens : public Component {
public:
    float FieldOfView = 60;  ///< Degrees, vertical, at 16:9 and wider.

protected:
    void OnLateFrame() override;
};

}
