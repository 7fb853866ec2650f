/*
 * Runs one metro station: it registers itself with the manager, detects a player walking down into
 * it, and plays the cutscenes for going in and coming out. The manager's GetInMetro sets InMetro
 * and calls back into EnterInMetro; ExitMetroCallback clears the flag again. Arriving at a station
 * and leaving by the one entered both go through ExitFromMetro.
 */
#include "game/world/metro/Metro.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/missions/cutscenes/CutsceneManager.h"
#include "game/ui/map/MarkForMiniMap.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/world/metro/MetroManager.h"

namespace Game {

void Metro::OnStarted() {
    MetroManager::Instance()->RegisterMetro(*this);
    if (!MetroMark) MetroMark = Object().GetInChildren<MetroMarkForMiniMap>(Inactive::Include);
    if (MetroMark) MetroMark->MainMetro = this;
}

void Metro::OnVolumeEnter(Collider& other) {
    const PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
    const Ref<Player> player = interactions.Player();
    // The collider may belong to a part of the player, so the owner is looked for among its
    // parents.
    if (!player || other.Object().GetInParents<Player>() != player) return;
    if (player->IsFlying() || interactions.inVehicle) return;
    // Height is measured from the station's origin: with the station at 10, a player at 7 gives -3
    // and goes in, while one at 8.5 gives -1.5 and does not.
    if (player->Object().Position().y - Object().Position().y < MetroHight) MetroManager::Instance()->GetInMetro();
}

void Metro::EnterInMetro(Callback<> callback) {
    MetroManager::Instance()->CurrentMetro = this;
    MainEnterCutsceneManager->Init(std::move(callback), {this, &Metro::ExitMetroCallback});
}

void Metro::ExitFromMetro() {
    MetroManager& manager = *MetroManager::Instance();
    // The arrival station becomes the current one and the choice is dropped, so TakeTheSubway does
    // nothing until another terminus is set.
    manager.CurrentMetro = this;
    manager.TerminusMetro = nullptr;
    if (const Ref<Player> player = PlayerInteractionsManager::Instance()->Player())
        player->Object().SetPositionAndRotation(EnterPoint->Position(), EnterPoint->Rotation());
    // Both callbacks are the same, so InMetro is cleared whichever of them the cutscene calls.
    MainExitCutsceneManager->Init({this, &Metro::ExitMetroCallback}, {this, &Metro::ExitMetroCallback});
}

void Metro::ExitMetroCallback() {
    MetroManager::Instance()->InMetro = false;
}

void Metro::RemoveObstructive() {
    const Vec3 centre = Object().TransformPoint(DeathBox.Center());
    m_ObstructiveRigids.clear();
    for (const Ref<Collider>& collider : Physics::OverlapBox(centre, DeathBox.Extents(), Object().Rotation())) {
        const Ref<RigidBody> body = collider->Body();
        // A vehicle with several colliders turns up once for each, but its body is listed once, so
        // DestroyVehicle is not called on it repeatedly.
        if (body && std::ranges::find(m_ObstructiveRigids, body) == m_ObstructiveRigids.end())
            m_ObstructiveRigids.push_back(body);
    }
    for (const Ref<RigidBody>& body : m_ObstructiveRigids) {
        if (!body) continue;
        if (const Ref<DrivableVehicle> vehicle = body->Object().Get<DrivableVehicle>()) vehicle->DestroyVehicle();
    }
}

}
