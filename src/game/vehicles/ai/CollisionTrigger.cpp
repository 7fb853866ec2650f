/*
 * Passes contacts in its box to the Autopilot above it, looked up when first needed.
 */
#include "game/vehicles/ai/CollisionTrigger.h"

#include "game/vehicles/ai/Autopilot.h"

namespace Game {

void CollisionTrigger::OnVolumeStay(Collider& other) {
    if (!autopilot) autopilot = Object().GetInParents<Autopilot>();
    if (autopilot) autopilot->OnSensorStay(other, SensorType);
}

}
