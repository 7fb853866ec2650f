#pragma once

#include <array>

#include "game/Game.h"

namespace Game {

class GameItemAbility;
class GameItemSkin;

/// The player's equipped powers. A power works while it is in a slot; the slots are stored in the loadout.
class PlayerAbilityManager {
public:
    using Slot = Ref<GameItemAbility>;

    static inline std::array<Slot, 3> ActiveAbilities;
    static inline std::array<Slot, 5> PasiveAbilities;

    /// Into that slot of its kind, in place of what was there.
    static void AddAbility(GameItemAbility& ability, int slotNumber);
    static void RemoveAbility(GameItemAbility& ability);
    static bool IsAbilityAdded(const GameItemAbility& ability) { return GetSlotIndex(ability) >= 0; }
    /// -1 when it is in none.
    static int GetSlotIndex(const GameItemAbility& ability);
    /// False while an equipped power other than `ability` also comes with that skin.
    static bool SkinCanBeRemoved(const GameItemSkin& skin, const GameItemAbility& ability);

    /// Fills the slots from the loadout, without switching anything on.
    static void LoadAbilities();
    static void EnableEbilities();
    static void SaveAbilities();
};

}
