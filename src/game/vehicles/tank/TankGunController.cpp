/*
 * Aims the turret and barrel in the physics step and fires from the frame callback. Init takes a
 * launcher from the pool and DeInit returns it; between the two, a set `tankWeapon` marks the
 * controller as active. The shot's sound, flash, recoil and reload hang on the weapon's attack
 * event, not on the button. Without a running engine the gun neither aims nor fires.
 */
#include "game/vehicles/tank/TankGunController.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/characters/player/Player.h"
#include "game/combat/aiming/TargetManager.h"
#include "game/combat/projectiles/RangeWeaponProjectile.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/core/pool/PoolManager.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/input/Controls.h"
#include "game/input/panels/ControlPanels.h"
#include "game/vehicles/tank/DrivableTank.h"
#include "game/vehicles/tank/TankController.h"
#include "game/vehicles/tank/TurretHinge.h"

namespace Game {

void TankGunController::Init(DrivableTank& drivableTank, Player& driver) {
    currTankController = drivableTank.controller.As<TankController>();
    currTank = drivableTank;
    Tower = drivableTank.Tower;
    MainGun = drivableTank.MainGun;
    MainGunOut = drivableTank.MainGunOut;

    SceneObject& launcher = PoolManager::Instance()->GetFromPool(LauncherPrefab);
    tankWeapon = launcher.Get<RangeWeaponProjectile>();
    launcher.SetParent(MainGunOut, Keep::Local);
    launcher.SetLocalPose({});
    tankWeapon->Init();
    tankWeapon->SetWeaponOwner(driver);
    tankWeapon->BaseRigidbody = drivableTank.MainRigidbody();
    // The launcher is pooled and may carry handlers from earlier use; clearing first leaves this
    // one alone, so a shot isn't handled twice.
    tankWeapon->PerformAttackEvent.Clear();
    tankWeapon->PerformAttackEvent.Subscribe(this, &TankGunController::WeaponAttackEvent);

    joint = Tower->Get<TurretHinge>();
    joint->MaxAngularSpeed = MaximumAngularVelocity;
    if (!UseLimitsForRotation) {
        joint->UseLimits = false;
        return;
    }
    // Whether the hinge heeds its range stays as the tank's template has it.
    jointRotationLimit.Min = static_cast<float>(-MaximumRotaitonLimit);
    jointRotationLimit.Max = static_cast<float>(MaximumRotaitonLimit);
    joint->SetLimits(jointRotationLimit);
}

void TankGunController::DeInit() {
    // Makes a repeated call harmless, since the weapon reference is cleared further down.
    if (!tankWeapon) return;
    tankWeapon->DeInit();
    tankWeapon->PerformAttackEvent.Unsubscribe(this, &TankGunController::WeaponAttackEvent);
    if (MainGun) {
        const Vec3 angles = MainGun->EulerAngles();
        // Parks the barrel raised, as negative pitch points up. The angles are world ones, so a
        // tilted hull doesn't change the 25 degrees.
        MainGun->SetRotation(Euler(-MaxElevationLimit, angles.y, angles.z));
    }
    PoolManager::Instance()->ReturnToPool(std::exchange(tankWeapon, nullptr));
    currTankController = nullptr;
    currTank = nullptr;
}

bool TankGunController::Working() const {
    return tankWeapon && currTankController && currTankController->EngineEnabled();
}

void TankGunController::OnPhysicsStep() {
    if (Working()) Aim();
}

void TankGunController::Aim() {
    const Ref<TargetManager> aiming = TargetManager::Instance();
    if (!aiming || !tankWeapon->WeaponOwner) return;
    const CastResult result =
        aiming->ShootFromCamera(*tankWeapon->WeaponOwner, tankWeapon->GetScatterVector(), tankWeapon);
    const Vec3 aimPoint = result.HitPosition;

    const Vec3 local = Tower->InverseTransformPoint(aimPoint);
    const float length = Length(local);
    // The sine of the angle to the side: a point 3 to the right and 4 ahead gives 0.6, so a torque
    // of 60 by default. The check avoids dividing by zero when the point lies on the turret's
    // origin.
    inputSteer = length > 0 ? local.x / length : 0;
    joint->AddTorque(inputSteer * static_cast<float>(RotationTorque));

    const Quat toAim = LookRotation(aimPoint - MainGun->Position(), Tower->Up());
    // At 5 per second, a step of 0.02 s covers a tenth of the remaining turn, so the barrel eases
    // onto the aim.
    MainGun->SetRotation(Slerp(MainGun->Rotation(), toAim, Time::Step * static_cast<float>(MainGunSlerpSpeed)));
    ClampElevation();
}

// Local angles run from 0 to 360, so values below 180 point down and those above point up. 15 is
// held to 10; 330 means -30 and is held to -25. Rebuilding the rotation from pitch alone also
// drops the yaw that Aim gave the barrel, leaving sideways aim to the turret.
void TankGunController::ClampElevation() const {
    const float pitch = MainGun->LocalEulerAngles().x;
    if (pitch > 0 && pitch < 180) {
        MainGun->SetLocalRotation(Euler(std::min(pitch, MinElevationLimit), 0, 0));
    } else if (pitch > 180 && pitch < 360) {
        MainGun->SetLocalRotation(Euler(std::max(pitch - 360, -MaxElevationLimit), 0, 0));
    }
}

void TankGunController::OnFrame() {
    if (!Working()) return;
    ShowReload();
    if (!Controls::GetButton(ShootStateName) || !tankWeapon->WeaponOwner) return;
    // The launcher credits its own owner with the shell.
    tankWeapon->Attack(*tankWeapon->WeaponOwner, tankWeapon->Object().Forward());
}

void TankGunController::ShowReload() {
    const Ref<TankControlPanel> panel = TankControlPanel::Instance();
    if (!panel) return;
    // Fetched on first need and kept, since the panel may not exist yet when the ride starts.
    if (!shootIndicator) shootIndicator = panel->ReloadIndicator;
    if (shootIndicator) shootIndicator->FillAmount = std::min(tankWeapon->GetRechargeStatus(), 1.f);
}

void TankGunController::WeaponAttackEvent(Weapon&) {
    const Vec3 muzzle = tankWeapon->Object().Position();
    PointSoundManager::Instance()->PlayCustomClipAtPoint(muzzle, tankWeapon->SoundAttack);
    WeaponManager::Instance()->StartShootSFX(tankWeapon->Object(), tankWeapon->ShotSfx);
    // A gun of this size also blows a flash and a cloud of its own from the muzzle.
    if (const Ref<ParticleSystem> blast = tankWeapon->Object().GetInChildren<ParticleSystem>()) blast->Play();
    // The push runs against the turret's heading, not the barrel's, so a raised gun doesn't press
    // the tank down. The hinge passes it on to the hull.
    joint->AddVelocityChange(-Tower->Forward() * static_cast<float>(FirekickForce));
    tankWeapon->RechargeCall();
    if (currTank) currTank->LastGunFired = tankWeapon;
}

}
