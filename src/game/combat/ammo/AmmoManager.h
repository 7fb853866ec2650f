#pragma once

#include "game/Game.h"
#include "game/combat/weapons/AmmoTypes.h"

namespace Game {

class GameItemAmmo;
class JointAmmoContainer;

/// The player's reserve ammunition: one container for each type.
class AmmoManager : public Component {
public:
    static Ref<AmmoManager> Instance() { return Scenes::FindCached(instance); }

    /// Unless the type has one. It holds what the ledger has saved, or else one stack.
    void CreateContainer(GameItemAmmo& item);
    /// One more stack for that item's container, or a new container.
    void AddContainer(GameItemAmmo& item);
    Ref<JointAmmoContainer> GetContainer(AmmoTypes ammoType);
    /// One stack, saved at once.
    void AddAmmo(AmmoTypes ammoType);
    /// Reads the type's count from the ledger anew.
    void UpdateAmmo(AmmoTypes ammoType);

protected:
    void OnCreated() override { instance = this; }

private:
    void Init();

    static inline Ref<AmmoManager> instance;

    std::vector<Ref<JointAmmoContainer>> ammoContainers;
    bool inited = false;
};

}
