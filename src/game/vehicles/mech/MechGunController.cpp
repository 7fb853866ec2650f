#include "game/vehicles/mech/MechGunController.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/combat/HitTargets.h"
#include "game/combat/aiming/TargetManager.h"
#include "game/combat/projectiles/HomingProjectile.h"
#include "game/combat/projectiles/RangeWeaponProjectile.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/core/pool/PoolManager.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/input/Controls.h"
#include "game/input/panels/ControlPanels.h"
#include "game/vehicles/VehicleParts.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/mech/DrivableMech.h"

namespace Game {
void MechGunController::OnCreated() {
    if (!audioSource) audioSource = Object().Get<AudioSource>();
}

void MechGunController::Init(DrivableMech& drivableMech, const HitEntity&) {
    currentMech = drivableMech;
    vehStatus = drivableMech.GetVehicleStatus();
    RechargeIndicator = MechControlPanel::Instance()->ReloadIndicator;
    MountLauncher();
    rangedWeapon1 = MountLaser(*drivableMech.LasergunPoint1, true);
    rangedWeapon2 = MountLaser(*drivableMech.LasergunPoint2, false);
}

void MechGunController::MountLauncher() {
    if (!LauncherPrefab) return;
    SceneObject& muzzle = *currentMech->LauncherPoint1;
    RangeWeaponProjectile& launcher = PoolManager::Instance()->GetFromPool(LauncherPrefab);
    MountGun(launcher.Object(), *muzzle.Parent());
    launcher.Muzzle = muzzle;
    launcher.BaseRigidbody = currentMech->MainRigidbody();
    launcher.Init();
    launcher.SetWeaponOwner(Driver());
    launcher.PerformAttackEvent.Subscribe(this, &MechGunController::LauncherShot);
    rangeWeaponProjectile = launcher;
}

Ref<RangedWeapon> MechGunController::MountLaser(SceneObject& point, bool soundsShots) {
    if (!RangedWeaponPrefab) return nullptr;
    RangedWeapon& laser = PoolManager::Instance()->GetFromPool(RangedWeaponPrefab);
    MountGun(laser.Object(), point);
    laser.Init();
    laser.SetWeaponOwner(Driver());
    laser.InflictDamageEvent.Subscribe(this, &MechGunController::LaserHit);
    laser.PerformAttackEvent.Subscribe(this, [this, soundsShots](Weapon& weapon) {
        if (soundsShots) weapon.PlayAttackSound(audioSource);
        if (currentMech) currentMech->LastGunFired = weapon;
    });
    return laser;
}

void MechGunController::DeInit() {
    for (const Ref<RangedWeapon>& weapon :
         {std::exchange(rangedWeapon1, nullptr), std::exchange(rangedWeapon2, nullptr),
          Ref<RangedWeapon>(std::exchange(rangeWeaponProjectile, nullptr))})
        if (weapon) DismountGun(*weapon, *this);
    currentMech = nullptr;
    vehStatus = nullptr;
}

Ref<HitEntity> MechGunController::Driver() const {
    return vehStatus ? vehStatus->GetVehicleDriver() : nullptr;
}

void MechGunController::OnFrame() {
    if (!currentMech) return;
    if (Controls::GetButton(SecondWeaponShootStateName)) FireLauncher();
    if (Controls::GetButton(FirstWeaponShootStateName)) FireLasers();
    if (RechargeIndicator && rangeWeaponProjectile)
        RechargeIndicator->FillAmount = rangeWeaponProjectile->GetRechargeStatus();
}

void MechGunController::FireLauncher() {
    const Ref<HitEntity> owner = Driver();
    if (!rangeWeaponProjectile || !owner) return;
    RangeWeaponProjectile& launcher = *rangeWeaponProjectile;
    launcher.SetWeaponOwner(owner);

    Vec3 direction;
    const CastResult cast = TargetManager::Instance()->ShootFromCamera(*owner, launcher.GetScatterVector(), direction,
                                                                       launcher.AttackDistance, launcher, false);
    if (!launcher.Projectile.Prototype().Get<HomingProjectile>()) return launcher.Attack(*owner, direction);
    // A cast that grazes the mech's own hull must not send the missile back into it.
    if (cast.HitEntity && MainEntityOf(cast.HitEntity) != Ref<HitEntity>(vehStatus))
        return launcher.HomingAttack(*owner, *cast.HitEntity);
    launcher.HomingAttack(*owner, cast.HitPosition);
}

void MechGunController::LauncherShot(Weapon& weapon) {
    auto& launcher = static_cast<RangeWeaponProjectile&>(weapon);
    PointSoundManager::Instance()->PlaySoundAtPoint(launcher.Object().Position(), launcher.SoundAttack);
    if (const Ref<WeaponManager> effects = WeaponManager::Instance())
        effects->StartShootSFX(*launcher.Muzzle, launcher.ShotSfx);
    launcher.RechargeCall();
    if (currentMech) currentMech->LastGunFired = launcher;
}

void MechGunController::FireLasers() {
    const Ref<HitEntity> owner = Driver();
    if (!owner) return;
    for (const Ref<RangedWeapon>& laser : {rangedWeapon1, rangedWeapon2}) {
        if (laser) FireLaser(*laser, *owner);
    }
}

void MechGunController::FireLaser(RangedWeapon& laser, HitEntity& owner) {
    laser.SetWeaponOwner(owner);
    Vec3 direction;
    TargetManager::Instance()->ShootFromCamera(owner, laser.GetScatterVector(), direction, laser.AttackDistance, laser,
                                               false);
    if (DirectionPermittedForShooting(direction)) laser.Attack(owner, direction);
}

void MechGunController::LaserHit(Weapon& weapon, Ref<HitEntity> owner, HitEntity& victim, Vec3 position, Vec3 vector,
                                 float defenceReduction) {
    victim.OnHit(DamageType::Bullet, owner, weapon.Damage, position, vector, defenceReduction);
}

bool MechGunController::DirectionPermittedForShooting(Vec3 direction) const {
    if (!LimitedShotDirections) return true;
    const Vec3 n = Normalized(direction);
    const Vec3 f = currentMech->Object().Forward();
    if (Dot(f, n) > -LeastBackwardCosine) return false;
    const float angle = std::asin(Clamp(n.z * f.x - n.x * f.z, -1.f, 1.f)) * RadToDeg;
    return -PermittedAngleForShooting <= angle && angle <= PermittedAngleForShooting;
}

}
