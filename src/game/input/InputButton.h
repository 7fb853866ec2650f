#pragma once

#include "engine/ui/controls/Button.h"
#include "game/Game.h"
#include "game/input/Controls.h"

namespace Game {

/// Clicks a button of the interface whenever a virtual button goes down.
class InputButton : public Component {
public:
    std::string InputButtonName;
    Ref<Button> button;  ///< The one on this object, unless set.

protected:
    void OnFrame() override {
        if (!Controls::GetButtonDown(InputButtonName)) return;
        if (!button) button = Object().Get<Button>();
        button->Clicked();
    }
};

}
