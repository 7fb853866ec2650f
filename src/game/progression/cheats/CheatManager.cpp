/*
 * Turns button presses into direct changes of the running game. Experience, money and gems go as
 * fixed amounts to the managers that hold them, while health, stamina and position are changed on
 * the player's body. The body is fetched again through Body() for each such change, but the map is
 * taken once, at the start.
 */
#include "game/progression/cheats/CheatManager.h"

#include "engine/physics/Physics.h"
#include "engine/platform/Device.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/core/GameManager.h"
#include "game/missions/events/GameEventManager.h"
#include "game/missions/quests/Qwest.h"
#include "game/progression/counters/PlayerInfoManager.h"
#include "game/progression/stats/LevelManager.h"
#include "game/ui/map/MiniMap.h"

namespace Game {

void CheatManager::OnCreated() {
    if (cheatPanel) cheatPanel->SetActive(Device::Current().IsDevelopmentBuild);
}

void CheatManager::OnStarted() {
    player = PlayerInteractionsManager::Instance()->Player();
    miniMap = MiniMap::Instance();
}

Player& CheatManager::Body() {
    // The body may have been switched since the start; a hidden one is no use to cheat on.
    player = PlayerInteractionsManager::Instance()->Player();
    return *player;
}

void CheatManager::AddExperience() {
    LevelManager::Instance()->AddExperience(expForAdd, false);
}

void CheatManager::AddHealth() {
    const auto health = static_cast<float>(healthForAdd);
    Body().Health.Setup(health, health);
}

void CheatManager::ResetStamina() {
    Body().stats.stamina.Setup();
}

void CheatManager::AddMoney() {
    PlayerInfoManager::AddMoney(moneyForAdd);
}

void CheatManager::AddGems() {
    PlayerInfoManager::AddGems(GemsForAdd);
}

void CheatManager::CompleteTask() {
    const Ref<Qwest> quest = GameEventManager::Instance()->MarkedQwest;
    // A quest between its tasks has none to finish.
    if (!quest || !quest->currentTask) {
        GameManager::DebugLog("no marked qwest");
        return;
    }
    // Moves on to the following task without testing whether the current one's goal was met.
    quest->MoveToTask(quest->currentTask->NextTask);
}

void CheatManager::Teleport() {
    if (!miniMap || !miniMap->UserMark) return;
    // Casting from high above makes the ray meet the topmost surface of the mask first. A mark at
    // height 20 casts from 820; when nothing is hit, the player stays put.
    const Vec3 above = miniMap->UserMark->Position() + Vec3{0, TeleportHeight, 0};
    const auto hit = Physics::Raycast(above, Axis::Down, Infinity, m_StaticMask);
    if (hit) Body().Object().SetPosition(hit->Point);
}

}
