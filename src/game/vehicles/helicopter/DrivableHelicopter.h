#pragma once

#include "game/vehicles/DrivableVehicle.h"

namespace Engine {
class AudioSource;
}

namespace Game {

class HelicopterGunController;

/// A helicopter. Its rotors spin up under the pilot and run down without one; the air holds it back in proportion to
/// their speed. While someone flies it, a gun controller from the pool hangs under it.
class DrivableHelicopter : public DrivableVehicle {
public:
    TemplateOf<HelicopterGunController> GunController;  ///< None: unarmed.
    Ref<SceneObject> MinigunPoint;                      ///< The minigun's mount and muzzle.
    std::vector<Ref<SceneObject>> RocketsPoints;        ///< Launcher muzzles, used in turn.
    Ref<SceneObject> BigBlade;                          ///< Turns about its local up axis.
    Ref<SceneObject> SmallBlade;                        ///< Turns about its local right axis.
    Ref<SceneObject> AdditionalObstacles;               ///< Shown with the navigation obstacle.
    float RigidbodyMaxDrag = 1;                         ///< At full blade speed.

    /// Degrees that the blades turn per physics step.
    float CurrentBladesRotateSpeed() const { return bladesRotateSpeed; }
    void SetCurrentBladesRotateSpeed(float speed) { bladesRotateSpeed = speed; }
    float MaxBladeRotateSpeed() const { return maxBladeRotateSpeed; }

    VehicleType GetVehicleType() const override { return VehicleType::Copter; }
    /// True when nobody flies it, else the flight controller's ground test.
    bool IsGrounded() const;
    void Init() override;
    void Drive(Player& driver) override;
    void GetOut() override;
    bool AddObstacle() override;
    void RemoveObstacle() override;

protected:
    void OnCreated() override;
    void OnPhysicsStep() override;

private:
    void SpinBlades();
    void ReturnGunController();

    Ref<HelicopterGunController> gunControllerLocal;
    Ref<AudioSource> bladesAudioSource;
    float bladesRotateSpeed = 0;
    float maxBladeRotateSpeed = 20;
};

}
