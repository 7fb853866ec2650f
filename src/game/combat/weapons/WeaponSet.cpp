/*
 * Looks up slots by number or by type. The searches share IndexWhere, whose -1 for no match fails
 * HasSlot and so becomes null in the methods that return a pointer. Those pointers lead into Slots
 * and go stale when the vector reallocates.
 */
#include "game/combat/weapons/WeaponSet.h"

#include "game/progression/shop/ShopManager.h"

namespace Game {
namespace {

int IndexWhere(const std::vector<WeaponSlot>& slots, auto matches) {
    const auto found = std::ranges::find_if(slots, matches);
    return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

}

bool WeaponSlot::Available() const {
    // The shop is asked just for a slot with an item to buy, so an always open slot needs no
    // ShopManager.
    return !BuyToUnlock || ShopManager::Instance()->BoughtAlredy(*BuyToUnlock);
}

TemplateOf<Weapon> WeaponSet::WeaponInSlot(int slotIndex) const {
    return HasSlot(slotIndex) ? Slots[slotIndex].WeaponPrefab : TemplateOf<Weapon>{};
}

int WeaponSet::FirstSlotOfType(WeaponSlotTypes type) const {
    return IndexWhere(Slots, [&](const WeaponSlot& slot) { return slot.WeaponSlotType == type; });
}

WeaponSlot* WeaponSet::GetFirstSlotOfType(WeaponSlotTypes type) {
    const int index = FirstSlotOfType(type);
    return HasSlot(index) ? &Slots[index] : nullptr;
}

WeaponSlot* WeaponSet::GetEmptySlotOfType(WeaponSlotTypes type) {
    // Neither Universal slots nor the purchase count here, unlike in GetEmptySlotOfTypeInt.
    const int index =
        IndexWhere(Slots, [&](const WeaponSlot& slot) { return slot.WeaponSlotType == type && !slot.WeaponPrefab; });
    return HasSlot(index) ? &Slots[index] : nullptr;
}

int WeaponSet::GetEmptySlotOfTypeInt(WeaponSlotTypes type) const {
    return IndexWhere(Slots, [&](const WeaponSlot& slot) {
        const bool fits = slot.WeaponSlotType == type || slot.WeaponSlotType == WeaponSlotTypes::Universal;
        return fits && slot.Available() && !slot.WeaponPrefab;
    });
}

}
