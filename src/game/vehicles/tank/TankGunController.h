#pragma once

#include "engine/physics/Joint.h"
#include "game/Game.h"

namespace Engine {
class Image;
}

namespace Game {

class DrivableTank;
class Player;
class RangeWeaponProjectile;
class TankController;
class TurretHinge;
class Weapon;

/// The turret and main gun while the player drives a tank. The turret swings toward what the crosshair covers and the
/// barrel pitches to it within its limits; the fire button shoots the launcher at the muzzle, which kicks the turret
/// back and starts a reload that fills the panel's ring.
class TankGunController : public Component {
public:
    static constexpr const char* ShootStateName = "Fire";

    Ref<SceneObject> Tower;
    Ref<SceneObject> MainGun;
    Ref<SceneObject> MainGunOut;
    Template LauncherPrefab;           ///< Carries a RangeWeaponProjectile.
    int FirekickForce = 500;           ///< Metres a second of recoil on the turret per shot.
    int RotationTorque = 100;          ///< Newton metres on the turret for a target fully to the side.
    int MainGunSlerpSpeed = 5;         ///< Share of the way to the aim per second.
    float MaximumAngularVelocity = 1;  ///< Of the turret, radians per second.
    int MaximumRotaitonLimit = 160;    ///< Degrees either side of straight ahead.
    float MinElevationLimit = 10;      ///< Degrees down, at most.
    float MaxElevationLimit = 25;      ///< Degrees up, at most.
    bool UseLimitsForRotation = true;

    Ref<RangeWeaponProjectile> tankWeapon;
    Ref<TurretHinge> joint;
    AngleRange jointRotationLimit;
    float inputSteer = 0;  ///< Sideways share of the way to the last aim point, -1..1.
    Ref<Image> shootIndicator;
    Ref<TankController> currTankController;
    Ref<DrivableTank> currTank;

    void Init(DrivableTank& drivableTank, Player& driver);
    void DeInit();
    void WeaponAttackEvent(Weapon& weapon);

protected:
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    bool Working() const;
    void Aim();
    void ClampElevation() const;
    void ShowReload();
};

}
