/*
 * Keeps the count of one ammunition item, loads it from and saves it to the shop ledger, and
 * redraws the weapon's ammo text after a load or an added stack. Adding and saving read the count
 * through the virtual GetAmmoCount, so an energy container supplies the player's current stamina
 * there.
 */
#include "game/combat/ammo/JointAmmoContainer.h"

#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/progression/items/GameItemWeapon.h"
#include "game/progression/shop/ShopManager.h"

namespace Game {
namespace {

void RefreshAmmoLabel() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (players && players->WeaponController) players->WeaponController->UpdateAmmoText();
}

}

void JointAmmoContainer::AddStack() {
    ammoCount = GetAmmoCount() + GameItemAmmo->ShopVariables.PerStackAmount;
    RefreshAmmoLabel();
}

void JointAmmoContainer::SaveAmmo() const {
    ShopManager::Instance()->SetBIValue(GameItemAmmo->ID, GetAmmoCount(), false);
}

void JointAmmoContainer::UpdateAmmo() {
    ammoCount = ShopManager::Instance()->GetBIValue(GameItemAmmo->ID, false);
    RefreshAmmoLabel();
}

void EnergyAmmoContainer::OnCreated() {
    // IsPlayer has to be set before creation, because GetAmmoCount reads through this reference
    // whenever the flag is on.
    if (IsPlayer) player = PlayerManager::Instance()->Player;
}

int EnergyAmmoContainer::GetAmmoCount() const {
    return IsPlayer ? ToInt(player->stats.stamina.Current) : JointAmmoContainer::GetAmmoCount();
}

}
