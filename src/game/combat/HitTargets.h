#pragma once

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
bool AreFriends(const HitEntity& one, const HitEntity& other);

}
