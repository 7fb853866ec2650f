/*
 * Decides which weapon the controller holds, either from equipment slots or from a plain list.
 * Equipping and unequipping both pass BeginSlotChange, which refuses locked or missing slots, then
 * swap the slot's pooled instance and record the item in the loadout. Choosing a slot or a list
 * entry puts the old weapon away and sets up the new one. Slot instances belong to the pool and go
 * back to it when the slot changes.
 */
#include "engine/ui/Image.h"
#include "game/combat/weapons/MeleeWeapon.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/core/pool/PoolManager.h"
#include "game/progression/equipment/PlayerStoreProfile.h"
#include "game/progression/items/GameItemWeapon.h"

namespace Game {
namespace {

int StoredItemOf(int slotIndex) {
    const auto& weapons = PlayerStoreProfile::CurrentLoadout().Weapons;
    const auto entry = weapons.find(Loadout::KeyFromWeaponSlot(slotIndex));
    // A slot without an entry reads as 0, the same value that UnEquipWeapon stores for an emptied
    // one.
    return entry == weapons.end() ? 0 : entry->second;
}

void StoreItem(int slotIndex, int itemId) {
    PlayerStoreProfile::CurrentLoadout().Weapons[Loadout::KeyFromWeaponSlot(slotIndex)] = itemId;
    PlayerStoreProfile::SaveLoadout();
}

}

void WeaponController::ChooseSlot(int slotIndex) {
    if (WeaponSet.Locked) return;
    MakeCurrent(WeaponSet.Slots.at(slotIndex).WeaponInstance);
    currentSlotIndex = slotIndex;
}

void WeaponController::ActivateFists() {
    if (!WeaponSet.Locked) {
        const WeaponSlot* fists = WeaponSet.GetFirstSlotOfType(WeaponSlotTypes::None);
        // Without a slot for fists the current weapon is still put away, and nothing is held.
        MakeCurrent(fists ? fists->WeaponInstance : nullptr);
    } else if (currentWeapon && WeaponImage && WeaponImage->Sprite != currentWeapon->image) {
        // A locked set keeps its weapon. If the HUD shows another picture, the setup runs again to
        // restore the picture, handlers and label.
        InitWeapon();
    }
}

WeaponSlotTypes WeaponController::GetTargetSlot(const Weapon& weapon) {
    switch (weapon.Type) {
        case WeaponTypes::None: return WeaponSlotTypes::None;
        case WeaponTypes::Melee: return WeaponSlotTypes::Melee;
        case WeaponTypes::Pistol:
        case WeaponTypes::SMG: return WeaponSlotTypes::Additional;
        case WeaponTypes::Rifle:
        case WeaponTypes::Shotgun: return WeaponSlotTypes::Main;
        case WeaponTypes::Heavy: return WeaponSlotTypes::Heavy;
    }
    // Each enumerator returns above, so only a value outside the enum gets here.
    return WeaponSlotTypes::Universal;
}

int WeaponController::EquipWeapon(const GameItemWeapon& weaponItem, int slotIndex, bool temporary) {
    if (!BeginSlotChange(slotIndex)) return -1;

    // Read before StoreItem overwrites the entry, since the caller is given the item that was
    // replaced.
    const int previousItem = StoredItemOf(slotIndex);
    WeaponSlot& slot = WeaponSet.Slots[slotIndex];
    slot.WeaponPrefab = weaponItem.Weapon;
    UpdateWeaponSlotPlaceholder(slotIndex);
    // Set in both cases, because an instance from the pool may still carry the setting of its last
    // use.
    if (const auto gun = slot.WeaponInstance.As<RangedWeapon>()) gun->IsFiniteAmmo = !temporary;
    // A new melee instance needs the player's stats, which UpdatePlayerStats hands to the weapon
    // in the melee slot.
    if (slot.WeaponInstance.Is<MeleeWeapon>()) UpdatePlayerStats();
    if (!temporary) StoreItem(slotIndex, weaponItem.ID);
    return previousItem;
}

void WeaponController::UnEquipWeapon(int slotIndex) {
    if (!BeginSlotChange(slotIndex)) return;

    WeaponSet.Slots[slotIndex].WeaponPrefab = nullptr;
    UpdateWeaponSlotPlaceholder(slotIndex);
    StoreItem(slotIndex, 0);
}

bool WeaponController::BeginSlotChange(int slotIndex) {
    if (WeaponSet.Locked || !WeaponSet.HasSlot(slotIndex)) return false;
    // The instance in this slot may be in hand and is about to return to the pool. Changing to the
    // fists first unloads it and removes its handlers.
    if (slotIndex == currentSlotIndex) ActivateFists();
    return true;
}

void WeaponController::UpdateWeaponSlotPlaceholder(int slotIndex) {
    WeaponSlot& slot = WeaponSet.Slots[slotIndex];
    PoolManager& pool = *PoolManager::Instance();
    // The exchange clears the slot before the instance is handed back, so an emptied slot keeps no
    // reference to a pooled object.
    if (const Ref<Component> old = std::exchange(slot.WeaponInstance, nullptr)) pool.ReturnToPool(old);
    if (!slot.WeaponPrefab) return;

    slot.WeaponInstance = pool.GetFromPool(slot.WeaponPrefab);
    SceneObject& object = slot.WeaponInstance->Object();
    object.SetParent(slot.Placeholder);
    object.SetLocalPose({});
    // Stays hidden until InitWeapon makes it current.
    object.SetActive(false);
}

void WeaponController::SwitchWeapon(bool right) {
    if (Weapons.size() > 1) InitWeapon(currentWeaponIndex + (right ? 1 : -1));
}

void WeaponController::InitWeapon(int index) {
    // Must come before GetWeapon, which overwrites currentWeapon and would leave the old weapon
    // visible and connected.
    DeInitWeapon(currentWeapon);
    GetWeapon(index);
    InitWeapon();
}

void WeaponController::GetWeapon(int index) {
    if (Weapons.empty()) return;
    // Wraps around at both ends: with three weapons, index 3 becomes 0 and -1 becomes 2, so
    // SwitchWeapon can step without checking.
    currentWeaponIndex = Modulo(index, static_cast<int>(Weapons.size()));
    currentWeapon = Weapons[currentWeaponIndex];
}

void WeaponController::GetWeapon(std::string_view name) {
    const auto named = std::ranges::find_if(
        Weapons, [&](const Ref<Weapon>& weapon) { return weapon && weapon->Object().Name == name; });
    // An unknown name selects the first weapon.
    GetWeapon(named == Weapons.end() ? 0 : static_cast<int>(named - Weapons.begin()));
}

bool WeaponController::ActivateWeaponByType(WeaponArchetype archetype) {
    if (Weapons.size() <= 1) return false;

    const auto usable = std::ranges::find_if(Weapons, [&](const Ref<Weapon>& weapon) {
        if (weapon->Archetype != archetype) return false;
        // Guns without ammunition are passed over, so a later one that has some can be chosen.
        // Reserve bullets count as well as loaded ones.
        return archetype != WeaponArchetype::Ranged || weapon.As<RangedWeapon>()->AmmoCount() > 0;
    });
    if (usable == Weapons.end()) return false;
    InitWeapon(static_cast<int>(usable - Weapons.begin()));
    return true;
}

void WeaponController::AddWeaponInList(Weapon& weapon) {
    // A weapon already listed is not added again, or switching would stop at it twice.
    if (!std::ranges::count(Weapons, Ref(weapon))) Weapons.push_back(weapon);
}

void WeaponController::RemoveWeaponFromList(Weapon& weapon) {
    if (!std::ranges::count(Weapons, Ref(weapon))) return;
    ActivateWeaponByType(WeaponArchetype::Melee);
    std::erase(Weapons, Ref(weapon));
}

}
