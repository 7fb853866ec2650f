/*
 * Keeps the armour value in step with the profile, the bar and the bought stock. It is loaded on
 * activation, gets its maximum at the start, and is written back on deactivation, pause, quit and
 * refill. Every way of putting on new armour ends in RefillFromStock, which spends one item.
 */
#include "game/characters/powers/BodyArmorManager.h"

#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"
#include "game/core/profile/BaseProfile.h"
#include "game/progression/items/GameItem.h"
#include "game/progression/pickups/PickUpManager.h"
#include "game/progression/shop/ShopManager.h"
#include "game/progression/stats/CharacterStatDisplay.h"

namespace Game {

void BodyArmorManager::OnActivated() {
    BodyArmor.Current = BaseProfile::ResolveValue(BodyArmor.Name, 0.f);
}

void BodyArmorManager::OnStarted() {
    // Armour and health share one maximum. Needs the value that OnActivated has loaded.
    BodyArmor.Setup(BodyArmor.Current, PlayerManager::Instance()->Player->Health.Max);
    ShowBar();
}

void BodyArmorManager::OnAppPause(bool paused) {
    if (paused) Store();
}

void BodyArmorManager::Change(float amount) {
    BodyArmor.Change(amount);
    // RefillFromStock works on the stat itself, so this does not call back into Change.
    if (BodyArmor.Current <= 0) RefillFromStock();
    ShowBar();
}

void BodyArmorManager::EnableSlider(bool value) {
    if (value) RefillFromStock();
}

void BodyArmorManager::ResurrectBodyArmor() {
    if (BodyArmor.Current < BodyArmor.Max) RefillFromStock();
}

void BodyArmorManager::ResurrectHealth() {
    Player& player = *PlayerManager::Instance()->Player;
    if (player.Health.Current >= player.Health.Max) return;
    // Reached only when the player is hurt, so no kit is spent for nothing.
    if (ShopManager::Instance()->SpendOne(*PickUpManager::Instance()->HealthKitGameItem)) {
        player.AddHealth(player.Health.Max);
    }
}

void BodyArmorManager::RefillFromStock() {
    if (!ShopManager::Instance()->SpendOne(*PickUpManager::Instance()->BodyArmorGameItem)) return;
    BodyArmor.Change(BodyArmor.Max);
    ShowBar();
    // The item has left the stored stock already, and the system may end the app without warning.
    Store();
}

void BodyArmorManager::ShowBar() const {
    if (BodyArmor.StatDisplay) BodyArmor.StatDisplay->Object().SetActive(BodyArmor.Current > 0);
}

void BodyArmorManager::Store() const {
    BaseProfile::StoreValue(BodyArmor.Current, BodyArmor.Name);
}

}
