/*
 * Makes physics ignore the pair of Spared and an entering solid collider when its body belongs to
 * a ragdoll.
 */
#include "game/characters/ragdoll/RagdollPassThrough.h"

#include "engine/physics/Physics.h"
#include "game/characters/powers/Victims.h"

namespace Game {

void RagdollPassThrough::OnVolumeEnter(Collider& other) {
    const Ref<RigidBody> body = other.Body();
    if (body && !other.IsTrigger() && Spared->IsLive() && Victims::HipsOf(*body)) Physics::IgnorePair(*Spared, other);
}

}
