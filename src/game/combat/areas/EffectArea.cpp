/*
 * Switches a trigger volume on and off and keeps a list, free of duplicates, of the colliders
 * inside it. Activate seeds the list with an overlap query, enter and exit events keep it current,
 * and Deactivate empties it. A timed area ends itself in the physics step, while a permanent one
 * follows the enabling of its component. Derived areas hook in through StartEffect, which runs
 * once the list is seeded.
 */
#include "game/combat/areas/EffectArea.h"

#include "engine/physics/Physics.h"
#include "game/combat/effects/BaseFX.h"

namespace Game {
namespace {

constexpr float ShortestDuration = 0.001f;

}

bool EffectArea::IsPermanent() const {
    // A threshold rather than a test for 0: anything under a millisecond, negative values
    // included, counts as permanent.
    return EffectDuration < ShortestDuration;
}

void EffectArea::OnCreated() {
    if (!TriggerCollider) TriggerCollider = Object().Get<Collider>();
    TriggerCollider->SetTrigger(true);
    TriggerCollider->SetEnabled(false);
    if (!VisualEffects) return;
    VisualEffects->EffectDuration = EffectDuration;
    VisualEffects->StartEffect();
}

void EffectArea::OnActivated() {
    if (IsPermanent()) Activate();
}

void EffectArea::OnDeactivated() {
    if (IsPermanent()) Deactivate();
}

void EffectArea::OnPhysicsStep() {
    if (effectIsActive && !IsPermanent() && Time::Now() - activationTime >= EffectDuration) Deactivate();
}

void EffectArea::Activate(Ref<HitEntity> initiator) {
    // Stored even when the area is already on, so later hits are credited to the new initiator
    // although the activation itself does nothing.
    areaInitiator = initiator;
    Activate();
}

void EffectArea::Activate() {
    // Sets the flag and tests its former value at once; a repeated call returns here and does not
    // restart the duration.
    if (std::exchange(effectIsActive, true)) return;

    activationTime = Time::Now();
    TriggerCollider->SetEnabled(true);
    // Lists what is already inside without waiting for enter events. Should those events follow,
    // Track drops the duplicates.
    for (const Ref<Collider>& inside : CheckTrigger(TriggerCollider)) Track(inside);
    StartEffect();
    if (VisualEffects) VisualEffects->StartEffect();
}

void EffectArea::Deactivate() {
    if (!std::exchange(effectIsActive, false)) return;

    if (TriggerCollider) TriggerCollider->SetEnabled(false);
    affectedColliders.clear();
    if (VisualEffects) VisualEffects->StopEffect();
}

void EffectArea::StartEffect() {
    if (!DebugLog) return;
    for (const Ref<Collider>& inside : affectedColliders) Log::Info("{}", inside->Object().Name);
}

void EffectArea::OnVolumeEnter(Collider& other) {
    if (AffectedLayers.Has(other.Object().Layer())) Track(other);
}

void EffectArea::OnVolumeExit(Collider& other) {
    if (AffectedLayers.Has(other.Object().Layer())) std::erase(affectedColliders, Ref(other));
}

void EffectArea::Track(Ref<Collider> collider) {
    if (std::ranges::count(ignoreColliders, collider) || std::ranges::count(affectedColliders, collider)) return;
    affectedColliders.push_back(collider);
}

std::vector<Ref<Collider>> EffectArea::CheckTrigger(Ref<Collider> sensorCollider) const {
    const Vec3 position = Object().Position();
    if (const auto sphere = sensorCollider.As<SphereCollider>()) {
        return Physics::OverlapSphere(position + sphere->Center(), sphere->Radius(), AffectedLayers);
    }
    if (const auto box = sensorCollider.As<BoxCollider>()) {
        return Physics::OverlapBox(position + box->Center(), box->WorldBounds().Extents(), box->Object().Rotation(),
                                   AffectedLayers);
    }
    if (const auto capsule = sensorCollider.As<CapsuleCollider>()) {
        const Vec3 center = position + capsule->Center();
        Vec3 toEnd{};
        // The query takes the centres of the two end caps, which lie on the capsule's axis at half
        // the height less the radius: height 2 and radius 0.5 put them 0.5 to either side of the
        // centre.
        toEnd[static_cast<int>(capsule->Direction())] = capsule->Height() / 2 - capsule->Radius();
        return Physics::OverlapCapsule(center + toEnd, center - toEnd, capsule->Radius(), AffectedLayers);
    }
    // Any other collider shape is approximated by a sphere of radius 1 around the object.
    return Physics::OverlapSphere(position, 1, AffectedLayers);
}

void EffectGrowingArea::OnCreated() {
    EffectArea::OnCreated();
    SetRadius(StartingRadius());
}

void EffectGrowingArea::Activate() {
    // Has to come before the base call, which sets the active flag. An area that is already on
    // keeps the radius it has reached.
    if (!IsActive()) SetRadius(StartingRadius());
    EffectArea::Activate();
}

void EffectGrowingArea::OnPhysicsStep() {
    EffectArea::OnPhysicsStep();
    // Asked after the base step, which may just have switched the area off. At 2 per second and
    // steps of 0.02 s the radius gains 0.04 a step, until the first value beyond a bound, where it
    // stays.
    if (IsActive()) SetRadius(Grown(currRadius));
}

void EffectGrowingArea::SetRadius(float radius) {
    currRadius = radius;
    // Other shapes keep their size; for them just the stored number changes.
    if (const auto sphere = TriggerCollider.As<SphereCollider>()) sphere->SetRadius(radius);
}

}
