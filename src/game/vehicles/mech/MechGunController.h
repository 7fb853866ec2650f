#pragma once

#include "game/Game.h"

namespace Engine {
class AudioSource;
class Image;
}

namespace Game {

class DrivableMech;
class HitEntity;
class RangeWeaponProjectile;
class RangedWeapon;
class VehicleStatus;
class Weapon;

/// A mech's two lasers ("Fire") and its launcher ("Fire2"), aimed through the crosshair. The shots belong to whoever
/// drives the mech at the moment of each shot.
class MechGunController : public Component {
public:
    static constexpr const char* FirstWeaponShootStateName = "Fire";
    static constexpr const char* SecondWeaponShootStateName = "Fire2";
    /// The lowest cosine between a shot and the body's backward axis; the guns face that way.
    static constexpr float LeastBackwardCosine = 0.2f;

    bool LimitedShotDirections = false;
    int PermittedAngleForShooting = 25;           ///< Degrees either side of the body's backward axis.
    TemplateOf<RangedWeapon> RangedWeaponPrefab;  ///< The laser; two are taken.
    TemplateOf<RangeWeaponProjectile> LauncherPrefab;
    Ref<AudioSource> audioSource;  ///< The lasers' shots. Its own when none.
    Ref<Engine::Image> RechargeIndicator;

    Ref<RangedWeapon> rangedWeapon1;
    Ref<RangedWeapon> rangedWeapon2;
    Ref<RangeWeaponProjectile> rangeWeaponProjectile;

    /// `driver` is not read: the driver is asked for at each shot.
    void Init(DrivableMech& drivableMech, const HitEntity& driver);
    void DeInit();
    bool DirectionPermittedForShooting(Vec3 direction) const;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    Ref<HitEntity> Driver() const;
    void MountLauncher();
    Ref<RangedWeapon> MountLaser(SceneObject& point, bool soundsShots);
    void FireLauncher();
    void FireLasers();
    void FireLaser(RangedWeapon& laser, HitEntity& owner);
    void LauncherShot(Weapon& launcher);
    void LaserHit(Weapon& weapon, Ref<HitEntity> owner, HitEntity& victim, Vec3 position, Vec3 vector,
                  float defenceReduction);

    Ref<VehicleStatus> vehStatus;
    Ref<DrivableMech> currentMech;
};

}
