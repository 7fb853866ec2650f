#pragma once

#include "game/progression/items/GameItem.h"

namespace Game {

class Weapon;

class GameItemWeapon : public GameItem {
public:
    static constexpr float DamageLimit = 300;

    // Over all weapons of the catalogue. The shop scales its bars by them.
    static inline PerRun<float> maxDamage;
    static inline PerRun<float> minAttackDelay;

    TemplateOf<Game::Weapon> Weapon;

    void Init() override;
    bool SameParametrWithOther(const ItemParameters& parameters) const override {
        return BeginsWith(parameters, Template(Weapon));
    }
};

/// One stack of rounds. The ledger's amount of it is the player's reserve.
class GameItemAmmo : public GameItem {
public:
    AmmoTypes AmmoType = AmmoTypes::None;

    void Init() override;
    bool SameParametrWithOther(const ItemParameters& parameters) const override {
        return BeginsWith(parameters, AmmoType);
    }
};

}
