/*
 * Turns the player's entry into trigger volumes into quest starts and point-reached events. The
 * start and on-foot points go back to the pool once used, while the vehicle point keeps its task
 * and can report again.
 */
#include "game/missions/quests/QwestPoints.h"

#include "engine/physics/Collider.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/characters/sensors/CharacterSensor.h"
#include "game/characters/sensors/CharacterSource.h"
#include "game/core/pool/PoolManager.h"
#include "game/missions/events/GameEventManager.h"
#include "game/missions/quests/Qwest.h"

namespace Game {

void QwestStart::OnVolumeEnter(Collider& other) {
    GameEventManager& hub = *GameEventManager::Instance();
    // While a timed quest runs, the trigger ignores the entry and stays in place for a later one.
    if (hub.TimeQwestActive() || !other.Object().Get<CharacterSensor>() || !Qwest) return;
    hub.StartQwest(*Qwest);
    PoolManager::Instance()->ReturnToPool(Object());
}

void QwestPoint::OnVolumeEnter(Collider& other) {
    if (!other.Object().Get<CharacterSensor>() || !Task) return;
    // A point whose quest is deaf while another's timer runs waits for the player's return.
    if (!Task->CurrentQwest || !GameEventManager::Instance()->Hears(*Task->CurrentQwest)) return;
    // The field is cleared before the event goes out, because handling it can move the quest on;
    // another entry then finds no task and is not reported twice.
    const Ref<BaseTask> task = Task;
    Task = nullptr;
    GameEventManager::Instance()->Event.PointReachedEvent(Object().Position(), task);
    PoolManager::Instance()->ReturnToPool(Object());
}

void QwestVehiclePoint::SetRadius(float radius) {
    if (Trigger) Trigger->SetRadius(radius);
}

void QwestVehiclePoint::OnVolumeEnter(Collider& other) {
    if (!other.Object().Get<CharacterSource>() || !Task || !PlayerInteractionsManager::HasInstance()) return;
    const PlayerInteractionsManager& player = *PlayerInteractionsManager::Instance();
    // The vehicle is dereferenced below, so it is read only after driving is confirmed.
    if (!player.IsDrivingAVehicle()) return;
    GameEventManager::Instance()->Event.PointReachedByVehicleEvent(Object().Position(), Task,
                                                                   *player.LastDrivableVehicle);
}

}
