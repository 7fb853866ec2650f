/*
 * Ties the panel's visibility to the game's pause, so opening pauses and closing resumes; an
 * opening refused in a vehicle changes neither.
 */
#include "game/ui/ChooseWeaponPanel.h"

#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/ui/UIGame.h"

namespace Game {

void ChooseWeaponPanel::OpenPanel() {
    if (PlayerInteractionsManager::Instance()->inVehicle) return;
    Object().SetActive(true);
    UIGame::Instance()->Pause();
}

void ChooseWeaponPanel::ClosePanel() {
    Object().SetActive(false);
    UIGame::Instance()->Resume();
}

}
