/*
 * Turns an attack into a pooled projectile at the muzzle. Each attack first passes PrepareAttack,
 * which checks readiness and spends the round; then a shot is taken from the pool and set going,
 * and the alarm is raised. The camera-aimed attack alone looks for something too close, and
 * answers that with a hit and an explosion on the spot.
 */
#include "game/combat/projectiles/RangeWeaponProjectile.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/characters/damage/HitEntity.h"
#include "game/combat/aiming/TargetManager.h"
#include "game/combat/explosions/Explosion.h"
#include "game/combat/projectiles/HomingProjectile.h"
#include "game/core/pool/PoolManager.h"

namespace Game {
namespace {

constexpr float OpenSkyAimDistance = 100;

}

void RangeWeaponProjectile::Attack(HitEntity& owner) {
    if (!PrepareAttack()) return;

    const TargetManager& aiming = *TargetManager::Instance();
    Vec3 direction;
    const CastResult cast = aiming.ShootFromCamera(owner, GetScatterVector(), direction, AttackDistance, this, true);
    const Vec3 aimPoint =
        cast.TargetObject ? cast.HitPosition : aiming.Camera->Object().Position() + direction * OpenSkyAimDistance;
    if (cast.RayLength < MinDistanceForShoot) {
        ExplodePointBlank(cast.HitEntity, aimPoint, direction);
    } else {
        const Vec3 toAimPoint = aimPoint - Muzzle->Position();
        // Camera and muzzle are apart, so a near aim point can lie behind the muzzle. A negative
        // dot product shows that, and the shot then takes the camera's direction instead of flying
        // backward.
        Launch(Dot(toAimPoint, Muzzle->Forward()) < 0 ? direction : toAimPoint);
    }
    OnShootAlarm(owner, nullptr);
}

void RangeWeaponProjectile::Attack(HitEntity& owner, Vec3 direction) {
    if (!PrepareAttack()) return;
    Launch(direction);
    OnShootAlarm(owner, nullptr);
}

void RangeWeaponProjectile::HomingAttack(HitEntity& owner, Vec3 targetPosition) {
    if (!PrepareAttack()) return;
    // Unqualified, Projectile would name this weapon's template member rather than the class.
    TakeProjectile().Get<HomingProjectile>()->Init(targetPosition, WeaponOwner, Game::Projectile::Unchanged, Damage,
                                                   WeaponDamageType, DefenceIgnorence);
    OnShootAlarm(owner, nullptr);
}

void RangeWeaponProjectile::HomingAttack(HitEntity& owner, HitEntity& target) {
    if (!PrepareAttack() || &target == &owner) return;
    TakeProjectile().Get<HomingProjectile>()->Init(target, WeaponOwner, Game::Projectile::Unchanged, Damage,
                                                   WeaponDamageType, DefenceIgnorence);
    OnShootAlarm(owner, target);
}

SceneObject& RangeWeaponProjectile::TakeProjectile() const {
    return PoolManager::Instance()->GetFromPool(Projectile, Muzzle->Position(), Muzzle->Rotation());
}

void RangeWeaponProjectile::Launch(Vec3 direction) const {
    const Vec3 inherited = BaseRigidbody ? BaseRigidbody->Velocity() : Vec3{};
    // The lift comes after normalizing and is scaled with the speed: level fire at rate 50 with
    // CurveRate 0.2 gives 50 forward and 10 up, to which the vehicle's velocity is added whole.
    const Vec3 velocity = inherited + (Normalized(direction) + Axis::Up * CurveRate) * ProjectileSpeedRate;
    SceneObject& shot = TakeProjectile();
    // Someone who fires before he has turned round holds the muzzle on the wrong side of his body.
    if (WeaponOwner && WeaponOwner->MainCollider)
        Physics::IgnorePair(*shot.Get<Collider>(), *WeaponOwner->MainCollider);
    shot.Get<RigidBody>()->AddForce(velocity, ForceMode::VelocityChange);
    shot.Get<Game::Projectile>()->Init(WeaponOwner, Game::Projectile::Unchanged, Damage, WeaponDamageType,
                                       DefenceIgnorence);
}

void RangeWeaponProjectile::ExplodePointBlank(Ref<HitEntity> victim, Vec3 point, Vec3 direction) const {
    // Nothing is launched, so no projectile leaves the pool; the damages and the explosion's
    // template are read from the prototype.
    const auto shot = Projectile.Prototype().Get<Game::Projectile>();
    if (!shot) return;
    if (victim) victim->OnHit(shot->HitDamageType, WeaponOwner, shot->ProjectileDamage, point, direction);
    shot->PlaceExplosion(point).Init(WeaponOwner, shot->ExplosionDamage, shot->ExplosionRange, shot->ExplosionForce);
}

}
