/*
 * Keeps the equipped IDs under text keys and translates between those keys and slots. Weapon keys
 * are built from a prefix and a number, whereas skin keys come from a fixed table, since they
 * follow no rule. Both sets of keys are saved with the maps, so changing one cuts existing
 * loadouts off from that slot.
 */
#include "game/progression/equipment/Loadout.h"

#include "game/core/codec/Archive.h"

#include <algorithm>
#include <charconv>

namespace Game {

namespace {

// Key and slot names differ in places, as with UpperLegsID for Thighs, so neither can be worked
// out from the other.
struct SkinKey {
    std::string_view Key;
    SkinSlot Slot;
};

/// In the order of every pass over a loadout.
constexpr SkinKey SkinKeys[] = {
    {"HeadID", SkinSlot::Head},
    {"FaceID", SkinSlot::Face},
    {"BodyID", SkinSlot::Body},
    {"ArmsID", SkinSlot::Arms},
    {"ForearmsID", SkinSlot::Forearms},
    {"HandsID", SkinSlot::Hands},
    {"UpperLegsID", SkinSlot::Thighs},
    {"LowerLegsID", SkinSlot::Shins},
    {"FootsID", SkinSlot::Foots},
    {"HatID", SkinSlot::Hat},
    {"GlassID", SkinSlot::Glass},
    {"MaskID", SkinSlot::Mask},
    {"LeftBraceletID", SkinSlot::LeftBracelet},
    {"RightBraceletID", SkinSlot::RightBracelet},
    {"LeftHuckleID", SkinSlot::LeftHuckle},
    {"RightHuckleID", SkinSlot::RightHuckle},
    {"LeftPalmID", SkinSlot::LeftPalm},
    {"RightPalmID", SkinSlot::RightPalm},
    {"LeftToeID", SkinSlot::LeftToe},
    {"RightToeID", SkinSlot::RightToe},
    {"ExternalBodyID", SkinSlot::ExternalBody},
    {"ExternalForearmsID", SkinSlot::ExternalForearms},
    {"ExternalFootsID", SkinSlot::ExternalFoots},
};

}

Loadout::Loadout() {
    for (const SkinKey& entry : SkinKeys) Skin[std::string(entry.Key)] = 0;
}

int Loadout::SkinIn(SkinSlot slot) const {
    const auto found = Skin.find(KeyFromSkinSlot(slot));
    // A missing key reads as an empty slot, and the lookup adds no entry.
    return found == Skin.end() ? 0 : found->second;
}

// Empty slots are included as 0, so a new loadout gives 23 zeros, one for each skin key.
std::vector<int> Loadout::AllValues() const {
    std::vector<int> values;
    for (const auto& [key, id] : Skin) values.push_back(id);
    for (const auto& [key, id] : Weapons) values.push_back(id);
    return values;
}

std::string Loadout::KeyFromWeaponSlot(int slotIndex) {
    return std::string(WeaponsKeyPrefix) + std::to_string(slotIndex);
}

int Loadout::WeaponSlotFromKey(std::string_view key) {
    constexpr int fromBase = 10;
    int slotIndex = -1;
    if (key.starts_with(WeaponsKeyPrefix)) {
        // When no digits follow the prefix, from_chars leaves slotIndex at -1. "WeaponSlot3" gives
        // 3, while "WeaponSlot" and "HatID" both give -1.
        std::from_chars(key.data() + WeaponsKeyPrefix.size(), key.data() + key.size(), slotIndex, fromBase);
    }
    return slotIndex;
}

std::string Loadout::KeyFromSkinSlot(SkinSlot slot) {
    // The slot must have an entry in SkinKeys, because the search result is used without a test.
    return std::string(std::ranges::find(SkinKeys, slot, &SkinKey::Slot)->Key);
}

std::optional<SkinSlot> Loadout::SkinSlotFromKey(std::string_view key) {
    const auto found = std::ranges::find(SkinKeys, key, &SkinKey::Key);
    if (found == std::end(SkinKeys)) return std::nullopt;
    return found->Slot;
}

void Loadout::Describe(Archive& archive) {
    // These names are part of the saved form, spelling included.
    archive.Member("Weapons", Weapons);
    archive.Member("Skin", Skin);
    archive.Member("ActiveSuperpowers", ActiveSuperpowers);
    archive.Member("PasiveSuperpowers", PasiveSuperpowers);
}

}
