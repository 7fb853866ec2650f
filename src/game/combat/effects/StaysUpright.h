#pragma once

#include "game/Game.h"

namespace Game {

/// Keeps its object level however its parent is turned, so that flames rise.
class StaysUpright : public Component {
protected:
    void OnLateFrame() override { Object().SetRotation({}); }
};

}
