#pragma once

#include "engine/physics/Physics.h"
#include "game/Game.h"

namespace Game {

class HitEntity;

/// Whose health is behind a hit box: the body of a body part, the ragdoll of a bone, and otherwise the entity itself.
Ref<HitEntity> MainEntityOf(Ref<HitEntity> hitBox);
/// The same for what is on the collider's own object; none when that cannot be hurt.
Ref<HitEntity> MainEntityOn(const Collider& collider);

/// The layer of whoever is on foot, and of hit boxes.
LayerMask CharacterLayerMask();
/// The point that shooters aim at.
Vec3 AimPointOf(const HitEntity& entity);
/// What a ray from the camera meets first, leaving out the shooter: a wall or the ground can push the view behind him.
std::optional<RayHit> SightPast(const HitEntity& shooter, const Ray& ray, float length, LayerMask layers);
bool AreFriends(const HitEntity& one, const HitEntity& other);

}
