#include "game/missions/events/GameEventManager.h"

#include "game/missions/achievements/Achievement.h"
#include "game/missions/quests/Qwest.h"
#include "game/progression/pickups/CollectionPickUpsManager.h"
#include "game/ui/UIGame.h"

namespace Game {

using GameEvent = GameEventManager::GameEvent;

void GameEventManager::OnCreated() {
    if (!instance) instance = this;
    if (const Ref<UIGame> hud = UIGame::Instance()) {
        hud->OnPausePanelOpen.Subscribe(this, &GameEventManager::SaveAchievements);
        hud->OnExitInMenu.Subscribe(this, &GameEventManager::SaveAchievements);
    }
}

void GameEventManager::OnAppPause(bool paused) {
    if (paused) SaveAchievements();
}

void GameEventManager::SaveAchievements() {
    if (const auto collections = CollectionPickUpsManager::Instance()) collections->SaveCollections();
}

// A handler may start or settle quests and achievements, so both passes walk a copy.

void GameEvent::ByPass(auto handler, auto&&... arguments) {
    for (const Ref<Qwest>& qwest : std::vector(hub.ActiveQwests)) {
        if (hub.TimeQwestActive() && qwest != hub.CurrentTimeQwest) continue;
        std::invoke(handler, *qwest->GetCurrentTask(), arguments...);
    }
}

void GameEvent::ByByPass(auto handler, auto&&... arguments) {
    for (const Ref<Achievement>& achievement : std::vector(hub.activeAchievements)) {
        std::invoke(handler, *achievement, arguments...);
    }
}

void GameEvent::Broadcast(auto handler, auto&&... arguments) {
    ByPass(handler, arguments...);
    ByByPass(handler, arguments...);
}

void GameEvent::PlayerDeadEvent(SuicideAchievment::DethType dethType) {
    ByPass(&IEvent::PlayerDeadEvent, SuicideAchievment::DethType::None);
    ByByPass(&IEvent::PlayerDeadEvent, dethType);
}

void GameEvent::NpcKilledEvent(Vec3 position, Faction faction, HitEntity& victim, Ref<HitEntity> killer) {
    Broadcast(&IEvent::NpcKilledEvent, position, faction, victim, killer);
}

void GameEvent::PickedQwestItemEvent(Vec3 position, QwestPickupType pickupType, Ref<BaseTask> relatedTask) {
    Broadcast(&IEvent::PickedQwestItemEvent, position, pickupType, relatedTask);
}

void GameEvent::PointReachedEvent(Vec3 position, Ref<BaseTask> task) {
    Broadcast(&IEvent::PointReachedEvent, position, task);
}

void GameEvent::PointReachedByVehicleEvent(Vec3 position, Ref<BaseTask> task, DrivableVehicle& vehicle) {
    Broadcast(&IEvent::PointReachedByVehicleEvent, position, task, vehicle);
}

void GameEvent::GetIntoVehicleEvent(DrivableVehicle& vehicle) {
    Broadcast(&IEvent::GetIntoVehicleEvent, vehicle);
}
void GameEvent::GetOutVehicleEvent(DrivableVehicle& vehicle) {
    Broadcast(&IEvent::GetOutVehicleEvent, vehicle);
}

void GameEvent::PickUpCollectionEvent(std::string_view collectionName) {
    ByByPass(&IEvent::PickUpCollectionEvent, collectionName);
}

void GameEvent::GetLevelEvent(int level) {
    ByByPass(&IEvent::GetLevelEvent, level);
}
void GameEvent::GetShopEvent() {
    ByByPass(&IEvent::GetShopEvent);
}
void GameEvent::VehicleDrawingEvent(DrivableVehicle& vehicle) {
    ByByPass(&IEvent::VehicleDrawingEvent, vehicle);
}
void GameEvent::BuyItemEvent(GameItem& item) {
    ByPass(&BaseTask::BuyItemEvent, item);
}

}
