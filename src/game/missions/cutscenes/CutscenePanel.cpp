/*
 * Swaps the HUD's panel for the cutscene's and back, keeping the open flag in step.
 */
#include "game/missions/cutscenes/CutscenePanel.h"

#include "game/ui/MenuPanelManager.h"

namespace Game {

void CutscenePanel::Open() {
    open = true;
    MenuManager->OpenPanel(CutsceneAnimator);
}

void CutscenePanel::Close() {
    open = false;
    MenuManager->OpenPanel(mainAnimator);
}

}
