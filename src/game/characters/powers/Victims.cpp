/*
 * Finds out what a caught object belongs to and readies it to be thrown. The two lookups go from a
 * hit box or limb to the person or hips behind it, and the other functions act on the person, car
 * or motorcycle found.
 */
#include "game/characters/powers/Victims.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "game/characters/player/Player.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/combat/SmartHumanoidController.h"
#include "game/npc/health/BodyPartDamageReciever.h"
#include "game/npc/health/HumanoidStatusNPC.h"
#include "game/vehicles/DummyDriver.h"
#include "game/vehicles/car/DrivableCar.h"
#include "game/vehicles/motorcycle/DrivableMotorcycle.h"

namespace Game::Victims {

Ref<HumanoidStatusNPC> PersonOf(const SceneObject& object) {
    const Ref<BodyPartDamageReciever> part = object.Get<BodyPartDamageReciever>();
    // A hit box answers for the entity it reroutes to, and the object's own status is not looked
    // at then.
    return part ? part->RerouteEntity.As<HumanoidStatusNPC>() : object.Get<HumanoidStatusNPC>();
}

void Provoke(HumanoidStatusNPC& person, Player& player) {
    if (const Ref<SmartHumanoidController> brain = person.BaseNPC->Rouse()) brain->AddTarget(player);
}

Ref<RigidBody> HipsOf(const RigidBody& part) {
    for (const Ref<RigidBody>& body : part.Object().GetAllInParents<RigidBody>()) {
        // The match is by exact bone name, so a rig must call this bone "hips".
        if (body->Object().Name == "hips") return body;
    }
    return nullptr;
}

void ReleaseBrakes(const RigidBody& body) {
    if (!body.Object().Get<DrivableCar>()) return;
    for (const Ref<WheelCollider>& wheel : body.Object().GetAllInChildren<WheelCollider>()) wheel->BrakeTorque = 0;
}

void ThrowOffRider(RigidBody& body, Player& player) {
    const Ref<DrivableMotorcycle> motorcycle = body.Object().Get<DrivableMotorcycle>();
    if (!motorcycle || !motorcycle->DummyDriver) return;
    // The locks go first, so nothing holds the motorcycle upright once its rider is gone.
    motorcycle->MainRigidbody()->SetLocks({});
    motorcycle->DummyDriver->DropRagdoll(player, motorcycle->Object().Up(), false, false, 0);
}

}
