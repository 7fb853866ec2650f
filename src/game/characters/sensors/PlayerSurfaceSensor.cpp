/*
 * Refreshes the surface state at each physics step, has a player in a vehicle checked for
 * drowning, and hands the water height to the underwater effect.
 */
#include "game/characters/sensors/PlayerSurfaceSensor.h"

#include "game/camera/UnderwaterEffect.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"

namespace Game {

void PlayerSurfaceSensor::OnPhysicsStep() {
    CheckSurface();
    if (player && PlayerInteractionsManager::Instance()->inVehicle) player->CheckDrowning();
    // With no water in or below, the effect keeps its last depth.
    if (!AboveWater() && !InWater()) return;
    if (const Ref<UnderwaterEffect> underwaterEffect = UnderwaterEffect::Instance())
        underwaterEffect->SetDepth(waterHeight);
}

}
