/*
 * Switches the models only in a frame where sitInVehicle differs from the value seen in the frame
 * before.
 */
#include "game/characters/player/HideMe.h"

#include "game/characters/player/PlayerInteractionsManager.h"

namespace Game {

void HideMe::OnFrame() {
    const bool seated = PlayerInteractionsManager::Instance()->sitInVehicle;
    if (std::exchange(isHiden, seated) == seated) return;
    for (const Ref<SceneObject>& model : Models) model->SetActive(!seated);
}

}
