#include "game/characters/powers/Victims.h"

#include "engine/physics/RigidBody.h"

namespace Game::Victims {

Ref<RigidBody> HipsOf(const RigidBody& part) {
    for (const Ref<RigidBody>& body : part.Object().GetAllInParents<RigidBody>()) {
        if (body->Object().Name == "hips") return body;
    }
    return nullptr;
}

}
