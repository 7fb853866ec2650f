/*
 * Drives a ragdoll's hips towards the water height on each physics step, after Init has supplied
 * both. Deactivation clears isInit, so a reused object does nothing until Init runs again.
 */
#include "game/characters/ragdoll/RagdollDrowning.h"

#include "engine/physics/RigidBody.h"
#include "game/characters/player/PlayerManager.h"
#include "game/core/pool/PoolManager.h"

namespace Game {
namespace {

constexpr float FloatingForce = 1100;  ///< Newtons per metre of depth.
constexpr float ClampVelocity = 0.5f;

}

void RagdollDrowning::Init(SceneObject& hipsBone, float hight) {
    isInit = true;
    waterHight = hight;
    hips = hipsBone.Get<RigidBody>();
    hips->SetVelocity({});
}

void RagdollDrowning::OnPhysicsStep() {
    if (!isInit) return;
    if (!PlayerManager::Instance()->OnPlayerSignline(Object())) {
        PoolManager::Instance()->ReturnToPool(Object());
        return;
    }

    const Vec3 position = hips->Object().Position();
    const Vec3 velocity = hips->Velocity();
    // Half a metre under, this lifts with 550; above the water height the sign turns and it pulls
    // down.
    hips->AddForce(Axis::Up * FloatingForce * (waterHight - position.y));
    hips->SetVelocity({Clamp(velocity.x, -ClampVelocity, ClampVelocity), velocity.y,
                       Clamp(velocity.z, -ClampVelocity, ClampVelocity)});
    hips->SetAngularVelocity(Flat(hips->AngularVelocity()));
    // Closes a fraction of the gap per step: with a step of 0.02 s, 2 percent of what remains.
    hips->MovePosition(WithY(position, Lerp(position.y, waterHight, Time::Delta())));
}

}
