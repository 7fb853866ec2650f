#pragma once

#include "game/Game.h"

namespace Game {

/// Lets the device's back key click the button beside it.
class BackButton : public Component {
public:
    static inline PerRun<bool> BackButtonsActive{true};

    bool OnlyOnTop = false;  ///< Leaves the key to a dialog that covers the button.

    static void ChangeBackButtonsStatus(bool active) { BackButtonsActive = active; }

protected:
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDeactivated() override { due = false; }

private:
    bool due = false;  ///< All decide before any clicks, so one press never also closes what it has just revealed.
};

}
