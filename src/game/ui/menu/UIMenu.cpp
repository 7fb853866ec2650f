/*
 * Asks before starting a new game or quitting, and hands the question panel the action to run.
 */
#include "game/ui/menu/UIMenu.h"

#include "game/core/flow/LoadSceneController.h"
#include "game/ui/MenuPanelManager.h"
#include "game/ui/UniversalYesNoPanel.h"

namespace Game {

void UIMenu::StartNewGame() {
    UniversalYesNoPanel::Instance()->DisplayOffer("New Game", "Start a new game? All progress will be lost.",
                                                  {this, &UIMenu::WipeAndLoad});
}

void UIMenu::WipeAndLoad() {
    // The saves are reset before the world is loaded, and the loading panel is opened before the
    // load begins.
    PanelManager->ResetSaves();
    PanelManager->OpenPanel(LoadingPanel);
    SceneController->Load();
    Background1->SetActive(false);
}

void UIMenu::CloseApplication() {
    UniversalYesNoPanel::Instance()->DisplayOffer("Are you sure you want to quit?",
                                                  {&*PanelManager, &MenuPanelManager::ExitApplication});
}

}
