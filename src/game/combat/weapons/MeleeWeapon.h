#pragma once

#include "game/characters/motor/AttackState.h"
#include "game/combat/weapons/Weapon.h"

namespace Game {

class MeleeDamageTrigger;
class Player;

/// Picks a blow for the holder's animator to play, and arms that blow's trigger when the animator reports it.
class MeleeWeapon : public Weapon {
public:
    using MeleeWeaponType = Game::MeleeWeaponType;

    struct MeleeAnim {
        MeleeAttackState AnimationState{};
        Ref<MeleeDamageTrigger> DamageTrigger;
        float AnimationLength = 0;  ///< Seconds. The trigger is armed for all but the first fifth.
    };

    static constexpr float AlarmRange = 5;

    MeleeWeaponType MeleeType = MeleeWeaponType::Hand;
    std::vector<MeleeAnim> MeleeAnimations;

    void Init() override;
    void DeInit() override { DamageTriggerActivator(false); }
    void Attack(HitEntity&) override {}
    void Attack(HitEntity&, Vec3) override {}
    void Attack(HitEntity&, Ref<HitEntity>) override {}

    /// A random blow, or Idle while the weapon recovers.
    MeleeAttackState GetMeleeAttackState() const;
    /// The animator has begun this blow.
    void MeleeAttack(MeleeAttackState attackState);
    /// Takes over the player's attack speed if that has risen.
    void UpdateStats(const Player& wielder);
    void SetDamage(float newDamage) { Damage = newDamage; }

protected:
    void OnStarted() override;
    void OnDeactivated() override;

private:
    void InitUpgrades();
    void UpdateDelay(float attackSpeed);
    void DamageTriggerActivator(bool activate);
    void HitAlarm() const;
    static Routine Swing(MeleeAnim blow);

    Ref<Player> player;
    float meleeWeaponPlayerAttackSpeed = 1;
    float baseDelay = 0;  ///< 0 until the weapon has started.
    std::vector<float> animationsLength;
};

}
