/*
 * Passes damage from single bones to the one RagdollStatus they share. Direct hits are scaled by
 * the bone's multiplier and also push the body, while collisions go straight to the status with
 * neither. RagdollStatus fills in the fields and calls DeInit, after which RdStatus is null and
 * hits are ignored.
 */
#include "game/characters/ragdoll/RagdollDamageReciever.h"

#include "engine/physics/Physics.h"
#include "game/characters/ragdoll/RagdollStatus.h"
#include "game/characters/ragdoll/RagdollWakeUper.h"
#include "game/core/pool/PoolManager.h"

namespace Game {
namespace {

constexpr float OnCollisionKnockingTreshold = 6;  ///< Closing speed from which a knock hurts.
constexpr float MaxVelocityCounter = 15;          ///< Damage beyond this pushes no harder.
constexpr float AppliedForceReducer = 20;

}

Ref<RigidBody> RagdollDamageReciever::BodyPartRigidbody() const {
    return Object().Get<RigidBody>();
}

float RagdollDamageReciever::Magnitude() const {
    return Length(BodyPartRigidbody()->Velocity());
}

void RagdollDamageReciever::DeInit() {
    if (RecieverSensor) PoolManager::Instance()->ReturnToPool(RecieverSensor);
    RdStatus = nullptr;
    Destroy();
}

void RagdollDamageReciever::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos,
                                  Vec3 hitVector, float defenceReduction) {
    // Held here, since a killing hit takes this hit box off its bone.
    const Ref<RagdollStatus> status = RdStatus;
    if (!status) return;
    status->OnHit(damageType, owner, damage * DamageMultiplier, hitPos, hitVector, defenceReduction);
    // The push uses the damage before the bone's multiplier, capped at 15: damage 10 gives 10 / 20
    // = 0.5, and damage 100 gives 15 / 20 = 0.75.
    status->ApplyForce(*BodyPartRigidbody(),
                       Normalized(hitVector) * std::min(damage, MaxVelocityCounter) / AppliedForceReducer);
    SpecifficEffect(hitPos);
}

void RagdollDamageReciever::OnContact(const Contact& contact) {
    const float impact = contact.ClosingSpeed();
    if (!RdStatus || std::abs(impact) < OnCollisionKnockingTreshold) return;

    const SceneObject& other = contact.Other->Object();
    // Bones of the same ragdoll knock against each other all the time and must not hurt it.
    if (other.IsUnder(*rootParent)) return;
    const bool scenery = LayerMask::Named({"Terrain", "SimpleStaticObject", "ComplexStaticObject"}).Has(other.Layer());
    // While the body blends or plays its get-up clip, touching the ground does no damage.
    if (scenery && RdStatus->wakeUper->CurrentState != RagdollState::Ragdolled) return;
    if (Faction == Faction::Player && other.Layer() == LayerNamed("Character")) return;

    RdStatus->OnHit(DamageType::Collision, nullptr, impact, contact.Point, Normalized(contact.Normal));
}

}
