/*
 * Binds a controller to the vehicle the player drives and lets it go again. Init brings in the
 * interior, sets up controls and camera, moves the centre of mass and starts the engine sound;
 * DeInit drops all references and then calls back. Between them each physics step keeps the
 * player's stamina and health running and switches the engine off in deep water.
 */
#include "game/vehicles/VehicleController.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "game/camera/CameraManager.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/characters/sensors/WaterSensor.h"
#include "game/core/music/RadioManager.h"
#include "game/core/pool/PoolManager.h"
#include "game/input/Controls.h"
#include "game/ui/DangerIndicator.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleParts.h"
#include "game/vehicles/car/CarSpecific.h"

namespace Game {

void VehicleController::Init(Game::DrivableVehicle& drivableVehicle) {
    if (drivableVehicle.VehicleSpecificPrefab) {
        VehicleSpecific = PoolManager::Instance()->GetFromPool(drivableVehicle.VehicleSpecificPrefab);
        VehicleSpecific->Object().SetParent(Object(), Keep::Local);
    }
    MainRigidbody = drivableVehicle.MainRigidbody();
    // Read before ApplyCenterOfMass below replaces it; afterwards the body's own value could no
    // longer be had from here.
    primordialCenterOfMass = MainRigidbody->CenterOfMass();
    // Must be set before StartEngineSound, which reads the sounds through it.
    DrivableVehicle = drivableVehicle;
    Controls::SetControlsByVehicle(GetVehicleType());
    SetCameraFollowTarget(drivableVehicle);
    player = PlayerInteractionsManager::Instance()->Player();
    drivableVehicle.ApplyCenterOfMass(drivableVehicle.VehiclePoints.CenterOfMass);
    StartEngineSound();
    IsInitialized = true;
}

void VehicleController::SetCameraFollowTarget(Game::DrivableVehicle& drivableVehicle) {
    CameraManager& camera = *CameraManager::Instance();
    camera.SetCameraTarget(drivableVehicle.Object());
    camera.SetMode(CameraModeType)->SetCameraConfigMode(ConfigName);
}

void VehicleController::StartEngineSound() {
    const Ref<VehicleSound> sounds = DrivableVehicle->SoundsPrefab;
    if (!EngineAudioSource || !sounds || sounds->EngineSounds.empty() || !sounds->EngineSounds.front()) return;
    EngineAudioSource->SetClip(
        DrivableVehicle->VehicleSpecificPrefab.Prototype().Get<CarSpecific>()->EngineSounds.at(0));
    EngineAudioSource->Play();
}

void VehicleController::DeInit(std::function<void()> callbackAfterDeInit) {
    IsInitialized = false;
    if (EngineAudioSource) {
        EngineAudioSource->Stop();
        EngineAudioSource->SetClip(nullptr);
    }
    MainRigidbody = nullptr;
    DrivableVehicle = nullptr;
    PoolManager::Instance()->ReturnToPool(std::exchange(VehicleSpecific, nullptr));
    // Comes last, so the callback finds the controller already cut loose from its vehicle and may
    // start another ride.
    if (callbackAfterDeInit) callbackAfterDeInit();
}

void VehicleController::OnPhysicsStep() {
    // After DeInit the component may still get steps, and this ends them.
    if (!DrivableVehicle) return;
    // While the door shuts behind the player, the body looks after itself again.
    const bool hasPlayer = player && DrivableVehicle->controller == this;
    if (hasPlayer) {
        player->stats.stamina.DoFixedUpdate();
        player->Health.DoFixedUpdate();
    }
    if (DrivableVehicle->WaterSensor->InWater() && DrivableVehicle->DeepInWater) {
        Drowning();
        // A vehicle without its player still loses its engine, but the warning and the radio
        // belong to the player and are left alone.
        if (!hasPlayer) return;
        DangerIndicator::Instance()->Activate("You are drowning.");
        RadioManager::Instance()->DisableRadio();
    } else {
        // Called on each step outside deep water, not just on coming out of it, so an override
        // must bear being repeated.
        EnableEngine();
        if (hasPlayer) DangerIndicator::Instance()->Deactivate();
    }
}

}
