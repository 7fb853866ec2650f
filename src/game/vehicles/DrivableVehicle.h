#pragma once

#include "engine/render/Assets.h"
#include "game/Game.h"
#include "game/core/SlowUpdateProc.h"
#include "game/core/pool/IInitable.h"
#include "game/vehicles/VehicleSpecific.h"
#include "game/vehicles/VehicleType.h"

namespace Engine {
class BoxCollider;
class MeshRenderer;
class NavMeshObstacle;
class RigidBody;
}

namespace Game {

class DriverStatus;
class DummyDriver;
class HitEntity;
class Player;
class VehicleController;
class VehicleSound;
class VehicleSource;
class VehicleStatus;
class WaterSensor;
class Weapon;

/// The pooled body of any vehicle. It does not drive by itself: the player's drive controller, a traffic driver or an
/// autopilot moves it. It keeps what all kinds share: doors, crashes, water, paint, and its own removal.
class DrivableVehicle : public Component, public IInitable {
public:
    static constexpr float MaxSpeedToEnter = 20;  ///< Metres per second.
    static constexpr float BrakeTorqueOnStart = 10;
    static constexpr float KmhPerMetrePerSecond = 3.6f;

    struct VehiclePointsContainer {
        /// The places in `EnterFromPositions`. Cars have all five.
        enum Door { Main, OtherSide, DraggedOut, DraggingOut, Corpse };

        Ref<SceneObject> CenterOfMass;
        Ref<SceneObject> DriverPosition;
        Ref<SceneObject> TrafficDriverPosition;  ///< Of traffic drivers and autopilots.
        std::vector<Ref<SceneObject>> EnterFromPositions;
        Ref<SceneObject> JumpOutPosition;

        SceneObject& At(Door door) const { return *EnterFromPositions.at(door); }
    };

    Ref<SceneObject> VehicleSubstrateColider;  ///< What it stands on once the player has left it...
    Ref<SceneObject> Wheels;                   ///< ...in place of these.
    Ref<SceneObject> SimpleModel;              ///< Shown while no interior is.
    Template VehicleControllerPrefab;
    TemplateOf<VehicleSpecific> VehicleSpecificPrefab;
    Ref<VehicleSound> SoundsPrefab;
    VehiclePointsContainer VehiclePoints;
    Ref<Game::WaterSensor> WaterSensor;  ///< Found among the children when none.

    bool Tuning = false;  ///< Takes one of the paints, for the life of the object.
    std::vector<Ref<MeshRenderer>> BodyRenderers;
    std::vector<MaterialPtr> BodyMaterials;

    float Acceleration = 1;  ///< Factor on the drive force.
    float MaxSpeed = 100;    ///< km/h.
    float DamagePerSpeed = 10;
    float SpeedForImpact = 7;             ///< Metres per second from which a crash does damage.
    bool DamagingFromCollision = true;    ///< Scenery damages it.
    float MaxAcceptableWaterHigh = 0.8f;  ///< Above its origin.
    float ToSitPositionLerpTic = 0.15f;   ///< Share of the way to the seat that the player covers in a frame.
    float ExitRightMinDistance = 0;       ///< Room that a door needs, from the middle of the vehicle.
    float ExitLeftMinDistance = 0;
    float ExitUpMinDistance = 3;

    bool OnGround = false;
    bool DeepInWater = false;
    bool AnimateGetInOut = true;  ///< Cleared for instant entries and forced exits.
    Ref<DriverStatus> CurrentDriver;
    Ref<Game::DummyDriver> DummyDriver;
    Ref<VehicleController> controller;  ///< While the player drives.
    Ref<Weapon> LastGunFired;           ///< Of its own guns, the one its driver fired last this ride.

    virtual VehicleType GetVehicleType() const { return VehicleType::Car; }
    virtual bool HasExitAnimation() const { return true; }
    virtual bool HasEnterAnimation() const { return true; }
    virtual bool IsControlsPlayerAnimations() const { return false; }
    virtual void ApplyStabilization(float /*force*/) {}
    virtual void SteerStabilization(float /*steer*/) {}
    virtual void ConstraintsSetup(bool /*isin*/) {}
    virtual void OnDriverStatusDamageEvent(float /*damage*/, Ref<HitEntity> /*owner*/) {}
    virtual void OpenVehicleDoor(VehicleDoor /*door*/, bool /*isGettingIn*/) {}

    void Init() override;
    void DeInit() override;
    void DestroyVehicle();

    virtual bool IsAbleToEnter();
    virtual void Drive(Player& driver);
    virtual void GetOut();
    virtual void SetDummyDriver(Ref<Game::DummyDriver> driver);
    void ResetDriver();
    /// Brakes every wheel lightly.
    virtual void StopVehicle();

    /// True when the point is nearer its right side, so that the vehicle is on the left of whoever stands there.
    virtual bool PointOnTheLeft(Vec3 point);
    virtual Vec3 GetExitPosition(bool toLeft);
    /// Whether the left door is blocked. `offset` leads from the vehicle to a free place: left, right or above.
    virtual bool IsDoorBlockedOffset(LayerMask blockedLayerMask, const SceneObject& driver, Vec3& offset,
                                     bool horizontalCheckOnly);

    /// Cuts it out of the navigation mesh; false when it is cut out already.
    virtual bool AddObstacle();
    virtual void RemoveObstacle();

    Ref<VehicleStatus> GetVehicleStatus();
    Ref<VehicleSource> GetVehicleSource() const { return vehicleSource; }
    Ref<RigidBody> MainRigidbody();
    bool DriverIsVulnerable();
    /// Forward, in km/h.
    float Speed();

    MaterialPtr GetBodyMaterial();
    void ChangeBodyColor(const std::vector<Ref<MeshRenderer>>& renderers);
    void ChangeSubstrate(bool isSubstrate);
    void ApplyCenterOfMass(Ref<SceneObject> newCenterOfMass);

    void OnContact(const Contact& contact) override;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnPhysicsStep() override;

    virtual void CheckLocationOnGround() { OnGround = true; }
    /// Every 0.5 s, whether the water stands above `MaxAcceptableWaterHigh`.
    void StartWaterCheck() { Start(CheckingIsOnWater()); }
    /// After a crash hard enough to do damage.
    virtual void OnContactSpecific(const Contact&) {}

private:
    Routine CheckingIsOnWater();
    void DrowningDummyDriver();
    void VerySlowUpdate();
    void CalculateInertiaTensor();

    // DrivableVehicleDoors.cpp
    void ForgetDummyDriver(SceneObject&);
    void PutPlayerOut(SceneObject&);
    void FinishGetOut();
    void ReleaseOldController();

    // DrivableVehicleCrashes.cpp
    void Effects(const Contact& contact);
    bool TakeHitSoundTurn();

    Ref<RigidBody> mainRigidbody;
    Ref<VehicleStatus> vehStatus;
    Ref<VehicleSource> vehicleSource;
    Ref<BoxCollider> boxSource;
    Ref<NavMeshObstacle> obstacle;
    Ref<VehicleController> oldController;  ///< From the player's exit until the door has shut.
    SlowUpdateProc verySlowUpdateProc{[this] { VerySlowUpdate(); }, 10};
    int bodyMaterialIndex = -1;
    float waterDepth = -1000;  ///< The height of the water's surface.
    float hitTimer = 1;        ///< Small props are silent until it has run down.
    bool builtOnSubstrate = false;
};

}
