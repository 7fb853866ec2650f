#pragma once

#include "game/Game.h"

namespace Engine {
class AudioSource;
class Image;
}

namespace Game {

class DrivableHelicopter;
class HelicopterController;
class HitEntity;
class Player;
class RangeWeaponProjectile;
class RangedWeapon;
class VehicleStatus;
class Weapon;

/// The helicopter's minigun and rocket launcher, taken from the pool while someone flies it and fired through the
/// crosshair, but only in the air. The rockets leave from the launcher points in turn.
class HelicopterGunController : public Component {
public:
    static constexpr const char* MinigunShootStateName = "Fire";
    static constexpr const char* LauncherShootStateName = "Fire2";

    TemplateOf<RangedWeapon> MinigunPrefab;
    TemplateOf<RangeWeaponProjectile> LauncherPrefab;

    void Init(DrivableHelicopter& drivableHelicopter, Player& driver);
    void DeInit();

    Ref<RangedWeapon> Minigun() const { return minigunInstance; }
    Ref<RangeWeaponProjectile> Launcher() const { return launcherInstance; }
    int CurrentLauncherPointIndex() const { return currentLauncherPointIndex; }

protected:
    void OnCreated() override;
    void OnPhysicsStep() override;

private:
    void TakeWeapon(RangedWeapon& weapon, SceneObject& point, Player& driver);
    void Shoot(RangedWeapon& weapon);
    void InflictDamage(Weapon& weapon, Ref<HitEntity> owner, HitEntity& victim, Vec3 position, Vec3 direction,
                       float defenceReduction);
    void OnMinigunShot(Weapon& weapon);
    void OnRocketLaunched(Weapon& weapon);

    std::vector<Ref<SceneObject>> launcherPoints;
    int currentLauncherPointIndex = 0;
    Ref<RangedWeapon> minigunInstance;
    Ref<RangeWeaponProjectile> launcherInstance;
    Ref<DrivableHelicopter> currentHelicopter;
    Ref<HelicopterController> helicopterController;
    Ref<VehicleStatus> vehStatus;
    Ref<Image> shootIndicator;
    Ref<AudioSource> audioSource;
};

}
