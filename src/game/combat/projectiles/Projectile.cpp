/*
 * Runs the life of a pooled projectile from Init to DeInit. Init stores the shooter and the damage
 * values and starts a timer; a contact hurts the body struck, then onHit sets off an explosion and
 * ends the flight, whereas the timer ends it without one. The ballistic kind scales its explosion
 * by the player's stats and can carry a trail that outlives it.
 */
#include "game/combat/projectiles/Projectile.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "game/characters/player/Player.h"
#include "game/combat/explosions/Explosion.h"
#include "game/core/pool/PoolManager.h"

namespace Game {

void Projectile::Init(Ref<HitEntity> owner, float explosionMaxDamage, float projectileDamage, DamageType damageType,
                      float damageReduction) {
    currentOwner = owner;
    HitDamageType = damageType;
    DefenceIgnorance = damageReduction;
    // Zero is a real value here, so a caller who wants the stored damage must pass Unchanged.
    if (explosionMaxDamage != Unchanged) ExplosionDamage = explosionMaxDamage;
    if (projectileDamage != Unchanged) ProjectileDamage = projectileDamage;
    if (Trail) Trail->SetActive(true);
    Start(Expire());
}

Routine Projectile::Expire() {
    co_await Seconds(LongestFlight);
    DeInit();
}

// Clears currentOwner, so onHit has to credit the explosion before it calls this.
void Projectile::DeInit() {
    if (Trail) Trail->SetActive(false);
    currentOwner = nullptr;
    // Its body loses its velocity and spin as it is switched off.
    PoolManager::Instance()->ReturnToPool(Object());
}

Explosion& Projectile::PlaceExplosion(Vec3 position) const {
    return PoolManager::Instance()->GetFromPool(ExplosionPrefab, position);
}

void Projectile::Strike(const Contact& contact, DamageType damageType, float defenceReduction) const {
    if (const Ref<HitEntity> victim = contact.Other->Object().Get<HitEntity>()) {
        victim->OnHit(damageType, currentOwner, ProjectileDamage, contact.Point, contact.Normal, defenceReduction);
    }
}

void BallisticProjectile::Init(Ref<HitEntity> owner, float explosionMaxDamage, float projectileDamage,
                               DamageType damageType, float damageReduction) {
    Projectile::Init(owner, explosionMaxDamage, projectileDamage, damageType, damageReduction);
    // The scaled values are copies because the object is reused: 100 with a multiplier of 1.5
    // gives 150 on each flight, where scaling ExplosionDamage itself would give 225 on a second
    // one launched with Unchanged.
    finalExplosionDamage = ExplosionDamage;
    finalExplosionForce = ExplosionForce;
    if (const auto player = owner.As<Player>()) {
        finalExplosionDamage *= player->stats.GetPlayerStat(StatsList::ExplosionDamageMult);
        finalExplosionForce *= player->stats.GetPlayerStat(StatsList::ExplosionForceMult);
    }
    if (DetachedTrail) AttachTrail();
}

void BallisticProjectile::AttachTrail() {
    PoolManager& pool = *PoolManager::Instance();
    const Ref<SceneObject> trail = pool.TryGetFromPool(DetachedTrail, Object().Position(), Object().Rotation());
    if (!trail) return;

    trail->SetParent(Object());
    trail->GetInChildren<ParticleSystem>()->Play();
    // The trail has to leave its parent before the projectile is pooled, or it would be switched
    // off along with it; the delay gives its last particles time to fade.
    pool.AddBeforeReturnEvent(Object(), [trail, seconds = DetachedTrailLifeTime](SceneObject&) {
        trail->SetParent(nullptr);
        trail->GetInChildren<ParticleSystem>()->Stop();
        PoolManager::Instance()->ReturnToPoolWithDelay(trail, seconds);
    });
}

void BallisticProjectile::OnContact(const Contact& contact) {
    Strike(contact, HitDamageType, DefenceIgnorance);
    onHit();
}

void BallisticProjectile::onHit() {
    PlaceExplosion(Object().Position()).Init(currentOwner, finalExplosionDamage, ExplosionRange, finalExplosionForce);
    DeInit();
}

}
