#pragma once

#include "game/Game.h"
#include "game/characters/damage/Defence.h"
#include "game/characters/factions/Faction.h"
#include "game/progression/items/WeaponNameList.h"
#include "game/progression/stats/CharacterStat.h"

namespace Engine {
class Collider;
}

namespace Game {

/// Anything that can be hurt. It holds the one damage rule and the one death path, which subclasses extend.
class HitEntity : public Component {
public:
    using ApplyDamage = Event<float, Ref<HitEntity>>;
    using AliveStateChagedEvent = Event<>;
    using HealthChagedEvent = Event<Ref<HitEntity>>;

    Game::Faction Faction = Game::Faction::NoneFaction;
    Ref<Collider> MainCollider;
    HitEffectType HitEffect = HitEffectType::Blood;
    bool Immortal = false;  ///< Hits are recorded and shown, and change nothing.

    Vec3 LastHitVector{};
    float LastDamage = 0;  ///< After defence.
    Ref<HitEntity> LastHitOwner;
    DamageType LastDamageType = DamageType::Instant;

    bool IsInWater = false;
    CharacterStat Health{"Health"};
    bool Dead = false;
    WeaponNameList KilledByAbillity = WeaponNameList::None;  ///< What the kill combo credits in place of the weapon.
    Game::Defence Defence;
    float ExperienceForAKill = 100;
    Vec3 NpcShootVectorOffset{};  ///< Where to aim, along the entity's own axes.
    bool IsDebug = false;

    HealthChagedEvent OnHitEvent;     ///< With the hit's owner, before any death.
    ApplyDamage DamageEvent;          ///< With the damage taken and its owner, after any death.
    AliveStateChagedEvent DiedEvent;  ///< Loses its subscribers at every `Initialization`.
    AliveStateChagedEvent ResurrectedEvent;

    bool IsDead() const { return Dead; }
    bool DeadByDamage(float damage) const { return damage >= Health.Current; }
    /// `NpcShootVectorOffset` in world space: shooters aim at the position plus this.
    Vec3 NPCShootVectorOffset() const { return Object().TransformDirection(NpcShootVectorOffset); }
    void DiedEventClear() { DiedEvent.Clear(); }

    /// Makes the entity alive for its next use.
    virtual void Initialization(bool setUpHealth = true);
    virtual void Drowning(float /*waterHeight*/, float /*drowningDamageCounter*/) {}
    virtual void Resurrect();
    /// Kills through the damage rule, past armour and health kits.
    virtual void Die();
    virtual void Die(Ref<HitEntity> lastHitOwner);
    /// `defenceReduction` is taken off the entity's defence against that type.
    virtual void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                       float defenceReduction = 0);
    virtual void SpecifficEffect(Vec3 hitPos);
    /// Heals the living. Always false.
    virtual bool OnHealthPickUp(float hp);
    virtual void OnDieEventCaller() { OnDie(); }
    /// Does its work once per life.
    virtual void OnDie();

protected:
    void OnCreated() override;

private:
    void HitFatally(Ref<HitEntity> owner);
    void Suffer(DamageType damageType, Ref<HitEntity> owner, float damage);
    void ComeAlive();
};

}
