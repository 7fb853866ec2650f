/*
 * Sets up and runs the car form of a robot, and hurts a player who drives it too deep. RobotDrives
 * asks whether the current player is a robot, which settles the answers about enter and exit
 * animations.
 */
#include "game/vehicles/transformer/DrivableCarForTransformer.h"

#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/characters/sensors/WaterSensor.h"
#include "game/vehicles/DriverStatus.h"
#include "game/vehicles/VehicleStatus.h"

namespace Game {

void DrivableCarForTransformer::Init() {
    if (!VehicleControllerPrefab)
        Fail(fmt::format("{0} DrivableVehicle is missing VehicleControllerPrefab", Object().Name));
    GetVehicleStatus()->Initialization(false);
    ApplyCenterOfMass(VehiclePoints.CenterOfMass);
    ChangeBodyColor(BodyRenderers);
    if (WaterSensor) WaterSensor->Init();
}

bool DrivableCarForTransformer::RobotDrives() {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    return interactions && interactions->Player()->IsTransformer;
}

void DrivableCarForTransformer::OnPhysicsStep() {
    const float height = VehicleSpecificPrefab ? VehicleSpecificPrefab->MaxHeight : 0;
    // Half the height is added to reach the car's middle: with MaxHeight 2, a position of -15.5
    // gives -14.5, which is below -14, so a 0.02 s step deals 10 * 0.02 = 0.2 damage.
    if (CurrentDriver && CurrentDriver->IsPlayer() && Object().Position().y + height / 2 < waterDepth)
        CurrentDriver->OnHit(DamageType::Water, nullptr, DamagePerDrow * Time::Step, {}, {}, 0);
    DrivableVehicle::OnPhysicsStep();
}

}
