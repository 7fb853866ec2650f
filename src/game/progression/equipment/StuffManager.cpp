/*
 * Decides by an item's kind what using it does. EquipItem hands weapons, skins and abilities to
 * steps of their own, and the rest to TakeEffect, which acts at once through the manager
 * concerned. Whether something is already equipped is read from the loadout for weapons and skins,
 * but from live state for power-ups, vehicles and abilities, so the two sources must not be
 * confused when a kind is added.
 */
#include "game/progression/equipment/StuffManager.h"

#include "game/characters/player/PlayerManager.h"
#include "game/characters/powers/PlayerAbilityManager.h"
#include "game/combat/ammo/AmmoManager.h"
#include "game/progression/counters/PlayerInfoManager.h"
#include "game/progression/equipment/PlayerStoreProfile.h"
#include "game/progression/items/GameItemAbility.h"
#include "game/progression/items/GameItemSkin.h"
#include "game/progression/items/GameItemSupplies.h"
#include "game/progression/items/GameItemVehicle.h"
#include "game/progression/items/GameItemWeapon.h"
#include "game/progression/powerups/GameItemPowerUp.h"
#include "game/progression/shop/ShopManager.h"
#include "game/vehicles/garage/GarageManager.h"
#include "game/world/respawners/ObjectRespawner.h"

namespace Game {

namespace {

/// None, after a warning, when the item's class does not match its kind.
template <class T>
Ref<T> Expect(Ref<GameItem> item, std::string_view kind) {
    // Type and class are set independently, so an item marked as a weapon may be of another class.
    // Callers test the result and then do nothing beyond the warning.
    const Ref<T> typed = item.As<T>();
    if (!typed) Log::Warning("Trying to proceed unknown item as {}.", kind);
    return typed;
}

void OpenPack(const GameItemPack& pack) {
    // Each entry is given separately, so an item listed twice is given twice.
    for (const Ref<GameItem>& packed : pack.PackedItems) ShopManager::Instance()->Give(*packed, false);
}

void PayOut(const GameItemBonus& bonus) {
    if (bonus.BonusType == BonusTypes::Money) PlayerInfoManager::AddMoney(bonus.BonusValue);
    // A VIP bonus names a level to reach, not levels to add, and cannot lower the current one: at
    // level 3, a bonus of 2 is ignored and a bonus of 5 sets 5.
    if (bonus.BonusType == BonusTypes::VIP && bonus.BonusValue > PlayerInfoManager::VipLevel()) {
        PlayerInfoManager::SetVipLevel(bonus.BonusValue);
    }
}

void Toggle(GameItemPowerUp& powerUp) {
    // Using a power-up that is already running switches it off.
    powerUp.isActive ? powerUp.Deactivate() : powerUp.Activate();
}

/// The kinds that take no slot of the loadout.
void TakeEffect(Ref<GameItem> item) {
    switch (item->Type) {
        case ItemsTypes::PatronContainer:
            if (const auto ammo = Expect<GameItemAmmo>(item, "ammo"))
                AmmoManager::Instance()->UpdateAmmo(ammo->AmmoType);
            break;
        case ItemsTypes::Vehicle:
            if (const auto vehicle = Expect<GameItemVehicle>(item, "vehicle"))
                GarageManager::Instance()->SetVehicle(*vehicle);
            break;
        case ItemsTypes::Pack:
            if (const auto pack = Expect<GameItemPack>(item, "ItemPack")) OpenPack(*pack);
            break;
        case ItemsTypes::Bonus:
            if (const auto bonus = Expect<GameItemBonus>(item, "bonus")) PayOut(*bonus);
            break;
        case ItemsTypes::PowerUp:
            if (const auto powerUp = Expect<GameItemPowerUp>(item, "PowerUp")) Toggle(*powerUp);
            break;
        case ItemsTypes::HealthKit: Expect<GameItemHealth>(item, "health"); break;
        case ItemsTypes::BodyArmor: Expect<GameItemBodyArmor>(item, "body armor"); break;
        default: Log::Error("Unknown item type");
    }
}

}

void StuffManager::Init() {
    instance = this;
    // Has to come before EquipAll, which works from the loadout in memory.
    PlayerStoreProfile::LoadLoadout();
    EquipAll();
}

void StuffManager::EquipAll() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    // Without a player to dress, the loadout stays loaded and nothing is put on.
    if (!players || !players->DefaultStuffHelper) return;
    EquipStoredWeapons();
    // Only drawn: putting the skins on again would displace what the player has since put over their parts.
    RedrawPlayer();
}

// A null item is ignored. The equipOnly flag matters to weapons and skins alone; the other kinds
// are handled the same either way.
void StuffManager::EquipItem(Ref<GameItem> item, bool equipOnly) {
    if (!item) return;
    switch (item->Type) {
        case ItemsTypes::Weapon:
            if (const auto weapon = Expect<GameItemWeapon>(item, "weapon")) ProceedWeapon(*weapon, equipOnly);
            break;
        case ItemsTypes::Clothes:
        case ItemsTypes::Accessory:
            if (const auto skin = Expect<GameItemSkin>(item, "skin")) ProceedSkin(*skin, equipOnly);
            break;
        case ItemsTypes::Ability:
            if (const auto ability = Expect<GameItemAbility>(item, "ability")) ProceedAbility(*ability);
            break;
        // Saves even when TakeEffect only logged a mismatch or an unknown type. The branches above
        // do not pass through this save.
        default: TakeEffect(item); PlayerStoreProfile::SaveLoadout();
    }
}

bool StuffManager::CanEquipInstantly(const GameItem& item, bool onBuy) const {
    // A weapon just bought always qualifies, while one already owned needs a free slot. Clothes,
    // accessories and vehicles qualify in both cases, and the remaining kinds in neither.
    if (item.Type == ItemsTypes::Weapon) return onBuy || HasFreeSlotFor(item);
    return item.Type == ItemsTypes::Clothes || item.Type == ItemsTypes::Accessory || item.Type == ItemsTypes::Vehicle;
}

bool StuffManager::AlredyEquiped(const GameItem& item) const {
    std::string key;
    return AlredyEquiped(item, key);
}

// The key is filled only for a match in the loadout: a weapon stored under "WeaponSlot1" returns
// true with that key. Power-ups, vehicles and abilities return true with an empty key, so callers
// must go by the result and not by the key.
bool StuffManager::AlredyEquiped(const GameItem& item, std::string& key) const {
    key.clear();
    if (const auto* powerUp = dynamic_cast<const GameItemPowerUp*>(&item)) return powerUp->isActive;
    if (const auto* vehicle = dynamic_cast<const GameItemVehicle*>(&item)) {
        // Compares prefabs rather than IDs, so two vehicle items sharing a prefab would both count
        // as equipped.
        return vehicle->VehiclePrefab == GarageManager::Instance()->MainRespawner->ObjectPrefab;
    }
    if (const auto* ability = dynamic_cast<const GameItemAbility*>(&item)) {
        return PlayerAbilityManager::IsAbilityAdded(*ability);
    }

    const Loadout& loadout = PlayerStoreProfile::CurrentLoadout();
    for (const auto* slots : {&loadout.Weapons, &loadout.Skin}) {
        for (const auto& [slotKey, id] : *slots) {
            // Empty slots hold 0, so an item needs a non-zero ID, or it would match the first
            // empty slot.
            if (id != item.ID) continue;
            key = slotKey;
            return true;
        }
    }
    return false;
}

void StuffManager::ProceedAbility(GameItemAbility& abilityItem) {
    // An equipped ability comes off together with its skins. One that is not equipped cannot go on
    // directly, because EquipAbility needs a slot index that is not known here.
    if (AlredyEquiped(abilityItem))
        UnequipAbility(abilityItem, true);
    else
        ShopManager::Instance()->OpenDialogPanel(abilityItem);
}

void StuffManager::EquipAbility(GameItemAbility& abilityItem, int slotIndex) {
    PlayerAbilityManager::AddAbility(abilityItem, slotIndex);
    for (const Ref<GameItemSkin>& skin : abilityItem.RelatedSkins) EquipSkin(*skin);
}

void StuffManager::UnequipAbility(GameItemAbility& abilityItem, bool withSkin) {
    PlayerAbilityManager::RemoveAbility(abilityItem);
    // Without withSkin the related skins stay on the player.
    if (!withSkin) return;
    for (const Ref<GameItemSkin>& skin : abilityItem.RelatedSkins) {
        // Asked for each skin after the ability has been removed, so some may come off while
        // others stay on.
        if (PlayerAbilityManager::SkinCanBeRemoved(*skin, abilityItem)) UnequipSkin(skin, false);
    }
}

}
