/*
 * Keeps track of which vehicle the player could enter, shows the matching buttons and moves the
 * player across the map. ChooseVehicle prunes nearestVehicles and stores the closest usable one in
 * LastDrivableVehicle, which the entry and exit code then works on. Button changes either apply at
 * once or go through two delayed routines, with outFromCar forcing the delay after an exit.
 * Teleports run as a routine that waits until the player is free to be moved.
 */
#include "game/characters/player/PlayerInteractionsManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"
#include "game/missions/events/GameEventManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/world/metro/MetroManager.h"

namespace Game {
namespace {

constexpr float waitingTimeForVehicleButtons = 5;
// A vehicle at exactly this distance already counts as too far.
constexpr float distanceForDisableGetIn = 6;
constexpr float TeleportRetryDelay = 0.25f;

}

// Null for a kind without an icon, in which case SwitchInOutVehicleButtons keeps the icon shown
// before.
SpritePtr SpritesForGetInButton::Of(VehicleType type) const {
    switch (type) {
        case VehicleType::Car: return Car;
        case VehicleType::Motorbike: return Motorbike;
        case VehicleType::Bicycle: return Bicycle;
        case VehicleType::Tank: return Tank;
        case VehicleType::Copter: return Copter;
        case VehicleType::Boat: return Boat;
        case VehicleType::Mech: return Mech;
        default: return nullptr;
    }
}

void PlayerInteractionsManager::OnCreated() {
    // The first manager created stays the instance; a later one does not replace it.
    if (!instance) instance = this;
}

bool PlayerInteractionsManager::IsPlayerInMetro() {
    return MetroManager::InstanceExists() && MetroManager::Instance()->InMetro;
}

Ref<Player> PlayerInteractionsManager::Player() const {
    return PlayerManager::CurrentPlayer();
}

// The vehicle comes first, then the ragdoll's hips, and the player's own object only when neither
// applies.
Vec3 PlayerInteractionsManager::GetPlayerPosition() const {
    if (IsDrivingAVehicle()) return LastDrivableVehicle->Object().Position();
    const Ref<SceneObject> ragdollHips = Player()->GetRagdollHips();
    return ragdollHips ? ragdollHips->Position() : Player()->Object().Position();
}

bool PlayerInteractionsManager::InteractionsAllowed() const {
    return !GameEventManager::Instance()->MassacreTaskActive && !PlayerManager::Instance()->WeaponIsRecharging();
}

// The caller must have checked that LastDrivableVehicle is set.
bool PlayerInteractionsManager::IsAbleToInteractWithVehicle() const {
    return LastDrivableVehicle->IsAbleToEnter();
}

bool PlayerInteractionsManager::IsReplaceOnRagdollAfterAnimation() const {
    return LastDrivableVehicle && LastDrivableVehicle->GetVehicleType() == VehicleType::Motorbike;
}

// Goes by the vehicle's controller and not by inVehicle, so it can already be true while the
// player is still getting in.
bool PlayerInteractionsManager::IsDrivingAVehicle() const {
    return LastDrivableVehicle && LastDrivableVehicle->controller;
}

void PlayerInteractionsManager::NewNearestVehicle(DrivableVehicle& vehicle) {
    // A vehicle reported twice is listed once.
    if (std::ranges::count(nearestVehicles, Ref(vehicle)) == 0) nearestVehicles.push_back(vehicle);
}

void PlayerInteractionsManager::AddObstacle(DrivableVehicle& vehicle) {
    // Listed only when the vehicle really took the obstacle, so each removal matches one
    // successful addition.
    if (vehicle.AddObstacle()) vehiclesWithObstacles.push_back(vehicle);
}

void PlayerInteractionsManager::RemoveObstacles() {
    // The list is emptied before the loop runs, and vehicles destroyed in the meantime are
    // skipped.
    for (const Ref<DrivableVehicle>& vehicle : std::exchange(vehiclesWithObstacles, {})) {
        if (vehicle) vehicle->RemoveObstacle();
    }
}

void PlayerInteractionsManager::ChooseVehicle() {
    if (inVehicle) return;
    // Dropped first, because everything below dereferences the listed vehicles.
    std::erase_if(nearestVehicles, [](const Ref<DrivableVehicle>& vehicle) { return !vehicle || !vehicle->IsLive(); });
    if (nearestVehicles.empty() || !InteractionsAllowed()) return SwitchInOutVehicleButtons(false, false, false);

    // Taken before the distance filter on purpose of the last line: a lone car 7 units away is
    // filtered out, yet onlyOne still lets the get-in button be hidden.
    const bool onlyOne = nearestVehicles.size() == 1 && nearestVehicles.front()->IsAbleToEnter();
    // With several vehicles around, a player already walking to one keeps it as his target.
    if (!onlyOne && Player()->MoveToCar) return;
    const auto distanceTo = [&](const Ref<DrivableVehicle>& vehicle) {
        return Distance(vehicle->Object().Position(), Player()->Object().Position());
    };
    std::erase_if(nearestVehicles, [&](const auto& vehicle) { return distanceTo(vehicle) >= distanceForDisableGetIn; });

    Ref<DrivableVehicle> nearest;
    for (const Ref<DrivableVehicle>& vehicle : nearestVehicles) {
        // At equal distances the later entry wins.
        if (vehicle->IsAbleToEnter() && (!nearest || distanceTo(vehicle) <= distanceTo(nearest))) nearest = vehicle;
    }
    if (nearest) LastDrivableVehicle = nearest;
    // When several vehicles are near but none can be entered, the buttons stay as they are.
    if (nearest || onlyOne) SwitchInOutVehicleButtons(static_cast<bool>(nearest), false, false);
}

void PlayerInteractionsManager::SwitchInOutVehicleButtons(bool vehicleIn, bool vehicleOut, bool wait) {
    if (Player()->IsTransformer) return;
    if (!GetInVehicleButton || !GetOutVehicleButton) return Log::Warning("GetOutButton or GetInButton is not set");
    // Stored even when the change is delayed, because InVehicleButton reads it only after its
    // wait.
    currentStateForGetInButton = vehicleIn;
    if (const SpritePtr icon = LastDrivableVehicle ? GetInSprites.Of(LastDrivableVehicle->GetVehicleType()) : nullptr) {
        GetInIcon->Sprite = icon;
    }
    if (wait || outFromCar) {
        Start(InVehicleButton());
        Start(OutVehicleButton(vehicleOut));
    } else {
        GetInVehicleButton->Object().SetActive(vehicleIn);
        GetOutVehicleButton->Object().SetActive(vehicleOut);
    }
}

// A robot bought during the wait has no such buttons: its own takes their place.
Routine PlayerInteractionsManager::InVehicleButton() {
    co_await Seconds(waitingTimeForVehicleButtons);
    // Uses the state at the end of the wait, so a newer request made meanwhile wins over the one
    // that started this routine.
    if (!Player()->IsTransformer) GetInVehicleButton->Object().SetActive(currentStateForGetInButton);
}

// Unlike the get-in button, `key` is fixed when the routine starts.
Routine PlayerInteractionsManager::OutVehicleButton(bool key) {
    co_await Seconds(waitingTimeForVehicleButtons);
    if (!Player()->IsTransformer) GetOutVehicleButton->Object().SetActive(key);
    // From here on ChooseVehicle's button changes take effect at once again.
    outFromCar = false;
}

void PlayerInteractionsManager::ResetGetInOutButtons() {
    SwitchInOutVehicleButtons(true, false, true);
    outFromCar = true;
    inVehicle = sitInVehicle = false;
}

// False only when there is no player. True means that the move has been scheduled, not that it is
// done; a newer request replaces one still waiting.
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
    // Checks again every quarter of a second, without a limit, until the player is out of any
    // vehicle, not getting in or out, and has no ragdoll.
    while (inVehicle || PlayerManager::Instance()->IsGettingInOrOut() || Player()->CurrentRagdoll()) {
        co_await Seconds(TeleportRetryDelay);
    }
    SceneObject& body = Player()->Object();
    // Switched off during the move, so that the body becomes active again only at its new place.
    body.SetActive(false);
    body.SetPositionAndRotation(position, rotation);
    body.SetActive(true);
}

}
