#pragma once

#include "content/weapons/Weapons.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "support/HeroPlayTest.h"

/// The hero on the open lawn.
class CombatPlay : public HeroPlayTest {
protected:
    void SetUp() override;

    static Game::WeaponController& Holder() { return *Game::PlayerManager::Instance()->WeaponController; }
    static Game::RangedWeapon& Gun() { return *Holder().CurrentWeapon().As<Game::RangedWeapon>(); }

    /// Puts the weapon into its slot and into the hero's hand.
    void Wield(Game::WeaponNameList name);
};
