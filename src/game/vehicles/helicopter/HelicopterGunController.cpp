#include "game/vehicles/helicopter/HelicopterGunController.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Image.h"
#include "game/characters/player/Player.h"
#include "game/combat/aiming/TargetManager.h"
#include "game/combat/projectiles/RangeWeaponProjectile.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/core/pool/PoolManager.h"
#include "game/input/Controls.h"
#include "game/input/panels/ControlPanels.h"
#include "game/vehicles/VehicleParts.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/helicopter/DrivableHelicopter.h"
#include "game/vehicles/helicopter/HelicopterController.h"

namespace Game {

void HelicopterGunController::OnCreated() {
    audioSource = Object().GetInChildren<AudioSource>(Inactive::Include);
}

void HelicopterGunController::Init(DrivableHelicopter& drivableHelicopter, Player& driver) {
    launcherPoints = drivableHelicopter.RocketsPoints;
    currentLauncherPointIndex = 0;
    currentHelicopter = drivableHelicopter;
    helicopterController = drivableHelicopter.controller.As<HelicopterController>();
    vehStatus = drivableHelicopter.GetVehicleStatus();
    if (!shootIndicator) shootIndicator = HelicopterControlPanel::Instance()->ReloadIndicator;

    PoolManager& pool = *PoolManager::Instance();
    if (MinigunPrefab && drivableHelicopter.MinigunPoint) {
        minigunInstance = pool.GetFromPool(MinigunPrefab);
        TakeWeapon(*minigunInstance, *drivableHelicopter.MinigunPoint, driver);
        minigunInstance->InflictDamageEvent.Subscribe(this, &HelicopterGunController::InflictDamage);
        minigunInstance->PerformAttackEvent.Subscribe(this, &HelicopterGunController::OnMinigunShot);
    }
    if (LauncherPrefab && !launcherPoints.empty()) {
        launcherInstance = pool.GetFromPool(LauncherPrefab);
        TakeWeapon(*launcherInstance, *launcherPoints.front(), driver);
        launcherInstance->BaseRigidbody = drivableHelicopter.MainRigidbody();
        launcherInstance->PerformAttackEvent.Subscribe(this, &HelicopterGunController::OnRocketLaunched);
    }
}

void HelicopterGunController::TakeWeapon(RangedWeapon& weapon, SceneObject& point, Player& driver) {
    MountGun(weapon.Object(), point);
    weapon.Object().SetActive(true);
    weapon.Init();
    weapon.SetWeaponOwner(driver);
}

void HelicopterGunController::DeInit() {
    for (const Ref<RangedWeapon> weapon : {minigunInstance, launcherInstance.As<RangedWeapon>()})
        if (weapon) DismountGun(*weapon, *this);
    minigunInstance = nullptr;
    launcherInstance = nullptr;
    currentHelicopter = nullptr;
    helicopterController = nullptr;
}

void HelicopterGunController::OnPhysicsStep() {
    if (!helicopterController || !helicopterController->IsInitialized || helicopterController->IsGrounded()) return;
    if (launcherInstance && shootIndicator) shootIndicator->FillAmount = launcherInstance->GetRechargeStatus();
    if (minigunInstance && Controls::GetButton(MinigunShootStateName)) Shoot(*minigunInstance);
    if (launcherInstance && Controls::GetButton(LauncherShootStateName)) Shoot(*launcherInstance);
}

void HelicopterGunController::Shoot(RangedWeapon& weapon) {
    const Ref<TargetManager> aiming = TargetManager::Instance();
    if (!aiming || !weapon.WeaponOwner) return;
    Vec3 direction{};
    aiming->ShootFromCamera(*weapon.WeaponOwner, weapon.GetScatterVector(), direction, weapon.AttackDistance, weapon,
                            false);
    // Never back into the helicopter's own cabin.
    const SceneObject& hull = currentHelicopter->Object();
    Vec3 local = hull.InverseTransformDirection(direction);
    local.z = std::max(local.z, 0.f);
    weapon.Attack(*weapon.WeaponOwner, hull.TransformDirection(local));
}

void HelicopterGunController::InflictDamage(Weapon& weapon, Ref<HitEntity> owner, HitEntity& victim, Vec3 position,
                                            Vec3 direction, float defenceReduction) {
    victim.OnHit(DamageType::Bullet, owner, weapon.Damage, position, direction, defenceReduction);
}

void HelicopterGunController::OnMinigunShot(Weapon& weapon) {
    weapon.PlayAttackSound(audioSource);
    if (currentHelicopter) currentHelicopter->LastGunFired = weapon;
    const Ref<WeaponManager> effects = WeaponManager::Instance();
    const Ref<RangedWeapon> gun = Ref(weapon).As<RangedWeapon>();
    if (effects && gun && gun->Muzzle) effects->StartShootSFX(*gun->Muzzle, gun->ShotSfx);
}

void HelicopterGunController::OnRocketLaunched(Weapon& weapon) {
    weapon.PlayAttackSound(audioSource);
    if (currentHelicopter) currentHelicopter->LastGunFired = weapon;
    if (launcherPoints.empty()) return;
    currentLauncherPointIndex = (currentLauncherPointIndex + 1) % static_cast<int>(launcherPoints.size());
    SceneObject& gun = weapon.Object();
    gun.SetParent(*launcherPoints.at(currentLauncherPointIndex), Keep::Local);
    gun.SetLocalPosition({});
    gun.SetLocalRotation({});
}

}
