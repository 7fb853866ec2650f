/*
 * Decides whether a gun may fire, spends its ammunition and turns each shot into casts, damage,
 * effects and an alarm. Callers ask GetRangedAttackState, which also sees to reloading when the
 * magazine is empty; an attack goes through PrepareAttack, which asks the same question again
 * before it spends a round. Shoot then casts once per pellet and hands each result to Land. Init
 * has to run first for the player's ammunition and stats to count.
 */
#include "game/combat/weapons/RangedWeapon.h"

#include "engine/physics/Physics.h"
#include "game/characters/damage/EntityManager.h"
#include "game/characters/player/Player.h"
#include "game/combat/HitTargets.h"
#include "game/combat/aiming/TargetManager.h"
#include "game/combat/ammo/AmmoManager.h"
#include "game/combat/weapons/WeaponManager.h"

namespace Game {

void RangedWeapon::OnStarted() {
    Weapon::OnStarted();
    // Scatter is added to a direction, so the angle becomes a radius at unit distance: 5 degrees
    // gives about 0.087.
    maxScatterRadius = std::tan(ScatterAngle * DegToRad);
    if (DebugLog) Log::Info("{}", maxScatterRadius);
    if (!Muzzle) Muzzle = Object().Find(MuzzleName);
    if (!Muzzle) Log::Error("Can't find Muzzle");
    Archetype = WeaponArchetype::Ranged;
    if (WeaponObjects.empty()) WeaponObjects = {Object()};
}

void RangedWeapon::Init() {
    Weapon::Init();
    player = WeaponOwner.As<Player>();
    if (player) AmmoContainer = AmmoManager::Instance()->GetContainer(AmmoType);
    if (IsCartridgeEmpty()) RechargeFinish();
}

void RangedWeapon::DeInit() {
    AmmoChangedEvent.Clear();
    RechargeStartedEvent.Clear();
    Discharge();
}

void RangedWeapon::OnDeactivated() {
    // The reload routine has ended with the object.
    if (!Object().IsActive()) IsRecharging = false;
}

void RangedWeapon::OnFrame() {
    // A big gun hides its model when nobody has asked for its state for a while; each query renews
    // LastGetStateTime.
    if (BigGun && !IsRecharging) ShowModel(Time::Now() - LastGetStateTime <= TimeToDisableBigGunModel);
}

void RangedWeapon::ShowModel(bool shown) {
    for (const Ref<SceneObject>& part : WeaponObjects) part->SetActive(shown);
}

RangedAttackState RangedWeapon::GetRangedAttackState() {
    if (const auto hindrance = Hindrance()) return *hindrance;
    if (!IsCartridgeEmpty()) return RangedAttackState::Shoot;

    CheckRecharge();
    // Read after CheckRecharge, so a reload begun there shows at once. A weapon with an EnergyCost
    // reports Idle instead.
    return IsRecharging && EnergyCost == 0 ? RangedAttackState::Recharge : RangedAttackState::Idle;
}

// The order sets the priority: a friend in the way outranks cooldown and reload, and no value
// means that only the ammunition remains to be checked.
std::optional<RangedAttackState> RangedWeapon::Hindrance() {
    LastGetStateTime = Time::Now();
    if (WeaponOwner && FriendIsInLineOfFire()) return RangedAttackState::ShootInFriendly;
    if (IsOnCooldown()) return RangedAttackState::Idle;
    if (IsRecharging) return RangedAttackState::Recharge;
    return std::nullopt;
}

bool RangedWeapon::FriendIsInLineOfFire() const {
    const Ref<TargetManager> aiming = TargetManager::Instance();
    const LayerMask bodies = CharacterLayerMask();
    // A player aims with the camera, so his line of fire is tested from there and not from the
    // muzzle; others are tested along their own facing.
    const auto hit = player && aiming ? SightPast(*player, aiming->GetCameraScreenPointToRay(), AttackDistance, bodies)
                                      : Physics::Raycast(Muzzle->Position(), WeaponOwner->Object().Forward(),
                                                         AttackDistance, bodies);
    const Ref<HitEntity> inTheWay = hit ? SparedEntity(hit->Object()) : nullptr;
    return inTheWay && (inTheWay == WeaponOwner || AreFriends(*inTheWay, *WeaponOwner));
}

Ref<HitEntity> RangedWeapon::SparedEntity(const SceneObject& object) const {
    return object.Get<HitEntity>();
}

bool RangedWeapon::PrepareAttack() {
    if (GetRangedAttackState() != RangedAttackState::Shoot) return false;
    lastAttackTime = Time::Now();
    ChangeAmmo(-1);
    PerformAttackEvent(*this);
    return true;
}

void RangedWeapon::Attack(HitEntity& owner) {
    Shoot(owner, std::nullopt);
}

void RangedWeapon::Attack(HitEntity& owner, Vec3 direction) {
    Shoot(owner, direction);
}

void RangedWeapon::Attack(HitEntity& owner, Ref<HitEntity> victim) {
    if (!victim) return;
    // Calls the virtual overload, so a launcher sends a projectile toward the victim's aim point.
    Attack(owner, Muzzle ? Normalized(AimPointOf(*victim) - Muzzle->Position())
                         : victim->Object().Position() - owner.Object().Position());
}

void RangedWeapon::Shoot(HitEntity& owner, std::optional<Vec3> direction) {
    if (!PrepareAttack()) return;
    const Ref<TargetManager> aiming = TargetManager::Instance();
    if (!aiming) return;

    const int pellets = RangedWeaponType == Game::RangedWeaponType::Shotgun ? ShotgunBulletsCount : 1;
    for (int i = 0; i < pellets; ++i) {
        const Vec3 scatter = GetScatterVector();
        // Each pellet draws its own scatter. A given direction gets it here; without one,
        // ShootFromCamera takes it and fills in heading.
        Vec3 heading = direction.value_or(Vec3{}) + scatter;
        const CastResult cast = !direction
                                    ? aiming->ShootFromCamera(owner, scatter, heading, AttackDistance, this, true)
                                : Muzzle ? aiming->ShootFromAt(owner, Muzzle->Position(), heading, AttackDistance)
                                         : aiming->ShootAt(owner, heading, AttackDistance);
        Land(owner, cast, heading);
    }
}

void RangedWeapon::Land(HitEntity& owner, const CastResult& cast, Vec3 direction) {
    // Damage and the hit sound need an enemy; a miss still goes on to the trace, the after-attack
    // event and the alarm.
    if (cast.TargetType == TargetType::Enemy && cast.HitEntity) {
        InflictDamageEvent(*this, owner, *cast.HitEntity, cast.HitPosition, cast.HitVector, DefenceIgnorence);
        PlayHitSound(cast.HitPosition);
    }
    MakeShootTrace(direction);
    LastHitDirectionVector = direction;
    LastHitPosition = cast.HitPosition;
    AfterAttackEvent(*this);
    OnShootAlarm(owner, cast.HitEntity);
}

void RangedWeapon::MakeShootTrace(Vec3 direction) const {
    const Ref<WeaponManager> effects = WeaponManager::Instance();
    if (Tracer && effects) effects->StartTraceSfx(*Muzzle, direction);
}

void RangedWeapon::OnShootAlarm(Ref<HitEntity> owner, Ref<HitEntity> victim) const {
    if (!player || ShootAlarmRange <= 0 || !owner) return;
    EntityManager::Instance()->OverallAlarm(owner, victim, (Muzzle ? *Muzzle : Object()).Position(), ShootAlarmRange);
}

// Picks a point in a disc across the gun's forward axis: with a maximum radius of 0.087, a draw of
// 0.5 gives a quarter of it, about 0.022, which a player's stat then scales.
Vec3 RangedWeapon::GetScatterVector() const {
    if (ScatterAngle == 0) return {};

    // Squaring packs the shots toward the middle.
    float radius = Square(Random::Value()) * maxScatterRadius;
    const float angle = Random::Range(0.f, 360.f) * DegToRad;
    if (player) radius *= player->stats.GetPlayerStat(StatsList::ScatterBullets);
    const SceneObject& frame = Muzzle ? *Muzzle : WeaponOwner->Object();
    return frame.Up() * (radius * std::sin(angle)) + frame.Right() * (radius * std::cos(angle));
}

}
