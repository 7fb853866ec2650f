/*
 * Times the blows of a melee weapon and scales them by the player's attack speed.
 * GetMeleeAttackState offers a blow, and once its animation has begun, MeleeAttack starts the
 * cooldown and a swing routine that arms the blow's trigger and disarms it again. The triggers
 * take their owner from the weapon, so they are set up anew at each Init and DeInit.
 */
#include "game/combat/weapons/MeleeWeapon.h"

#include "game/characters/damage/EntityManager.h"
#include "game/characters/player/Player.h"
#include "game/combat/weapons/MeleeDamageTrigger.h"

namespace Game {
namespace {

constexpr float WindUpShare = 1 / 5.f;

float AttackSpeedOf(const Player& player) {
    return player.stats.GetPlayerStat(StatsList::MeleeWeaponAttackSpeed);
}

}

void MeleeWeapon::OnStarted() {
    Archetype = WeaponArchetype::Melee;
    Weapon::OnStarted();
    player = WeaponOwner.As<Player>();
    InitUpgrades();
}

void MeleeWeapon::InitUpgrades() {
    // The unscaled delay and lengths are kept because UpdateDelay divides these each time: a delay
    // of 1 s at speed 2 is 0.5 s however often it is applied, where dividing the current value
    // would compound.
    baseDelay = AttackDelay;
    for (const MeleeAnim& blow : MeleeAnimations) {
        animationsLength.push_back(blow.AnimationLength);
        blow.DamageTrigger->Init(*this);
    }
    if (player) UpdateDelay(AttackSpeedOf(*player));
}

void MeleeWeapon::UpdateStats(const Player& wielder) {
    const float speed = AttackSpeedOf(wielder);
    if (speed > meleeWeaponPlayerAttackSpeed) UpdateDelay(speed);
}

void MeleeWeapon::UpdateDelay(float attackSpeed) {
    meleeWeaponPlayerAttackSpeed = attackSpeed;
    if (baseDelay == 0) return;

    AttackDelay = baseDelay / attackSpeed;
    for (std::size_t i = 0; i < animationsLength.size(); ++i) {
        MeleeAnimations[i].AnimationLength = animationsLength[i] / attackSpeed;
    }
}

void MeleeWeapon::Init() {
    Weapon::Init();
    DamageTriggerActivator(true);
}

void MeleeWeapon::DamageTriggerActivator(bool activate) {
    for (const MeleeAnim& blow : MeleeAnimations) {
        blow.DamageTrigger->Init(*this);
        blow.DamageTrigger->Object().SetActive(activate);
    }
}

void MeleeWeapon::OnDeactivated() {
    // A swing that was under way has ended with the object, before it could disarm its trigger.
    for (const MeleeAnim& blow : MeleeAnimations) {
        if (blow.DamageTrigger) blow.DamageTrigger->SetAttackStatus(false);
    }
}

MeleeAttackState MeleeWeapon::GetMeleeAttackState() const {
    if (IsOnCooldown()) return MeleeAttackState::Idle;
    return MeleeAnimations.empty() ? MeleeAttackState::None : Random::Pick(MeleeAnimations).AnimationState;
}

void MeleeWeapon::MeleeAttack(MeleeAttackState attackState) {
    if (!IsLive()) return;

    for (const MeleeAnim& blow : MeleeAnimations) {
        if (blow.AnimationState != attackState) continue;
        lastAttackTime = Time::Now();
        Start(Swing(blow));
        PerformAttackEvent(*this);
    }
    HitAlarm();
}

// Takes its blow by value, since the routine outlives the call. A blow of 1 s is armed from 0.2 s
// to 1 s; end is fixed before the first wait, so a late wake-up shortens the armed time instead of
// stretching the swing.
Routine MeleeWeapon::Swing(MeleeAnim blow) {
    const float end = Time::Now() + blow.AnimationLength;
    co_await Seconds(blow.AnimationLength * WindUpShare);
    blow.DamageTrigger->SetAttackStatus(true);
    co_await Seconds(end - Time::Now());
    blow.DamageTrigger->SetAttackStatus(false);
}

// A player's swing raises the alarm whether or not it lands; other wielders raise none.
void MeleeWeapon::HitAlarm() const {
    if (player) EntityManager::Instance()->OverallAlarm(player, nullptr, Object().Position(), AlarmRange);
}

}
