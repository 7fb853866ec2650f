#pragma once

#include "game/Game.h"
#include "game/progression/items/SkinSlot.h"

namespace Game {

class GameItem;
class GameItemAbility;
class GameItemPowerUp;
class GameItemSkin;
class GameItemWeapon;
class StuffHelper;
struct Loadout;

/// Turns an owned item into its effect on the player, and keeps the loadout true.
class StuffManager : public Component {
public:
    /// The power-ups that are running. They enter and remove themselves.
    static inline PerRun<std::vector<Ref<GameItemPowerUp>>> ActivePowerUps;

    static Ref<StuffManager> Instance() { return Scenes::FindCached(instance); }

    /// Loads the stored loadout and applies it.
    void Init();
    void EquipAll();
    /// By kind. Without `equipOnly`, something that is equipped comes off.
    void EquipItem(Ref<GameItem> item, bool equipOnly);
    /// Whether a grant may equip the item without asking.
    bool CanEquipInstantly(const GameItem& item, bool onBuy) const;
    bool AlredyEquiped(const GameItem& item) const;
    /// `key` is where it stands in the loadout, or empty.
    bool AlredyEquiped(const GameItem& item, std::string& key) const;

    /// Without `equipOnly` the weapon leaves the slot that it is in, and stays out when that is the chosen one.
    void EquipWeapon(Ref<GameItemWeapon> weaponItem, int slotIndex, bool equipOnly);
    void UnequipWeapon(const std::string& slotKey);
    bool WeaponSlotIsEmpty(int slotIndex) const;

    /// `withoutUpdate` leaves the redrawing to the caller.
    void EquipSkin(GameItemSkin& skin, bool withoutUpdate = false);
    /// Leaves a skin that is not worn alone.
    void UnequipSkin(Ref<GameItemSkin> skin, bool withAbility, bool withoutUpdate = false);
    Ref<GameItem> ItemInSkinSlot(SkinSlot slot) const;
    int IDInSkinSlot(SkinSlot slot) const;
    bool SkinSlotIsEmpty(SkinSlot slot) const { return IDInSkinSlot(slot) == 0; }
    /// The skins of other main slots that wearing this one would take off.
    std::vector<Ref<GameItem>> GetSkinConflicts(const GameItem& item) const;

    void EquipAbility(GameItemAbility& abilityItem, int slotIndex);
    void UnequipAbility(GameItemAbility& abilityItem, bool withSkin);

    // These two dress any body in any loadout.
    static void UpdateAllAccesories(StuffHelper& customHelper, const Loadout& customLoadout);
    static void UpdateClothes(StuffHelper& customHelper, const Loadout& customLoadout);

protected:
    void OnDestroyed() override { ActivePowerUps->clear(); }

private:
    static bool HasFreeSlotFor(const GameItem& item);
    void EquipStoredWeapons();
    void ProceedWeapon(GameItemWeapon& weaponItem, bool equipOnly);
    void ProceedSkin(GameItemSkin& skin, bool equipOnly);
    void ProceedAbility(GameItemAbility& abilityItem);
    static void RedrawPlayer();

    static inline Ref<StuffManager> instance;
};

}
