#include "content/city/CityPlaces.h"
#include "game/camera/CameraManager.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "support/GameDriver.h"

using namespace Game;

namespace {

constexpr auto TimeToSettle = 1.05s;  ///< The camera holds still for a second.

}

void GameDriver::PlacePlayerAt(Content::Landmark landmark, Vec3 offset) {
    const Content::Spot spot = Content::City::At(landmark);
    PlacePlayerAt(spot.Offset(offset), spot.Yaw);
}

void GameDriver::PlacePlayerAt(Vec3 position, float yaw) {
    PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(position, Euler(0, yaw, 0));
    // The stick steers relative to the view, so that goes behind him.
    CameraManager::Instance()->GetCurrentCameraMode()->Reset();
    Wait(TimeToSettle);
}

Vec3 GameDriver::PlayerPosition() const {
    return PlayerInteractionsManager::Instance()->GetPlayerPosition();
}

float GameDriver::PlayerHealth() const {
    return PlayerInteractionsManager::Instance()->Player()->Health.Current;
}
