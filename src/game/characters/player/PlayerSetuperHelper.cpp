/*
 * Finds the parts of a player's body that were not assigned and initialises them, motor first and
 * water sensor last.
 */
#include "game/characters/player/PlayerSetuperHelper.h"

#include "game/characters/motor/AnimationController.h"
#include "game/characters/player/Player.h"
#include "game/characters/sensors/SurfaceSensor.h"
#include "game/combat/weapons/WeaponController.h"

namespace Game {

void PlayerInitializer::Initialaize() {
    if (!PlayerAm) PlayerAm = Object().Get<AnimationController>();
    if (!PlayerWc) PlayerWc = Object().Get<WeaponController>();
    if (!PlayerStatus) PlayerStatus = Object().Get<Player>();
    if (!WaterSensor) WaterSensor = Object().GetInChildren<SurfaceSensor>();

    PlayerAm->Initialization();
    // Weapons are optional; the other three parts must be present on the body.
    if (PlayerWc) PlayerWc->Initialization();
    PlayerStatus->Initialization(true);
    WaterSensor->Init();
}

}
