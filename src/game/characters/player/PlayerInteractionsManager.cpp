#include "game/characters/player/PlayerInteractionsManager.h"

#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"

namespace Game {
namespace {

constexpr float TeleportRetryDelay = 0.25f;

}

void PlayerInteractionsManager::OnCreated() {
    if (!instance) instance = this;
}

Ref<Player> PlayerInteractionsManager::Player() const {
    const Ref<PlayerManager> manager = PlayerManager::Instance();
    return manager ? manager->Player : nullptr;
}

Vec3 PlayerInteractionsManager::GetPlayerPosition() const {
    const Ref<SceneObject> ragdollHips = Player()->GetRagdollHips();
    return ragdollHips ? ragdollHips->Position() : Player()->Object().Position();
}

bool PlayerInteractionsManager::TeleportPlayerToPosition(Vec3 position, Quat rotation) {
    if (!Player()) return false;
    m_TeleportCoroutine.Stop();
    m_TeleportCoroutine = Start(PlayerToPosition(position, rotation));
    return true;
}

bool PlayerInteractionsManager::TeleportPlayerToPosition(const SceneObject& targetTransform) {
    return TeleportPlayerToPosition(targetTransform.Position(), targetTransform.Rotation());
}

Routine PlayerInteractionsManager::PlayerToPosition(Vec3 position, Quat rotation) {
    while (inVehicle || PlayerManager::Instance()->IsGettingInOrOut() || Player()->CurrentRagdoll()) {
        co_await Seconds(TeleportRetryDelay);
    }
    SceneObject& body = Player()->Object();
    body.SetActive(false);
    body.SetPositionAndRotation(position, rotation);
    body.SetActive(true);
}

}
