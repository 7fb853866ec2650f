/*
 * Sets the group's alpha and response to touches afresh in each frame from the player's state.
 */
#include "game/ui/widgets/HiddenInVehicle.h"

#include "engine/ui/Widget.h"
#include "game/characters/player/PlayerInteractionsManager.h"

namespace Game {

void HiddenInVehicle::OnFrame() {
    // Without a player manager the group stays as it was.
    if (!Group || !PlayerInteractionsManager::HasInstance()) return;
    const bool inVehicle = PlayerInteractionsManager::Instance()->inVehicle;
    Group->Alpha = inVehicle ? 0 : 1;
    Group->Interactable = !inVehicle;
}

}
