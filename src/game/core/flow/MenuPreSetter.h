#pragma once

#include "game/Game.h"

namespace Engine {
class Animator;
}

namespace Game {

class MenuPanelManager;

/// Undoes a pause that came along from the world, and chooses the panel that the menu opens with.
class MenuPreSetter : public Component {
public:
    Ref<Game::MenuPanelManager> MenuPanelManager;
    Ref<Animator> LevelsPanel;

protected:
    void OnCreated() override;
};

}
