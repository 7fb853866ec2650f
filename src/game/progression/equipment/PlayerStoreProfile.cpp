/*
 * Moves the whole loadout between memory and the profile under a single key, starting with an
 * empty one when nothing is stored.
 */
#include "game/progression/equipment/PlayerStoreProfile.h"

#include "game/core/profile/BaseProfile.h"

namespace Game {

void PlayerStoreProfile::LoadLoadout() {
    const std::optional<Loadout> stored = BaseProfile::ResolveValueWitoutDefault<Loadout>(loadoutSavingKey);
    if (!stored) Log::Warning("Cant find saved loadout. Creating new one.");
    currentLoadout = stored.value_or(Loadout{});
}

void PlayerStoreProfile::SaveLoadout() {
    BaseProfile::StoreValue(*currentLoadout, loadoutSavingKey);
}
// Erases the stored copy alone. The loadout in memory stays in use until LoadLoadout, and a
// SaveLoadout before then writes it back.
void PlayerStoreProfile::ClearLoadout() {
    BaseProfile::ClearValue(loadoutSavingKey);
}

bool PlayerStoreProfile::GetOldWeapon(std::string_view weaponName) const {
    return BaseProfile::ResolveValue(weaponName, false);
}

}
