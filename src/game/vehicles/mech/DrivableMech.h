#pragma once

#include "game/vehicles/DrivableVehicle.h"

namespace Game {

class MechAnimationController;
class MechGunController;

/// A walking machine. It applies no forces of its own: its animator's walk and turn move it. While it is driven it
/// carries a pooled gun controller and cannot tip over.
class DrivableMech : public DrivableVehicle {
public:
    TemplateOf<MechGunController> GunControllerPrefab;  ///< None for an unarmed mech.
    Ref<MechAnimationController> AnimationController;   ///< Found on the body at `Init` when none.
    Ref<SceneObject> rotatedPart;                       ///< The upper part that a spider turns toward the view.
    Ref<SceneObject> LasergunPoint1;
    Ref<SceneObject> LasergunPoint2;
    Ref<SceneObject> LauncherPoint1;  ///< The launcher's muzzle; the launcher hangs on its parent.

    Ref<MechGunController> GunController() const { return gunControll; }

    VehicleType GetVehicleType() const override { return VehicleType::Mech; }
    bool HasExitAnimation() const override { return false; }
    bool HasEnterAnimation() const override { return false; }

    void Init() override;
    void DeInit() override;
    void Drive(Player& driver) override;
    void GetOut() override;

private:
    void ReturnGunController();

    Ref<MechGunController> gunControll;
};

}
