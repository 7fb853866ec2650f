#include "game/vehicles/mech/DrivableMech.h"

#include "engine/physics/RigidBody.h"
#include "game/characters/player/Player.h"
#include "game/core/pool/PoolManager.h"
#include "game/vehicles/mech/MechAnimationController.h"
#include "game/vehicles/mech/MechGunController.h"

namespace Game {

void DrivableMech::Init() {
    DrivableVehicle::Init();
    MainRigidbody()->ResetInertia();
    if (!AnimationController) AnimationController = Object().GetInChildren<MechAnimationController>();
}

void DrivableMech::DeInit() {
    DrivableVehicle::DeInit();
    MainRigidbody()->ResetInertia();
}

void DrivableMech::Drive(Player& driver) {
    DrivableVehicle::Drive(driver);
    // Upright, whatever it walks into, but free to turn.
    MainRigidbody()->SetLocks({.X = true, .Z = true});
    if (!GunControllerPrefab || gunControll) return;

    PoolManager& pool = *PoolManager::Instance();
    gunControll = &pool.GetFromPool(GunControllerPrefab);
    pool.AddBeforeReturnEvent(gunControll, {this, [](SceneObject& guns) { guns.Get<MechGunController>()->DeInit(); }});
    gunControll->Object().SetParent(Object(), Keep::Local);
    gunControll->Object().SetLocalPosition({});
    gunControll->Object().SetLocalRotation({});
    gunControll->Init(*this, driver);
}

void DrivableMech::GetOut() {
    DrivableVehicle::GetOut();
    MainRigidbody()->SetLocks({});
    ReturnGunController();
}

void DrivableMech::ReturnGunController() {
    if (gunControll) PoolManager::Instance()->ReturnToPool(std::exchange(gunControll, nullptr));
}

}
