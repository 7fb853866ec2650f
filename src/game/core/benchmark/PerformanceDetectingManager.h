#pragma once

#include "game/Game.h"

namespace Game {

class MenuPanelManager;

/// Sends a fresh profile from the menu to the benchmark, through the LoadSceneController beside it.
class PerformanceDetectingManager : public Component {
public:
    Ref<Game::MenuPanelManager> MenuPanelManager;

    static bool IsDetected();
    static void MarkDetected();

protected:
    void OnStarted() override;
};

}
