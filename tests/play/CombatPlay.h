#pragma once

#include "content/city/CityPlaces.h"
#include "content/weapons/Weapons.h"
#include "game/combat/aiming/TargetManager.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/core/pool/PoolManager.h"
#include "support/HeroPlayTest.h"

namespace Game {
class GameItemWeapon;
class HumanoidStatusNPC;
}

/// The hero on the open lawn, with a level view and no offers of help to interrupt him.
class CombatPlay : public HeroPlayTest {
protected:
    using Vec3 = Engine::Vec3;

    void SetUp() override;

    static Game::WeaponController& Holder() { return *Game::PlayerManager::Instance()->WeaponController; }
    static Game::RangedWeapon& Gun() { return *Holder().CurrentWeapon().As<Game::RangedWeapon>(); }
    static Game::TargetManager& Aiming() { return *Game::TargetManager::Instance(); }
    static Game::PoolManager& Pool() { return *Game::PoolManager::Instance(); }
    static int InUse(const Engine::Template& kind) {
        return Pool().GetConfig(kind) ? Pool().GetConfig(kind)->ItemsInUse : 0;
    }
    static float Lost(const Game::HitEntity& entity) { return entity.Health.Max - entity.Health.Current; }
    /// (right, up, ahead) of where the hero began.
    static Vec3 OnLawn(Vec3 offset) { return Content::City::At(Content::Landmark::Lawn).Offset(offset); }
    /// On the ground under the crosshair's line.
    static Vec3 InSights(float distance);

    static Game::GameItemWeapon& ItemOf(Game::WeaponNameList name);
    /// Puts the weapon into its slot and into the hero's hand.
    void Wield(Game::WeaponNameList name);
    /// Holds the fire button until the weapon has attacked that often.
    void Attack(int times = 1);
    void ExpectNoPoolRanDry() const;

    /// A figure of a man's size that stands still and only counts its wounds.
    static Game::HitEntity& AddDummy(Vec3 position, Game::Faction faction = Game::Faction::Civilian);
    /// One more victim of the weapon in hand.
    static void Kill() { AddDummy(OnLawn({0, 0, 9})).Die(Hero()); }
    static Engine::SceneObject& AddWall(Vec3 position);
    /// A civilian who stays where he is until he is provoked.
    Game::HumanoidStatusNPC& AddPerson(Vec3 position);
};
