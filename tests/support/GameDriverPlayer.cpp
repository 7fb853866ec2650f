#include "content/city/CityPlaces.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "support/GameDriver.h"

using namespace Game;

namespace {

constexpr auto TimeToLand = 0.5s;

}

void GameDriver::PlacePlayerAt(Content::Landmark landmark, Vec3 offset) {
    const Content::Spot spot = Content::City::At(landmark);
    PlacePlayerAt(spot.Offset(offset), spot.Yaw);
}

void GameDriver::PlacePlayerAt(Vec3 position, float yaw) {
    PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(position, Euler(0, yaw, 0));
    Wait(TimeToLand);
}

Vec3 GameDriver::PlayerPosition() const {
    return PlayerInteractionsManager::Instance()->GetPlayerPosition();
}

float GameDriver::PlayerHealth() const {
    return PlayerInteractionsManager::Instance()->Player()->Health.Current;
}
