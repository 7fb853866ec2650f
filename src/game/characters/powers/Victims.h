#pragma once

#include "game/Game.h"

namespace Engine {
class RigidBody;
}

/// What the rope and the kick both do to whatever they catch.
namespace Game::Victims {

/// The hips of the ragdoll that a body belongs to; none for any other body.
Ref<RigidBody> HipsOf(const RigidBody& part);

}
