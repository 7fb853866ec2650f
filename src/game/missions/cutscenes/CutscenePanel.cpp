#include "game/missions/cutscenes/CutscenePanel.h"

#include "game/ui/MenuPanelManager.h"

namespace Game {

void CutscenePanel::Open() {
    MenuManager->OpenPanel(CutsceneAnimator);
}

void CutscenePanel::Close() {
    MenuManager->OpenPanel(mainAnimator);
}

}
