#pragma once

#include "game/Game.h"

namespace Game {

class GameItemAmmo;
class Player;

/// The reserve that all the player's weapons of one ammunition type share. It is saved as the ledger's amount of its
/// item.
class JointAmmoContainer : public Component {
public:
    Ref<Game::GameItemAmmo> GameItemAmmo;

    virtual int GetAmmoCount() const { return ammoCount; }
    void SetAmmoCount(int count) { ammoCount = count; }
    void AddStack();
    void SaveAmmo() const;
    void UpdateAmmo();

private:
    int ammoCount = 0;
};

/// A reserve that is the player's stamina.
class EnergyAmmoContainer : public JointAmmoContainer {
public:
    bool IsPlayer = false;  ///< Off, it is an ordinary container.

    int GetAmmoCount() const override;

protected:
    void OnCreated() override;

private:
    Ref<Player> player;
};

}
