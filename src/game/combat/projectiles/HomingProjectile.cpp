/*
 * Steers a pooled shot by setting its position each physics step, or leaves a thrown one to fly by
 * itself. A guided shot passes a waypoint before it goes after its target, and a thrown one has a
 * distance to cover; only then is the collider switched on. A contact leads through onHit to the
 * explosion and to DeInit, which clears the flight for the next user.
 */
#include "game/combat/projectiles/HomingProjectile.h"

#include "engine/physics/Collider.h"
#include "game/characters/damage/HitEntity.h"
#include "game/combat/HitTargets.h"
#include "game/combat/explosions/Explosion.h"
#include "game/core/pool/PoolManager.h"

namespace Game {
namespace {

// Metres.
constexpr float ArmingDistance = 1.2f;
constexpr float WaypointTolerance = 0.1f;
constexpr float EndTolerance = 0.01f;

}

void HomingProjectile::Init(Ref<HitEntity> owner, float, float projectileDamage, DamageType damageType,
                            float damageReduction) {
    Projectile::Init(owner, Unchanged, projectileDamage, damageType, damageReduction);
    Begin(Flight::Thrown);
}

void HomingProjectile::Init(Vec3 position, Ref<HitEntity> owner, float explosionMaxDamage, float projectileDamage,
                            DamageType damageType, float damageReduction) {
    Projectile::Init(owner, explosionMaxDamage, projectileDamage, damageType, damageReduction);
    endPosition = position;
    // Worked out once in world space, so the object must be placed and turned before Init, and
    // LookAt cannot shift the waypoint later.
    currentTargetPos = Object().Position() + Object().TransformDirection(FirstPoint);
    Begin(Flight::ToWaypoint);
}

void HomingProjectile::Init(HitEntity& target, Ref<HitEntity> owner, float explosionMaxDamage, float projectileDamage,
                            DamageType damageType, float damageReduction) {
    currentTarget = MainEntityOf(target);
    Init(AimPointOf(*currentTarget), owner, explosionMaxDamage, projectileDamage, damageType, damageReduction);
    WatchForPooling(*currentTarget);
}

// A target can go back to the pool as part of a pooled ancestor, so each pooled object up the
// chain gets the hook. The captured target keeps an old hook from clearing a newer one.
void HomingProjectile::WatchForPooling(HitEntity& target) {
    const PoolManager::PoolEvent loseTarget{this, [this, watched = Ref(target)](SceneObject&) {
                                                if (currentTarget == watched) currentTarget = nullptr;
                                            }};
    for (Ref<SceneObject> carrier = target.Object(); carrier; carrier = carrier->Parent()) {
        if (PoolManager::Instance()->PrefabOf(carrier))
            PoolManager::Instance()->AddBeforeReturnEvent(carrier, loseTarget);
    }
}

void HomingProjectile::Begin(Flight leg) {
    flight = leg;
    startPosition = Object().Position();
    homingStep = 0;
}

void HomingProjectile::OnPhysicsStep() {
    if (currentTarget) endPosition = AimPointOf(*currentTarget);

    if (flight == Flight::Thrown && Distance(Object().Position(), startPosition) >= ArmingDistance) SetArmed(true);
    if (flight == Flight::ToWaypoint) {
        const float left = AdvanceTo(currentTargetPos);
        Object().LookAt(currentTargetPos);
        if (left > WaypointTolerance) return;
        Begin(Flight::ToTarget);
        SetArmed(true);
    }
    // Not an else: the step that reaches the waypoint also flies the first stretch of the next
    // leg.
    if (flight == Flight::ToTarget) Pursue();
}

void HomingProjectile::Pursue() {
    const float left = AdvanceTo(endPosition);
    Object().LookAt(currentTarget ? currentTarget->Object().Position() : endPosition);
    // A followed body may move again, so only a fixed point or a lost target ends the flight; the
    // shot then waits, still armed.
    if (!currentTarget && left <= EndTolerance) flight = Flight::Resting;
}

// Measures from the leg's start, so a moving goal swings the whole line: at 10 m/s and steps of
// 0.02 s, the 25th step puts it 5 m from startPosition toward wherever goal is now.
float HomingProjectile::AdvanceTo(Vec3 goal) {
    homingStep += Time::Delta() * Speed;
    Object().SetPosition(MoveTowards(startPosition, goal, homingStep));
    return Distance(Object().Position(), goal);
}

void HomingProjectile::SetArmed(bool armed) {
    Object().Get<SphereCollider>()->SetEnabled(armed);
}

void HomingProjectile::OnContact(const Contact& contact) {
    Strike(contact, DamageType::Explosion, 0);
    onHit();
}

void HomingProjectile::onHit() {
    PlaceExplosion(Object().Position()).Init(currentOwner, ExplosionDamage, ExplosionRange);
    DeInit();
}

void HomingProjectile::DeInit() {
    SetArmed(false);
    flight = Flight::Resting;
    currentTarget = nullptr;
    Projectile::DeInit();
}

}
