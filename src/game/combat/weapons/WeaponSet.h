#pragma once

#include "game/Game.h"
#include "game/combat/weapons/WeaponKinds.h"

namespace Game {

class GameItem;
class Weapon;

struct WeaponSlot {
    WeaponSlotTypes WeaponSlotType = WeaponSlotTypes::None;
    TemplateOf<Weapon> WeaponPrefab{};  ///< None for an empty slot.
    Ref<Weapon> WeaponInstance{};       ///< Pooled.
    Ref<SceneObject> Placeholder{};     ///< The mount on the body.
    Ref<GameItem> BuyToUnlock{};        ///< None for a slot that is always open.

    bool Available() const;
};

/// A body's slots. The fists are the first slot of type None, and slot 1 is the melee slot.
struct WeaponSet {
    static constexpr int MeleeSlot = 1;

    std::vector<WeaponSlot> Slots;
    bool Locked = false;  ///< Nothing may be chosen, equipped or unequipped.

    bool HasSlot(int slotIndex) const { return slotIndex >= 0 && slotIndex < std::ssize(Slots); }
    /// None also for a slot that does not exist.
    TemplateOf<Weapon> WeaponInSlot(int slotIndex) const;
    bool SlotIsEmpty(int slotIndex) const { return !WeaponInSlot(slotIndex); }

    // These give -1 or null when there is no such slot.
    int FirstSlotOfType(WeaponSlotTypes type) const;
    WeaponSlot* GetFirstSlotOfType(WeaponSlotTypes type);
    WeaponSlot* GetEmptySlotOfType(WeaponSlotTypes type);
    /// The first open, empty slot that takes the type; a Universal one takes any.
    int GetEmptySlotOfTypeInt(WeaponSlotTypes type) const;
};

}
