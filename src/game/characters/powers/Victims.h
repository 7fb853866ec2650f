#pragma once

#include "game/Game.h"

namespace Engine {
class RigidBody;
}

namespace Game {
class HumanoidStatusNPC;
class Player;
}

/// What the rope and the kick both do to whatever they catch.
namespace Game::Victims {

/// The street person that an object is, or is a hit box of.
Ref<HumanoidStatusNPC> PersonOf(const SceneObject& object);

/// Turns a person against the player.
void Provoke(HumanoidStatusNPC& person, Player& player);

/// The hips of the ragdoll that a body belongs to; none for any other body.
Ref<RigidBody> HipsOf(const RigidBody& part);

/// Takes a car's brakes off, so that it rolls where it is sent. Any other body is left as it is.
void ReleaseBrakes(const RigidBody& body);

/// Throws a motorcycle's NPC rider off as a ragdoll that stays down, and lets the motorcycle fall. Any other body is
/// left as it is.
void ThrowOffRider(RigidBody& body, Player& player);

}
