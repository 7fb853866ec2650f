/*
 * Works out how one pull acts on what the rope struck. Apply tries the kinds of target in a fixed
 * order and handles only the first that matches. Whatever has a body to move gets a change of
 * velocity made of Lift and Pull, mostly through Push with factors for its kind.
 */
#include "game/characters/powers/RopeDrag.h"

#include "engine/physics/RigidBody.h"
#include "game/characters/player/Player.h"
#include "game/characters/powers/IRopeActivable.h"
#include "game/characters/powers/Victims.h"
#include "game/characters/ragdoll/RagdollWakeUper.h"
#include "game/npc/health/HumanoidStatusNPC.h"
#include "game/world/sectors/PseudoDynamicObject.h"

namespace Game {
namespace {

constexpr float RagdollFactor = 6;  ///< The hips alone take the pull, and carry the whole body.
constexpr float VehicleFactor = 1.5f;

}

void RopeDrag::Apply(SceneObject& target) const {
    const Ref<RigidBody> own = target.Get<RigidBody>();
    if (const Ref<PseudoDynamicObject> prop = target.Get<PseudoDynamicObject>()) {
        prop->ReplaceOnDynamic({}, {});
        // Fetched again, as the switch to dynamic may have added a body that `own` does not know
        // of.
        if (const auto body = target.Get<RigidBody>())
            body->AddForceAtPosition(Lift + Pull, Point, ForceMode::VelocityChange);
    } else if (const Ref<Human> human = target.Get<Human>()) {
        Ref<SceneObject> ragdoll;
        human->ReplaceOnRagdoll(true, ragdoll, false);
        Push(*ragdoll->GetInChildren<RigidBody>(), RagdollFactor, RagdollFactor, {});
    } else if (const Ref<HumanoidStatusNPC> person = Victims::PersonOf(target)) {
        PullPerson(*person);
    } else if (own && target.Layer() == LayerNamed("SmallDynamic")) {
        PullRagdollPart(*own);
    } else if (const auto traps = target.GetAll<IRopeActivable>(); !traps.empty()) {
        for (const Ref<IRopeActivable>& trap : traps) trap->Activate(Puller.Object());
    } else if (const Ref<RigidBody> carrier = target.GetInParents<RigidBody>()) {
        // The struck piece may be only a part of something larger, so the body was looked for up
        // the parents.
        Victims::ReleaseBrakes(*carrier);
        Victims::ThrowOffRider(*carrier, Puller);
        // Lift is not scaled here: Pull (10, 0, 0) and Lift (0, 2, 0) give (15, 2, 0), while a
        // person gets (60, 12, 0).
        Push(*carrier, VehicleFactor, 1, Grip);
    }
}

void RopeDrag::PullPerson(HumanoidStatusNPC& person) const {
    // A person that cannot turn into a ragdoll is not provoked either.
    if (!person.Ragdollable) return;
    Victims::Provoke(person, Puller);
    if (person.ReplaceOnRagdoll(true))
        Push(*person.GetRagdollHips()->Get<RigidBody>(), RagdollFactor, RagdollFactor, {});
}

void RopeDrag::PullRagdollPart(RigidBody& part) const {
    const Ref<RigidBody> hips = Victims::HipsOf(part);
    // With no hips to be found, the part takes the pull itself.
    if (!hips) return Push(part, RagdollFactor, RagdollFactor, {});

    if (const auto wakeUper = hips->Object().GetInChildren<RagdollWakeUper>()) wakeUper->SetRagdollWakeUpStatus(false);
    Push(*hips, RagdollFactor, RagdollFactor, hips->Object().Position() - part.Object().Position());
}

void RopeDrag::Push(RigidBody& body, float directionMultiplier, float upMultiplier, Vec3 offset) const {
    // The old motion is wiped out, so repeated pulls do not add up.
    body.SetVelocity({});
    body.AddForceAtPosition(Lift * upMultiplier + Pull * directionMultiplier, body.Object().Position() + offset,
                            ForceMode::VelocityChange);
}

}
