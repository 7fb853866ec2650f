/*
 * Keeps a list of entities beside the base area's list of colliders and hits the live ones once
 * per period. Entities join through Admit, at activation or on entry, and leave on exit, when
 * switched off, when dead or when the area ends.
 */
#include "game/combat/areas/DamageOverTimeArea.h"

#include "engine/physics/Collider.h"
#include "game/characters/damage/HitEntity.h"
#include "game/combat/HitTargets.h"

namespace Game {

void DamageOverTimeArea::StartEffect() {
    // Activate has filled affectedColliders by now, so those already inside are admitted without
    // an enter event.
    for (const Ref<Collider>& inside : affectedColliders) Admit(*inside);
}

void DamageOverTimeArea::Deactivate() {
    EffectGrowingArea::Deactivate();
    affectedHitEntities.clear();
}

void DamageOverTimeArea::OnVolumeEnter(Collider& other) {
    EffectGrowingArea::OnVolumeEnter(other);
    Admit(other);
}

void DamageOverTimeArea::OnVolumeExit(Collider& other) {
    EffectGrowingArea::OnVolumeExit(other);
    std::erase(affectedHitEntities, MainEntityOn(other));
}

void DamageOverTimeArea::Admit(const Collider& collider) {
    const Ref<HitEntity> entity = MainEntityOn(collider);
    if (!entity || std::ranges::count(ignoreHitEntities, entity)) return;
    // Colliders that lead to the same entity share one entry, so a tick hurts it once.
    if (!std::ranges::count(affectedHitEntities, entity)) affectedHitEntities.push_back(entity);
}

void DamageOverTimeArea::OnPhysicsStep() {
    // May call Deactivate when the duration is up; that empties the list, so no damage lands in
    // that step.
    EffectGrowingArea::OnPhysicsStep();
    // Whoever is switched off inside makes no exit, and may be back somewhere else by the next tick.
    std::erase_if(affectedHitEntities,
                  [](const Ref<HitEntity>& entity) { return !entity || !entity->Object().IsActive(); });
    // Activation does not reset this clock, so the first damage can come sooner than a full
    // period.
    if (Time::Now() - lastTicTime < TicPeriod) return;
    Tick();
    lastTicTime = Time::Now();
}

void DamageOverTimeArea::Tick() {
    // A death can move other bodies in or out, so walk a snapshot.
    for (const Ref<HitEntity>& entity : std::vector(affectedHitEntities)) {
        // Checked for each entry in turn, because an earlier hit in this loop may have killed this
        // one.
        if (entity && entity->IsLive()) entity->OnHit(DamageType, areaInitiator, DamagePerTic, {}, {});
    }
    std::erase_if(affectedHitEntities, [](const Ref<HitEntity>& entity) { return !entity || entity->Dead; });
}

}
