#pragma once

#include "game/vehicles/DrivableVehicle.h"

namespace Engine {
class WheelCollider;
}

namespace Game {

class TankGunController;

/// A tracked vehicle. It holds the lists of its running gear for the drive controller, and the turret for the gun
/// controller that it takes from the pool while the player drives. It crushes the people it runs into.
class DrivableTank : public DrivableVehicle {
public:
    static constexpr float CrushDamage = 100;

    TemplateOf<TankGunController> GunController;
    std::vector<Ref<SceneObject>> WheelTransformLeft;  ///< One model per wheel collider of the side, in its order.
    std::vector<Ref<SceneObject>> WheelTransformsRight;
    std::vector<Ref<WheelCollider>> WheelCollidersLeft;  ///< At least three a side.
    std::vector<Ref<WheelCollider>> WheelCollidersRight;
    /// Gears that turn with the track and touch nothing, paired with the side's wheel colliders by index.
    std::vector<Ref<SceneObject>> UselessGearTransformsLeft;
    std::vector<Ref<SceneObject>> UselessGearTransformsRight;
    std::vector<Ref<SceneObject>> TrackBoneTransformsLeft;  ///< One under each wheel.
    std::vector<Ref<SceneObject>> TrackBoneTransformsRight;
    Ref<MeshRenderer> TrackObjectLeft;  ///< Whose tread scrolls.
    Ref<MeshRenderer> TrackObjectRight;
    Ref<SceneObject> ExhaustGasPoint;
    Ref<SceneObject> Tower;       ///< Turns on a hinge about the hull's up axis.
    Ref<SceneObject> MainGun;     ///< Pitches under the turret.
    Ref<SceneObject> MainGunOut;  ///< The muzzle.

    Ref<TankGunController> gunControll;  ///< While the player drives.

    void DeInit() override;
    VehicleType GetVehicleType() const override { return VehicleType::Tank; }
    bool HasExitAnimation() const override { return false; }
    bool HasEnterAnimation() const override { return false; }
    bool IsControlsPlayerAnimations() const override { return false; }
    void Drive(Player& driver) override;
    void GetOut() override;

protected:
    void OnContactSpecific(const Contact& contact) override;

private:
    void ReleaseGunController();
};

}
