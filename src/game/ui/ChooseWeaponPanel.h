#pragma once

#include "game/Game.h"

namespace Game {

/// The panel of weapon slots. The game is paused while it is open.
class ChooseWeaponPanel : public Component {
public:
    /// Not in a vehicle.
    void OpenPanel();
    void ClosePanel();
};

}
