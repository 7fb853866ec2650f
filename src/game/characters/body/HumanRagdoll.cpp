/*
 * Swaps a body for a ragdoll and clears that ragdoll away again. The short overloads end in the
 * one that takes a reference, which picks a ragdoll, poses it, switches the body off and then
 * tells the camera and the listeners. currentRagdoll marks a swap in progress, and specificRagdoll
 * records whether the ragdoll came from the pool, which decides how ClearCurrentRagdoll disposes
 * of it.
 */
#include "game/camera/CameraManager.h"
#include "game/characters/body/Human.h"
#include "game/characters/motor/AnimationController.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerDieManager.h"
#include "game/characters/player/PlayerManager.h"
#include "game/characters/ragdoll/RagdollDrowning.h"
#include "game/characters/ragdoll/RagdollWakeUper.h"
#include "game/characters/sensors/SurfaceSensor.h"
#include "game/core/pool/PoolManager.h"

namespace Game {
namespace {

constexpr float VelocityTreshold = 35;  ///< Damage beyond this throws a ragdoll no farther.
constexpr float VelocityReduction = 5;  ///< Damage for each metre per second.

}

void Human::ReplaceOnRagdoll(bool canWakeUp, bool isDrowning) {
    // A transformer is never knocked down through this overload, but its death still gives a
    // ragdoll.
    if (IsTransformer && canWakeUp) return;
    Ref<SceneObject> ragdoll;
    ReplaceOnRagdoll(canWakeUp, ragdoll, isDrowning);
}

void Human::ReplaceOnRagdoll(bool canWakeUp, Vec3 forceVector, bool isDrowning) {
    if (IsTransformer && canWakeUp) return;
    Ref<SceneObject> ragdoll;
    ReplaceOnRagdoll(canWakeUp, ragdoll, isDrowning);
    // The call above has filled in `ragdoll`, and the impulse comes after it is posed and active.
    ragdoll->FindDeep("hips")->Get<RigidBody>()->AddForce(forceVector, ForceMode::Impulse);
}

void Human::ReplaceOnRagdoll(bool canWakeUp, Ref<SceneObject>& initRagdoll, bool isDrowning) {
    SceneObject& ragdoll = TakeRagdoll(canWakeUp);
    LastDamage = std::min(LastDamage, VelocityTreshold);
    // A hit of 50 is cut to 35 and gives 35 / 5 = 7 m/s along a hit vector of length 1. This must
    // be set before the pose is copied, because CopyTransformRecurse hands it to the ragdoll's
    // parts.
    velocityDamage = LastHitVector * (LastDamage / VelocityReduction);

    // Kept off while it is moved and posed, so that it comes to life only in the body's pose.
    ragdoll.SetActive(false);
    ragdoll.SetParent(Object().Parent());
    CopyTransformRecurse(*rootModel, ragdoll);
    ragdoll.SetActive(true);
    initRagdoll = ragdoll;

    Object().SetActive(false);
    // Without this the body could carry its old motion into its next activation.
    MainRigidbody()->SetVelocity({});
    animController->Reset();

    if (isDrowning) {
        ragdollDrowning = ragdoll.GetOrAdd<RagdollDrowning>();
        ragdollDrowning->Init(*GetRagdollHips(), animController->SurfaceSensor->CurrWaterSurfaceHeight());
    }
    if (Ref(this).Is<Player>()) ShowRagdollToCamera(canWakeUp);

    if (!canWakeUp && DestroyTime > 0) DestroyRagdollTime = Time::Now() + DestroyTime;
    // Raised last, when the ragdoll, the camera and the timer are all set for the listeners.
    OnRagdoll(canWakeUp ? StartWakeUp() : nullptr);
}

SceneObject& Human::TakeRagdoll(bool canWakeUp) {
    // Dying during a knock-down goes on with the same ragdoll instead of putting a second one
    // beside it.
    if (currentRagdoll) return *currentRagdoll;
    if (!canWakeUp && !IsTransformer)
        specificRagdoll = PlayerDieManager::Instance()->GetSpecificRagdoll(LastDamageType);
    // A knock-down that can wake up, a transformer, or a damage type without a ragdoll of its own
    // gets the shared one.
    currentRagdoll = specificRagdoll ? PoolManager::Instance()->GetFromPool(specificRagdoll)
                                     : PlayerManager::Instance()->PlayerRagdoll();
    return *currentRagdoll;
}

void Human::CopyTransformRecurse(const SceneObject& model, SceneObject& ragdoll) const {
    Knockdown::CopyTransformRecurse(model, ragdoll, LayerNumber, velocityDamage);
}

void Human::ShowRagdollToCamera(bool canWakeUp) {
    CameraManager& camera = *CameraManager::Instance();
    camera.SetCameraTarget(GetRagdollHips());
    if (canWakeUp) {
        camera.GetCurrentCameraMode()->SetCameraConfigMode("Ragdoll");
    } else {
        camera.SetMode(Modes::Type::Dead);
    }
}

Ref<RagdollWakeUper> Human::StartWakeUp() {
    if (!RagdollWakeUper) return nullptr;
    // The shared ragdoll may still carry the component from an earlier knock-down. Init runs
    // either way, so it starts from the body's present health, defence and faction.
    Ref<Game::RagdollWakeUper> wakeUper = currentRagdoll->GetInChildren<Game::RagdollWakeUper>();
    if (!wakeUper) wakeUper = Game::RagdollWakeUper::Attach(RagdollWakeUper, *GetRagdollHips());
    wakeUper->Init(Object(), Health.Max, Health.Current, Defence, Faction);
    return wakeUper;
}

void Human::ClearCurrentRagdoll() {
    // Left running, the corpse's timer would take away the ragdoll of a later knock-down.
    DestroyRagdollTime = 0;
    if (!currentRagdoll) return;

    if (ragdollDrowning) ragdollDrowning->DestroyNow();
    // The exchange tests and forgets the template in one step. A corpse made from it goes back to
    // the pool, while the shared ragdoll is only switched off for its next use.
    if (std::exchange(specificRagdoll, nullptr)) {
        PoolManager::Instance()->ReturnToPool(currentRagdoll);
    } else {
        currentRagdoll->SetActive(false);
    }
    // Forgotten here, so that the next TakeRagdoll chooses anew.
    currentRagdoll = nullptr;
}

Ref<SceneObject> Human::GetRagdollHips() const {
    return currentRagdoll ? GetHipsTransform(*currentRagdoll) : nullptr;
}

}
