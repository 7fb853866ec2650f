/*
 * Sets off one blast at the object's position and returns the object to its pool, all within Init.
 * The longer Init overloads store their settings and call the shortest, which passes every live
 * collider in range that is not ignored to Reach. Reach tells props, entities and ragdoll parts
 * apart; Strike damages an entity, and Throw then knocks it down or pushes it. Force and damage
 * both shrink with distance, and a blocker in between cancels both.
 */
#include "game/combat/explosions/Explosion.h"

#include "engine/physics/Physics.h"
#include "game/characters/body/Human.h"
#include "game/characters/ragdoll/RagdollStatus.h"
#include "game/characters/ragdoll/RagdollWakeUper.h"
#include "game/combat/HitTargets.h"
#include "game/combat/explosions/ExplosionSFX.h"
#include "game/core/pool/PoolManager.h"
#include "game/npc/health/HumanoidStatusNPC.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/world/sectors/PseudoDynamicObject.h"

namespace Game {
namespace {

constexpr float LeastVehicleLift = 0.3f;

/// Blasts that go off together push a body once: added up, they would shoot it off the island.
bool IsFirstPushOfStep(RigidBody& body) {
    struct Pushed {
        float StepTime = 0;
        std::vector<Ref<RigidBody>> Bodies;
    };
    static PerRun<Pushed> pushed;
    // The exchange stores the current step time and yields the one before, so the first push of a
    // new step empties the list. The list is shared by all explosions.
    if (std::exchange(pushed->StepTime, Time::PhysicsNow()) != Time::PhysicsNow()) pushed->Bodies.clear();
    if (std::ranges::count(pushed->Bodies, Ref(body))) return false;
    pushed->Bodies.push_back(body);
    return true;
}

void Push(Ref<RigidBody> body, Vec3 impulse, Vec3 torque = {}) {
    // IsFirstPushOfStep must stay last, because asking it also records the body. A body that is
    // too light is turned away before that.
    if (!body || body->Mass() < Explosion::MinMassToBeExploded || !IsFirstPushOfStep(*body)) return;
    body->AddForce(impulse, ForceMode::Impulse);
    if (!Approximately(torque, Vec3{})) body->AddTorque(torque, ForceMode::Impulse);
}

bool IsAmong(const SceneObject& object, const Explosion::Ignored& roots) {
    return std::ranges::any_of(roots, [&](const Ref<SceneObject>& root) { return root && object.IsUnder(*root); });
}

}

// The overloads without a force use the MaxForce that the object already holds.
void Explosion::Init(Ref<HitEntity> initiator, float maxDamage, float explosionRange, float explosionForce,
                     const Ignored& ignoredGameObjects) {
    MaxForce = explosionForce;
    Init(initiator, maxDamage, explosionRange, ignoredGameObjects);
}

void Explosion::Init(Ref<HitEntity> initiator, float maxDamage, float explosionRange,
                     const Ignored& ignoredGameObjects) {
    MaxDamage = maxDamage;
    ExplosionRange = explosionRange;
    Init(initiator, ignoredGameObjects);
}

void Explosion::Init(Ref<HitEntity> initiator, const Ignored& ignoredGameObjects) {
    explosionInitiator = initiator;
    const Vec3 center = Object().Position();
    ExplosionSFX::Instance()->Emit(center, ExplosionFxPrefab);

    for (const Ref<Collider>& collider : Physics::OverlapSphere(center, ExplosionRange, AffectedLayerMask)) {
        // An earlier hit of this blast may have sent the collider's owner back to its pool.
        if (collider && collider->IsLive() && !IsAmong(collider->Object(), ignoredGameObjects)) Reach(*collider);
    }
    // The object is reused from the pool, and entities left in here would be spared by its next
    // blast.
    explodedEntities.clear();
    PoolManager::Instance()->ReturnToPool(Object());
}

Explosion::Impact Explosion::ImpactOn(const Collider& collider) const {
    const Vec3 center = Object().Position();
    // Measured to the nearest point of the bounding box, so a large body counts from its near
    // side, and one whose box encloses the centre takes the full share.
    const Vec3 point = collider.WorldBounds().ClosestPoint(center);
    // Falls off linearly: at 4 metres of a range of 10 the share is 0.6, which turns a MaxDamage
    // of 100 into 60.
    const float share = Clamp01(1 - Distance(point, center) / ExplosionRange);
    return {point, Normalized(point - center), MaxForce * share, MaxDamage * share};
}

bool Explosion::IsShielded(const Impact& impact) const {
    return Physics::Linecast(Object().Position(), impact.Point, ExplosionBlockerLayerMask).has_value();
}

void Explosion::Reach(Collider& collider) {
    const Impact impact = ImpactOn(collider);
    // The order of the cases matters, as a collider is handled by the first that fits. A prop is
    // thrown without taking damage here, and a marked ragdoll part is merely pushed if no entity
    // is found for it.
    if (const auto prop = collider.Object().Get<PseudoDynamicObject>()) {
        if (!IsShielded(impact)) prop->ReplaceOnDynamic(impact.Impulse(ForceMultipliers.PDO), {});
    } else if (const Ref<HitEntity> entity = MainEntityOn(collider)) {
        Strike(*entity, impact);
    } else if (collider.Object().Get<RagdollMark>() && !IsShielded(impact)) {
        Push(collider.Body(), impact.Impulse(ForceMultipliers.ragdoll));
    }
}

void Explosion::Strike(HitEntity& entity, const Impact& impact) {
    // An entity with several colliders is hit once. A shielded collider does not put it on the
    // list, so another collider of the same entity that is in the open can still take the blast.
    if (!entity.IsEnabled() || std::ranges::count(explodedEntities, Ref(entity)) || IsShielded(impact)) return;

    // A killing hit takes a ragdoll's health off the hips that it hangs under.
    const Ref<RigidBody> body = entity.Object().GetInParents<RigidBody>();
    entity.OnHit(DamageType, explosionInitiator, impact.Damage, impact.Point, impact.Direction);
    explodedEntities.push_back(entity);
    // The switch covers all of Throw, so without it ragdolls and vehicles are not pushed either.
    if (ChangeHumanOnRagdoll) Throw(entity, body, impact);
}

void Explosion::Throw(Ref<HitEntity> entity, Ref<RigidBody> body, const Impact& impact) const {
    // The added upward unit lifts the victim a little even at the edge of the range, where the
    // impulse itself is close to zero.
    const Vec3 knockDown = impact.Impulse(ForceMultipliers.human) + Axis::Up;
    if (const auto human = entity.As<Human>()) {
        // Dead is read after the damage was dealt, so someone marked dead by this very hit is not
        // knocked down from here.
        if (!human->Dead && !human->RDExpInvul()) human->ReplaceOnRagdoll(true, knockDown, false);
    } else if (const auto npc = entity.As<HumanoidStatusNPC>()) {
        if (!npc->Dead && npc->Ragdollable) npc->ReplaceOnRagdoll(true, knockDown);
    } else if (const auto ragdoll = entity.As<RagdollStatus>()) {
        // The bones of one that is getting up take no force until it is knocked down again.
        if (!ragdoll->Dead && ragdoll->wakeUper) ragdoll->wakeUper->SetRagdollWakeUpStatus(false);
        Push(body, impact.Impulse(ForceMultipliers.ragdoll));
    } else if (entity.Is<VehicleStatus>()) {
        const auto vehicle = entity->Object().GetInParents<DrivableVehicle>();
        // The hit came first and may have taken the vehicle out of play, hence the check.
        if (vehicle && vehicle->IsLive()) ThrowVehicle(*vehicle, impact);
    }
}

void Explosion::ThrowVehicle(DrivableVehicle& vehicle, const Impact& impact) const {
    const bool heavy = vehicle.GetVehicleType() == VehicleType::Tank;
    const float force = impact.Force * (heavy ? ForceMultipliers.hevyVehicle : ForceMultipliers.car);
    const Vec3 lift = Axis::Up * Random::Range(LeastVehicleLift, 1.f);
    const Ref<RigidBody> body = vehicle.MainRigidbody();
    // The torque turns about the level axis across the blast and changes sign when the blast comes
    // from above. It is scaled by the mass, while the push in the next line is not. A blast
    // straight along the vertical gives no torque, as the cross product is zero.
    const float roll = (impact.Direction.y < 0 ? force : -force) * body->Mass();
    Push(body, (impact.Direction + lift) * force, Cross(impact.Direction, Axis::Up) * roll);
}

}
