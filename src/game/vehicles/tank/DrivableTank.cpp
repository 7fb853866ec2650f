/*
 * Borrows a gun controller from the pool when someone takes the tank, and gives it back when they
 * get out or the tank is deinitialised. A set `gunControll` marks one as out, so a second Drive
 * takes no other and a second release does nothing.
 */
#include "game/vehicles/tank/DrivableTank.h"

#include "engine/physics/Contact.h"
#include "game/characters/player/Player.h"
#include "game/core/pool/PoolManager.h"
#include "game/npc/health/BaseStatusNPC.h"
#include "game/vehicles/DriverStatus.h"
#include "game/vehicles/tank/TankGunController.h"

namespace Game {

void DrivableTank::DeInit() {
    DrivableVehicle::DeInit();
    ReleaseGunController();
}

void DrivableTank::Drive(Player& driver) {
    DrivableVehicle::Drive(driver);
    if (!GunController || gunControll) return;
    PoolManager& pool = *PoolManager::Instance();
    gunControll = pool.GetFromPool(GunController);
    // Hooked to the return itself, so the gun drops its launcher and its hold on the tank
    // whichever path sends it back.
    pool.AddBeforeReturnEvent(gunControll, {this, [](SceneObject& gun) { gun.Get<TankGunController>()->DeInit(); }});
    gunControll->Object().SetParent(Object(), Keep::Local);
    gunControll->Object().SetLocalPose({});
    gunControll->Init(*this, driver);
}

void DrivableTank::GetOut() {
    DrivableVehicle::GetOut();
    ReleaseGunController();
}

void DrivableTank::ReleaseGunController() {
    if (gunControll) PoolManager::Instance()->ReturnToPool(std::exchange(gunControll, nullptr));
}

void DrivableTank::OnContactSpecific(const Contact& contact) {
    if (!contact.OtherObject) return;
    const Ref<BaseStatusNPC> victim = contact.OtherObject->Get<BaseStatusNPC>();
    if (!victim) return;
    victim->OnHit(DamageType::Collision, CurrentDriver, CrushDamage, contact.Point, contact.Normal, 0);
}

}
