/*
 * Moves weapons between the loadout and the slots of the player's default weapon controller.
 * Requests arrive through ProceedWeapon, which takes the weapon off, lets the open shop ask for a
 * slot, or fills a free one. EquipWeapon and UnequipWeapon do the work for a known slot, then save
 * the loadout and refresh the shop, except when stored weapons are being restored.
 */
#include "game/characters/player/PlayerManager.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/progression/equipment/PlayerStoreProfile.h"
#include "game/progression/equipment/StuffManager.h"
#include "game/progression/items/GameItemWeapon.h"
#include "game/progression/items/ItemsManager.h"
#include "game/progression/shop/ShopManager.h"

namespace Game {

namespace {

WeaponController& HeroWeapons() {
    return *PlayerManager::Instance()->DefaultWeaponController;
}

/// -1 when there is none.
int FreeSlotFor(const GameItemWeapon& weaponItem, WeaponController& holder) {
    return holder.WeaponSet.GetEmptySlotOfTypeInt(holder.GetTargetSlot(*weaponItem.Weapon));
}

}

bool StuffManager::HasFreeSlotFor(const GameItem& item) {
    const auto* weaponItem = dynamic_cast<const GameItemWeapon*>(&item);
    return weaponItem && FreeSlotFor(*weaponItem, *PlayerManager::Instance()->WeaponController) >= 0;
}

void StuffManager::EquipStoredWeapons() {
    // The loop walks a copy of the map, so equipping may touch the loadout without upsetting the
    // iteration. Passing true for equipOnly skips the toggle, the save and the shop refresh.
    for (const auto& [key, id] : OrderedMap(PlayerStoreProfile::CurrentLoadout().Weapons)) {
        EquipWeapon(ItemsManager::Instance()->GetItem(id).As<GameItemWeapon>(), Loadout::WeaponSlotFromKey(key), true);
    }
}

void StuffManager::ProceedWeapon(GameItemWeapon& weaponItem, bool equipOnly) {
    if (std::string key; AlredyEquiped(weaponItem, key)) {
        if (!equipOnly) UnequipWeapon(key);
    } else if (ShopManager::IsOpen()) {
        ShopManager::Instance()->OpenDialogPanel(weaponItem);
    } else if (HasFreeSlotFor(weaponItem)) {
        // The check above asked the manager's WeaponController, while the weapon goes to the
        // default one. The two may differ, so the index is tested again.
        const int slotIndex = FreeSlotFor(weaponItem, HeroWeapons());
        if (slotIndex >= 0) HeroWeapons().EquipWeapon(weaponItem, slotIndex, false);
    }
}

void StuffManager::EquipWeapon(Ref<GameItemWeapon> weaponItem, int slotIndex, bool equipOnly) {
    if (!weaponItem) return;
    if (std::string key; !equipOnly && AlredyEquiped(*weaponItem, key)) {
        UnequipWeapon(key);
        // A weapon in slot 1 that is sent to slot 1 just comes off, and UnequipWeapon has already
        // saved that. Sent to slot 2, it leaves 1 and carries on below.
        if (Loadout::WeaponSlotFromKey(key) == slotIndex) return;
    }
    HeroWeapons().EquipWeapon(*weaponItem, slotIndex, false);
    if (equipOnly) return;
    PlayerStoreProfile::SaveLoadout();
    ShopManager::Instance()->UpdateInfo();
}

void StuffManager::UnequipWeapon(const std::string& slotKey) {
    HeroWeapons().UnEquipWeapon(Loadout::WeaponSlotFromKey(slotKey));
    ShopManager::Instance()->UpdateInfo();
    PlayerStoreProfile::SaveLoadout();
}

bool StuffManager::WeaponSlotIsEmpty(int slotIndex) const {
    return HeroWeapons().WeaponSlotIsEmpty(slotIndex);
}

}
