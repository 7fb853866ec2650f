/*
 * Runs the life of a timed item: buying or an elapsed cooldown fills its duration, Activate lists
 * it, physics steps count it down, and Deactivate unlists it and starts the cooldown. Duration and
 * cooldown start are written to the profile whenever they change, under keys that end in the
 * item's ID.
 */
#include "game/progression/powerups/GameItemPowerUp.h"

#include "game/core/profile/BaseProfile.h"
#include "game/progression/TimeManager.h"
#include "game/progression/equipment/StuffManager.h"
#include "game/progression/shop/ShopManager.h"

namespace Game {

void GameItemPowerUp::OnCreated() {
    ShopManager& shop = *ShopManager::Instance();
    shop.ShopOpeningEvent.Subscribe(this, &GameItemPowerUp::Pause);
    shop.ShopCloseningEvent.Subscribe(this, &GameItemPowerUp::Continue);
}

void GameItemPowerUp::OnPhysicsStep() {
    if (!isActive || Paused) return;
    remainingUpdateCD -= Time::Step;
    if (remainingUpdateCD <= 0) {
        remainingUpdateCD = updateCD;
        // Time is taken off in whole steps of 3 seconds: 60 becomes 57, and 2 becomes -1, which
        // ends the item below. Each step is stored, so a restart loses less than one step of the
        // count.
        SetRemainingDuration(RemainingDuration - updateCD);
    }
    if (RemainingDuration <= 0) Deactivate();
}

bool GameItemPowerUp::CanBeEquiped() const {
    // Time left over from an early stop can be used even during the cooldown.
    return RemainingDuration > 0 || !TimeManager::OnCoolDown(cdStartTime, Cooldawn);
}

void GameItemPowerUp::UpdateItem() {
    if (!ShopManager::Instance()->BoughtAlredy(*this)) return;
    cdStartTime = BaseProfile::GetValue<std::int64_t>(Key(cdStartStorePrefix));
    RemainingDuration = BaseProfile::GetValue<int>(Key(durationStorePrefix));
    RemainingCooldawn = TimeManager::RemainingCooldawn(cdStartTime, Cooldawn);
    // A running item is left alone; otherwise each update outside the cooldown would fill it up
    // again.
    if (!isActive && !TimeManager::OnCoolDown(cdStartTime, Cooldawn)) ResetDuration();
}

void GameItemPowerUp::OnBuy() {
    // The start is put a whole cooldown into the past, 600 seconds by default, so that a purchase
    // does not wait for an older cooldown.
    SetCooldownStart(WallClock::Now() - Cooldawn * WallClock::TicksPerSecond);
    ResetDuration();
}

void GameItemPowerUp::Activate() {
    // A repeated call ends here, so the item is listed only once.
    if (std::exchange(isActive, true)) return;
    StuffManager::ActivePowerUps->push_back(this);
}

void GameItemPowerUp::Deactivate() {
    if (!std::exchange(isActive, false)) return;
    const Settings::Batch batch;
    SetCooldownStart(WallClock::Now());
    SetRemainingDuration(RemainingDuration);
    std::erase(*StuffManager::ActivePowerUps, this);
}

void GameItemPowerUp::ResetDuration() {
    // With the default 60 seconds and 3 units owned this gives 180.
    SetRemainingDuration(Duration * ShopManager::Instance()->OwnedAmount(*this));
}

void GameItemPowerUp::SetRemainingDuration(int seconds) {
    RemainingDuration = seconds;
    BaseProfile::StoreValue(seconds, Key(durationStorePrefix));
}

void GameItemPowerUp::SetCooldownStart(std::int64_t moment) {
    cdStartTime = moment;
    BaseProfile::StoreValue(moment, Key(cdStartStorePrefix));
}

}
