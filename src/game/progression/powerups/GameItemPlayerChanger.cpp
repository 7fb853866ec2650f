/*
 * Swaps the hero's body for as long as the power-up runs. CanBeEquiped probes the surroundings
 * with rays before the swap, Activate ends a rival changer and switches the player, and Deactivate
 * brings the usual player back. Both build on the base class, which keeps the shared list of
 * active power-ups.
 */
#include "engine/physics/Physics.h"
#include "game/characters/motor/AnimationController.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"
#include "game/progression/equipment/StuffManager.h"
#include "game/progression/powerups/GameItemPowerUp.h"

namespace Game {

bool GameItemPlayerChanger::CanBeEquiped() const {
    if (!GameItemPowerUp::CanBeEquiped()) return false;
    // An active item skips the probing, and with it the check that the player is alive.
    return isActive || (HasRoom() && !PlayerManager::Instance()->Player->IsDead());
}

bool GameItemPlayerChanger::HasRoom() const {
    constexpr float AboveGround = 0.05f;
    const PlayerManager& players = *PlayerManager::Instance();
    const SceneObject& body = players.Player->Object();
    // The slight lift keeps the level rays from running along the ground itself.
    const Vec3 feet = body.Position() + AboveGround * Axis::Up;
    const auto isClear = [&](Vec3 origin, Vec3 direction, float length) {
        return !Physics::Raycast(origin, direction, length, {players.DefaulAnimationController->ObstaclesLayerMask});
    };
    return isClear(feet - body.Right(), body.Right(), ModelSizeVector.x) &&
           isClear(feet, body.Up(), ModelSizeVector.y) &&
           isClear(feet - body.Forward(), body.Forward(), ModelSizeVector.z);
}

void GameItemPlayerChanger::Activate() {
    GameItemPowerUp::Activate();
    // The loop walks over a copy, because Deactivate erases the other item from the shared list.
    for (const Ref<GameItemPowerUp>& other : std::vector(*StuffManager::ActivePowerUps)) {
        if (other != this && other.Is<GameItemPlayerChanger>()) other->Deactivate();
    }
    // This must follow the loop: deactivating another changer resets the player and would undo the
    // switch.
    PlayerManager::Instance()->SwitchPlayer(NewPlayerPrefab);
}

void GameItemPlayerChanger::Deactivate() {
    GameItemPowerUp::Deactivate();
    PlayerManager::Instance()->ResetPlayer();
}

}
