/*
 * Hides the effect at creation and shows it on level-ups outside a vehicle; LevelManager's
 * instance has to exist by then, because OnCreated subscribes to it.
 */
#include "game/progression/stats/OnLevelUpEffectEnabler.h"

#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/progression/stats/LevelManager.h"

namespace Game {

void OnLevelUpEffectEnabler::OnCreated() {
    Effect->SetActive(false);
    LevelManager::Instance()->OnLevelUpAction.Subscribe(this, &OnLevelUpEffectEnabler::Activate);
}

void OnLevelUpEffectEnabler::Activate() {
    if (!PlayerInteractionsManager::Instance()->inVehicle) Effect->SetActive(true);
}

}
