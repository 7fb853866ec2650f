/*
 * Prepares time and the first panel as the menu is created.
 */
#include "game/core/flow/MenuPreSetter.h"

#include "game/core/flow/MApplication.h"
#include "game/ui/MenuPanelManager.h"

namespace Game {

void MenuPreSetter::OnCreated() {
    Time::SetScale(1);
    // The exchange uses the request up, so a later menu does not repeat it.
    if (std::exchange(MApplication::instance().MenuState, Constants::MenuState::None) == Constants::MenuState::Levels) {
        MenuPanelManager->FirstOpen = LevelsPanel;
    }
}

}
