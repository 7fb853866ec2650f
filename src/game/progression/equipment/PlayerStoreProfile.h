#pragma once

#include "game/Game.h"
#include "game/progression/equipment/Loadout.h"

namespace Game {

/// Holds the loadout in use, and stores it whole.
class PlayerStoreProfile : public Component {
public:
    static constexpr std::string_view loadoutSavingKey = "Loadout";

    /// Throws when none has registered.
    static Ref<PlayerStoreProfile> Instance() { return instance.OrFail("PlayerStoreProfile is not initialized"); }

    static Loadout& CurrentLoadout() { return *currentLoadout; }
    static void LoadLoadout();
    static void SaveLoadout();
    static void ClearLoadout();

    /// Whether a profile of the older layout owned that weapon.
    bool GetOldWeapon(std::string_view weaponName) const;

protected:
    void OnCreated() override { instance = this; }

private:
    static inline Ref<PlayerStoreProfile> instance;
    static inline PerRun<Loadout> currentLoadout;
};

}
