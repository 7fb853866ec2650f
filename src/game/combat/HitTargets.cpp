/*
 * Helpers that tell shooting code whom a collider belongs to, where to aim and who is a friend.
 * Hit boxes are resolved to the entity that carries the health, and SightPast uses this to
 * recognise the shooter's own body.
 */
#include "game/combat/HitTargets.h"

#include "engine/physics/Collider.h"
#include "game/characters/factions/FactionsManager.h"
#include "game/characters/ragdoll/RagdollDamageReciever.h"
#include "game/characters/ragdoll/RagdollStatus.h"
#include "game/npc/health/BodyPartDamageReciever.h"

namespace Game {

Ref<HitEntity> MainEntityOf(Ref<HitEntity> hitBox) {
    // Body parts and bones are told apart by type; any other entity, or none, is handed back as it
    // came.
    if (const auto part = hitBox.As<BodyPartDamageReciever>()) return part->RerouteEntity;
    if (const auto bone = hitBox.As<RagdollDamageReciever>()) return bone->RdStatus;
    return hitBox;
}

Ref<HitEntity> MainEntityOn(const Collider& collider) {
    return MainEntityOf(collider.Object().Get<HitEntity>());
}

LayerMask CharacterLayerMask() {
    static const LayerMask mask = LayerMask::Named({"Character"});
    return mask;
}

Vec3 AimPointOf(const HitEntity& entity) {
    return entity.Object().Position() + entity.NPCShootVectorOffset();
}

// Calls itself again beyond each hit that is the shooter's own. The Distance returned is measured
// from the last restart, so callers should rely on Point.
std::optional<RayHit> SightPast(const HitEntity& shooter, const Ray& ray, float length, LayerMask layers) {
    constexpr float Skin = 0.01f;
    const auto hit = Physics::Raycast(ray.Origin, ray.Direction, length, layers);
    // A gunner sees past the machine that he sits in, as past his own body.
    const bool own = hit && (MainEntityOn(*hit->Collider) == &shooter || shooter.Object().IsUnder(hit->BodyObject()));
    if (!own) return hit;
    // A cast ignores the collider that it starts in.
    const float passed = hit->Distance + Skin;
    return SightPast(shooter, {ray.At(passed), ray.Direction}, length - passed, layers);
}

bool AreFriends(const HitEntity& one, const HitEntity& other) {
    return FactionsManager::Instance()->GetRelations(one.Faction, other.Faction) == Relations::Friendly;
}

}
