/*
 * Counts the water volumes that the object is inside and remembers the surface height of the one
 * entered last. The callbacks change the count, and CheckSurface turns it into the InWater flag,
 * so a change shows at the next check. With two overlapping volumes, leaving one still leaves a
 * count of 1 and the object in water.
 */
#include "game/characters/sensors/WaterSensor.h"

#include "engine/physics/Collider.h"
#include "game/core/GameManager.h"

namespace Game {

bool WaterSensor::IsWater(const Collider& collider) {
    static const int WaterLayerNumber = LayerNamed("Water");
    return collider.Object().Layer() == WaterLayerNumber;
}

// Unlike a deactivation, this forgets the height as well.
void WaterSensor::Reset() {
    ForgetVolumes();
    currSurfaceStatePack = {};
    waterHeight = defaultSurfaceHeight;
}

void WaterSensor::OnActivated() {
    if (DebugLog) GameManager::DebugLog("Сенсор воды проснулся.");
}

void WaterSensor::OnDeactivated() {
    // No exit is reported to an inactive object. The height stays, for a ragdoll that takes the body's place.
    if (!Object().IsActive()) ForgetVolumes();
}

void WaterSensor::OnVolumeEnter(Collider& other) {
    // A repeated entry into the volume entered last is not counted twice.
    if (!IsWater(other) || lastEnteredTrigger == &other) return;
    waterHeight = other.Object().Position().y;
    ++waterTriggersCount;
    lastEnteredTrigger = other;
    if (DebugLog) Log::Info("Вошел в триггер: {} {}", waterTriggersCount, other.Object().Name);
}

void WaterSensor::OnVolumeExit(Collider& other) {
    if (!IsWater(other)) return;
    if (lastEnteredTrigger == &other) lastEnteredTrigger = nullptr;
    // An exit that arrives after the count was cleared stops at 0 and does not make it negative.
    waterTriggersCount = std::max(0, waterTriggersCount - 1);
    if (DebugLog) GameManager::DebugLog("Вышел из триггера: {}", waterTriggersCount);
}

void WaterSensor::CheckSurface() {
    currSurfaceStatePack.InWater = waterTriggersCount > 0;
}

void WaterSensor::ForgetVolumes() {
    waterTriggersCount = 0;
    lastEnteredTrigger = nullptr;
    currSurfaceStatePack.InWater = false;
}

}
