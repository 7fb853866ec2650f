/*
 * Brings the HUD entries in line with the shared list of active power-ups. A check first gives
 * entries of ended power-ups back to the pool, then adds missing ones, and last fits the layout to
 * the number that remains. Dropping comes first, so that freed places count under the limit.
 */
#include "game/progression/powerups/PowerUpTimeStatusPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "game/core/pool/PoolManager.h"
#include "game/progression/equipment/StuffManager.h"
#include "game/progression/powerups/GameItemPowerUp.h"
#include "game/progression/powerups/PowerUpTimeStatusItem.h"

namespace Game {

void PowerUpTimeStatusPanel::CheckActualPowerUp() {
    DropEnded();
    FillContent();

    const bool hasEntries = !powerUpToStatus.empty();
    Object().Get<Image>()->SetEnabled(hasEntries);
    GridLayoutGroup->SetEnabled(hasEntries);
    RatioFitter->SetEnabled(hasEntries);
    // Three entries with the default addition give a ratio of 3.5, so the panel widens with each
    // one.
    RatioFitter->Ratio = AdditionalAspectRatio + static_cast<float>(powerUpToStatus.size());
}

void PowerUpTimeStatusPanel::DropEnded() {
    // A copy is walked, because the loop erases from the map itself.
    for (const auto& [powerUp, entry] : OrderedMap(powerUpToStatus)) {
        if (std::ranges::count(*StuffManager::ActivePowerUps, powerUp) > 0) continue;
        PoolManager::Instance()->ReturnToPool(entry);
        powerUpToStatus.erase(powerUp);
    }
}

void PowerUpTimeStatusPanel::FillContent() {
    for (const Ref<GameItemPowerUp>& powerUp : *StuffManager::ActivePowerUps) {
        // A full panel ends the whole pass; those left out get another chance at the next check.
        if (MaxShowedItemsCount > 0 && std::ssize(powerUpToStatus) >= MaxShowedItemsCount) return;
        if (powerUpToStatus.contains(powerUp)) continue;
        // With a limit of 10, a power-up with 60 seconds left is passed over until a check finds
        // 10 or fewer.
        if (MinRemainingDurationToShow > 0 && powerUp->RemainingDuration > MinRemainingDurationToShow) continue;

        PowerUpTimeStatusItem& entry = PoolManager::Instance()->GetFromPool(StatusItemPrefab);
        entry.Object().SetParent(ContentContainer, Keep::Local);
        entry.Object().SetLocalScale(Vec3(1));
        entry.Init(*powerUp);
        powerUpToStatus[powerUp] = entry;
    }
}

}
