/*
 * Runs the helicopter's body: blades, rotor sound, drag, guns and obstacles. All the rotor effects
 * hang on bladesRotateSpeed, which the flight controller raises through the setter and SpinBlades
 * lowers once there is no controller. Drive borrows the gun controller after the base class has
 * seated the driver, and GetOut sends it back.
 */
#include "game/vehicles/helicopter/DrivableHelicopter.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "game/characters/player/Player.h"
#include "game/core/pool/PoolManager.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/helicopter/HelicopterController.h"
#include "game/vehicles/helicopter/HelicopterGunController.h"

namespace Game {

void DrivableHelicopter::OnCreated() {
    DrivableVehicle::OnCreated();
    bladesAudioSource = Object().GetInChildren<AudioSource>(Inactive::Include);
    if (bladesAudioSource) bladesAudioSource->Stop();
    if (const auto flight =
            VehicleControllerPrefab ? VehicleControllerPrefab.Prototype().Get<HelicopterController>() : nullptr) {
        // Taken from the controller's prototype, so pitch and drag have their full-speed value
        // before anyone flies. Without a flight controller the default stays.
        maxBladeRotateSpeed = flight->MaxBladesRotateSpeed;
    }
}

void DrivableHelicopter::Init() {
    DrivableVehicle::Init();
    // A helicopter that comes back from the pool must not start with its old rotor speed.
    bladesRotateSpeed = 0;
}

bool DrivableHelicopter::IsGrounded() const {
    const Ref<HelicopterController> flight = controller ? controller.As<HelicopterController>() : nullptr;
    return !flight || flight->IsGrounded();
}

void DrivableHelicopter::Drive(Player& driver) {
    DrivableVehicle::Drive(driver);
    if (!controller) return;
    // The camera stays with the pilot while he boards, and must not pass through the hull meanwhile; the controller
    // lets it through once it follows the helicopter.
    GetVehicleStatus()->RemoveCameraIgnoreCollision();
    // Nothing of the body's own may run on under the pilot but the deep-water test, which drowns him when it sinks.
    StopAllRoutines();
    // Has to follow StopAllRoutines, which would end this check as well.
    StartWaterCheck();
    if (!GunController || gunControllerLocal) return;
    PoolManager& pool = *PoolManager::Instance();
    gunControllerLocal = pool.GetFromPool(GunController);
    SceneObject& guns = gunControllerLocal->Object();
    guns.SetParent(Object(), Keep::Local);
    guns.SetLocalPosition({});
    guns.SetLocalRotation({});
    // The clean-up hangs on the return itself, so it also runs when someone other than GetOut
    // sends the guns back. DeInit must come before the reference is dropped.
    pool.AddBeforeReturnEvent(guns, {this, [this](SceneObject&) {
                                         if (gunControllerLocal) gunControllerLocal->DeInit();
                                         gunControllerLocal = nullptr;
                                     }});
    gunControllerLocal->Init(*this, driver);
}

void DrivableHelicopter::GetOut() {
    DrivableVehicle::GetOut();
    ReturnGunController();
}

void DrivableHelicopter::ReturnGunController() {
    if (gunControllerLocal) PoolManager::Instance()->ReturnToPool(gunControllerLocal);
}

bool DrivableHelicopter::AddObstacle() {
    const bool added = DrivableVehicle::AddObstacle();
    if (added && AdditionalObstacles) AdditionalObstacles->SetActive(true);
    return added;
}

void DrivableHelicopter::RemoveObstacle() {
    DrivableVehicle::RemoveObstacle();
    if (AdditionalObstacles && AdditionalObstacles->IsActiveSelf()) AdditionalObstacles->SetActive(false);
}

void DrivableHelicopter::OnPhysicsStep() {
    DrivableVehicle::OnPhysicsStep();
    SpinBlades();
    if (bladesAudioSource) {
        if (bladesRotateSpeed > 0) {
            // The pitch is the share of full speed: 5 out of 20 plays at 0.25.
            bladesAudioSource->Pitch = bladesRotateSpeed / maxBladeRotateSpeed;
            if (!bladesAudioSource->IsPlaying()) bladesAudioSource->Play();
        } else if (bladesAudioSource->IsPlaying()) {
            bladesAudioSource->Stop();
        }
    }
    // Still blades give no drag, so a dead helicopter drops freely; at half speed it gets half of
    // RigidbodyMaxDrag.
    MainRigidbody()->Drag = RigidbodyMaxDrag * bladesRotateSpeed / maxBladeRotateSpeed;
}

void DrivableHelicopter::SpinBlades() {
    if (bladesRotateSpeed <= 0) return;
    // Takes off 1 per second in all, so blades at 20 need 20 seconds to stop.
    if (!controller) bladesRotateSpeed = std::max(0.f, bladesRotateSpeed - Time::Step);
    if (BigBlade) BigBlade->Rotate(Euler(0, bladesRotateSpeed, 0));
    if (SmallBlade) SmallBlade->Rotate(Euler(bladesRotateSpeed, 0, 0));
}

}
