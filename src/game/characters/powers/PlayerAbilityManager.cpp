/*
 * Manages which powers sit in the active and passive slots and keeps the loadout in step. Adding
 * or removing a power switches it on or off and saves at once, whereas LoadAbilities only fills
 * the slots, and EnableEbilities must follow for the powers to work. The slot arrays are static,
 * so there is one set for the whole program.
 */
#include "game/characters/powers/PlayerAbilityManager.h"

#include <algorithm>

#include "game/progression/equipment/PlayerStoreProfile.h"
#include "game/progression/items/GameItemAbility.h"
#include "game/progression/items/GameItemSkin.h"
#include "game/progression/items/ItemsManager.h"

namespace Game {
namespace {

using Slot = PlayerAbilityManager::Slot;

std::span<Slot> SlotsFor(const GameItemAbility& ability) {
    if (ability.IsActive) return PlayerAbilityManager::ActiveAbilities;
    return PlayerAbilityManager::PasiveAbilities;
}

/// The active ones first.
std::vector<Slot> Equipped() {
    // A copy, so the slots may change while a caller walks through the list.
    std::vector<Slot> abilities;
    const auto isFilled = [](const Slot& slot) { return static_cast<bool>(slot); };
    std::ranges::copy_if(PlayerAbilityManager::ActiveAbilities, std::back_inserter(abilities), isFilled);
    std::ranges::copy_if(PlayerAbilityManager::PasiveAbilities, std::back_inserter(abilities), isFilled);
    return abilities;
}

}

void PlayerAbilityManager::AddAbility(GameItemAbility& ability, int slotNumber) {
    const std::span<Slot> slots = SlotsFor(ability);
    // Checked before anything changes: 0 to 2 for an active power, 0 to 4 for a passive one.
    if (slotNumber < 0 || slotNumber >= std::ssize(slots)) Fail("No such ability slot");
    // The old power goes off before the new one comes on, so a power put again into its own slot
    // ends up enabled.
    if (const Slot replaced = std::exchange(slots[slotNumber], ability)) replaced->Disable();
    ability.Enable();
    SaveAbilities();
}

void PlayerAbilityManager::RemoveAbility(GameItemAbility& ability) {
    if (const int index = GetSlotIndex(ability); index >= 0) {
        SlotsFor(ability)[index] = nullptr;
        ability.Disable();
    }
    SaveAbilities();
}

int PlayerAbilityManager::GetSlotIndex(const GameItemAbility& ability) {
    const std::span<Slot> slots = SlotsFor(ability);
    // Matched by ID, so another object for the same item counts too.
    const auto found = std::ranges::find_if(slots, [&](const Slot& slot) { return slot && slot->ID == ability.ID; });
    return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

bool PlayerAbilityManager::SkinCanBeRemoved(const GameItemSkin& skin, const GameItemAbility& ability) {
    const auto isThatSkin = [&](const Ref<GameItemSkin>& related) { return related == &skin; };
    return std::ranges::none_of(Equipped(), [&](const Slot& other) {
        return other != &ability && std::ranges::any_of(other->RelatedSkins, isThatSkin);
    });
}

void PlayerAbilityManager::LoadAbilities() {
    const auto abilityOf = [](int id) { return ItemsManager::Instance()->GetItem(id).As<GameItemAbility>(); };
    const Loadout& loadout = PlayerStoreProfile::CurrentLoadout();
    // Runs over the loadout's lists, so these must not be longer than the slot arrays.
    std::ranges::transform(loadout.ActiveSuperpowers, ActiveAbilities.begin(), abilityOf);
    std::ranges::transform(loadout.PasiveSuperpowers, PasiveAbilities.begin(), abilityOf);
}

void PlayerAbilityManager::EnableEbilities() {
    for (const Slot& ability : Equipped()) ability->Enable();
}

void PlayerAbilityManager::SaveAbilities() {
    // 0 marks an empty slot and keeps the places: IDs 4, none, 9 are stored as 4, 0, 9.
    const auto idOf = [](const Slot& slot) { return slot ? slot->ID : 0; };
    Loadout& loadout = PlayerStoreProfile::CurrentLoadout();
    std::ranges::transform(ActiveAbilities, loadout.ActiveSuperpowers.begin(), idOf);
    std::ranges::transform(PasiveAbilities, loadout.PasiveSuperpowers.begin(), idOf);
    PlayerStoreProfile::SaveLoadout();
}

}
