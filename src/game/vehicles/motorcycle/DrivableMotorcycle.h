#pragma once

#include "game/vehicles/DrivableVehicle.h"

namespace Engine {
class Animator;
}

namespace Game {

class BikeTrigger;

/// A motorcycle. Its roll is frozen while the player rides it and set by the controller instead; an NPC rider falls
/// off when it is hit hard or he is shot, and leaves the motorcycle free to fall.
class DrivableMotorcycle : public DrivableVehicle {
public:
    static constexpr float SpeedForDrop = 5;                 ///< Metres per second of impact that unseat an NPC rider.
    static constexpr float DamageForDropMultipler = 0.003f;  ///< Push per point of damage to a shot NPC rider.

    Ref<SceneObject> DriverStatPoint;
    Ref<Game::BikeTrigger> BikeTrigger;  ///< May be none.
    /// The light model's handlebar, which an NPC rider turns about its local Z axis as he steers. May be none.
    Ref<SceneObject> Helm;

    Ref<Animator> animator() const;

    VehicleType GetVehicleType() const override { return VehicleType::Motorbike; }
    bool HasExitAnimation() const override { return true; }
    bool HasEnterAnimation() const override { return true; }
    bool IsControlsPlayerAnimations() const override { return false; }
    void ApplyStabilization(float) override {}
    void OnDriverStatusDamageEvent(float damage, Ref<HitEntity> owner) override;
    void SetDummyDriver(Ref<Game::DummyDriver> driver) override;
    void Init() override;
    /// Anything but sinking in deep water: speed, racing and transforming do not stop the player.
    bool IsAbleToEnter() override;
    /// In: the roll is frozen. Out: nothing is.
    void ConstraintsSetup(bool isIn) override;
    void Drive(Player& driver) override;
    /// Rolls into the traffic driver's turn, `steer` being in degrees.
    void SteerStabilization(float steer) override;
    void GetOut() override;
    void StopVehicle() override;
    void OnContact(const Contact& contact) override;
    /// The reverse of a car's: element 0 for the left.
    Vec3 GetExitPosition(bool toLeft) override;
    /// `offset` leads to the door point on the free side; both sides blocked send the player upward.
    bool IsDoorBlockedOffset(LayerMask blockedLayerMask, const SceneObject& driver, Vec3& offset,
                             bool horizontalCheckOnly) override;

protected:
    void OnCreated() override;

private:
    void TurnHelm(float degrees);
    void UnseatRider(Ref<HitEntity> disturber, Vec3 direction);
    void FreeRoll();
    void OnRiderReturned(SceneObject&);
    void OnReturned(SceneObject&);

    Ref<Game::DummyDriver> watchedRider;  ///< Whose damage it listens to.
    Vec3 helmRest{};                      ///< Local Euler angles.
};

}
