#pragma once

#include "engine/base/OrderedMap.h"
#include "game/progression/items/SkinSlot.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

class Archive;

/// What is equipped, as catalogue IDs with 0 for nothing. Stored whole.
struct Loadout {
    static constexpr std::string_view StoredType = "Game.Shop.Loadout";
    static constexpr bool TakesId = true;
    static constexpr std::string_view WeaponsKeyPrefix = "WeaponSlot";

    /// No weapon keys, and every skin slot empty.
    Loadout();

    Engine::OrderedMap<std::string, int> Weapons;  ///< A key appears when its slot is first equipped or emptied.
    Engine::OrderedMap<std::string, int> Skin;
    std::array<int, 3> ActiveSuperpowers{};
    std::array<int, 5> PasiveSuperpowers{};

    int& SkinIn(SkinSlot slot) { return Skin[KeyFromSkinSlot(slot)]; }
    int SkinIn(SkinSlot slot) const;
    /// The skin IDs, then the weapon IDs.
    std::vector<int> AllValues() const;

    static std::string KeyFromWeaponSlot(int slotIndex);
    /// -1 for a key that names no weapon slot.
    static int WeaponSlotFromKey(std::string_view key);
    static std::string KeyFromSkinSlot(SkinSlot slot);
    static std::optional<SkinSlot> SkinSlotFromKey(std::string_view key);

    void Describe(Archive& archive);
};

}
