#pragma once

#include "game/Game.h"

namespace Engine {
class WidgetGroup;
}

namespace Game {

/// Fades its subtree out, and lets touches through it, while the player is in a vehicle, where it would do nothing.
class HiddenInVehicle : public Component {
public:
    Ref<WidgetGroup> Group;  ///< Of the subtree.

protected:
    void OnFrame() override;
};

}
