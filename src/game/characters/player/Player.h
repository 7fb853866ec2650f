#pragma once

#include "game/characters/body/Human.h"
#include "game/characters/motor/MovementCommand.h"
#include "game/input/SampleFilter.h"
#include "game/progression/stats/StatsManager.h"

namespace Engine {
class NavMeshAgent;
}

namespace Game {

class CharacterSensor;
class DontGoThroughThings;
class DrivableVehicle;
class DriverStatus;

/// The player's body: reads the controls in every physics step and hands the motor one command. It also keeps
/// stamina, landings, swimming and resurrection. The body can be swapped: ask PlayerManager for it each time.
class Player : public Human {
public:
    enum class MoveState { Default, Aim, Crouch, Sprint, Fly, FlySprint, FlyAim };
    using PlayerEnableDisableDelegate = Event<>;
    using PlayerGetInOutVehicle = Event<bool>;

    /// How the body leaves a moving vehicle.
    struct Jump {
        bool canWakeUp = true;
        float animationTimeLength = 0;  ///< Seconds.
        bool isReplaceOnRagdoll = true;
        bool jumpInAir = false;
        bool revertYRotateOnFinish = false;
    };

    static constexpr float MoveToCarTimeout = 10;  ///< Seconds of walking after which the body is simply seated.

    StatsManager stats;
    Ref<Engine::AudioSource> StaminaAduioSource;  ///< Heavy breathing.
    std::vector<AudioClipPtr> FlySounds;
    bool WalkByDefault = false;
    float StaminaPerSprint = 0.4f;     ///< Per second.
    float StaminaPerFlySprint = 0.4f;  ///< Per second; a stat.
    float StaminaPerSwim = 0.4f;       ///< Per second.
    float StaminaPerJump = 5;
    float StaminaRefillDelay = 1.5f;  ///< Seconds left until stamina comes back.

    bool UseSuperLandingExplosion = false;
    Template LandingExplosionPrefab;
    Vec3 LandingExplosionOffset{0, 0.03f, 0};
    float TriggerSpeed = 5;           ///< The least for a superhero landing...
    Vec3 TriggerSpeedMults{0, 1, 0};  ///< ...measured with these weights.

    // These four are looked up when none.
    Ref<NavMeshAgent> agent;
    Ref<Collider> collider;
    Ref<RigidBody> rigidbody;
    Ref<Game::CharacterSensor> CharacterSensor;

    bool MoveToCar = false;  ///< The body walks itself to CarToMove.
    Ref<SceneObject> CarToMove;
    LayerMask BlockedLayerMask;  ///< What can block a vehicle's door.

    Template DriverStatusPrefab;
    Ref<DriverStatus> InitiatedDriverStatus;  ///< The hit box that stands for the body while it drives.

    PlayerEnableDisableDelegate PlayerDisableEvent;
    PlayerEnableDisableDelegate PlayerEnableEvent;
    PlayerGetInOutVehicle PlayerGetInOutVehicleEvent;  ///< True on getting in.
    Event<> SuperheroLandingEvent;

    void Initialization(bool setUpHealth) override;
    /// Reads the upgradeable stats anew, and refills health.
    void UpdateStats();
    /// Chooses between plain and superhero landings by the motor's switch.
    void UpdateOnFallImpact();

    bool IsFlying() const { return defMoveState == MoveState::Fly; }
    bool ToHighToFly() const;
    bool IsSprinting() const { return state == MoveState::Sprint || state == MoveState::FlySprint; }
    /// The camera's direction, mirrored to the front of the body.
    Vec3 LookVector() const;
    /// Ends super flight.
    void ResetMoveState();
    void ResetRotation();
    void AbortMoveToCar() { MoveToCar = false; }
    /// Also deals this step's drowning damage.
    bool CheckDrowning();

    /// Reaches the body's stand-ins too: its ragdoll, and its hit box in a vehicle.
    void AddHealth(float amount);
    void Resurrect() override;
    void OnDieAction(bool notDie);
    using Human::ReplaceOnRagdoll;
    void ReplaceOnRagdoll(bool canWakeUp, Ref<SceneObject>& initRagdoll, bool isDrowning) override;
    /// Ends a knock-down at once.
    void ResetRagdoll();
    void BakeRootModelOnPose(const SceneObject& newPose);

    /// The body's side of every entry (true) and of every exit but a jump. `force` drags out a driver.
    void GetInOutVehicle(bool isInOut, bool force, DrivableVehicle& vehicle, bool crash);
    void EnterToVehicleInstantly(DrivableVehicle& vehicle);
    void ForcedOutOfTheVehicle(Vec3 offset, DrivableVehicle& vehicle);
    /// Takes the place of a jump that is under way.
    void JumpOutFromVehicle(const Jump& jump, Ref<DrivableVehicle> vehicle);
    /// Moves the body at the end of the frame.
    void ApplyOffset(Vec3 offset);
    void ProceedDriverStatus(DrivableVehicle& vehicle, bool isGettingIn, float delayedActivateTime);
    void DelayedDriverStatusActivator();

    Ref<Game::WeaponController> WeaponController();
    void AddAmmoForCurrentWeapon();
    bool CheckIsPlayerWeapon(const Weapon& weapon);
    void ShowWeapon();
    void LostCurrentWeapon();
    /// Sets off a pooled explosion that is the player's doing and spares the body.
    void Detonate(const Template& explosion, Vec3 position);
    void OnDie() override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnPhysicsStep() override;
    void OnContact(const Contact& contact) override;
    void Footsteps() override;
    void Swim() override { IsSwiming = CheckSwiming(); }
    void OnDieSpecific() override;
    void DropPickup() override {}
    void OnCollisionSpecific(const Contact& contact) override;
    void VelocityCheck() override;

private:
    static constexpr float StaminaRefillDelayTimeout = 1.5f;

    /// The controls as of this step. Buttons are held states.
    struct Inputs {
        bool crouch = false;
        Vec2 moveInput{};
        bool sprint = false;
        bool reset = false;
        bool jump = false;
        bool shootRope = false;
        bool fly = false;
    };

    // Player.cpp
    void FindParts();
    void CheckAltitude();
    bool CheckSwiming();
    void UpdateWaterEffect();
    void PlayFlightWind();
    void ProceedStamina();
    void WarnOfLowStamina();
    void SpendStamina(float amount);
    void ChangeStaminaForJump() { SpendStamina(StaminaPerJump); }

    // PlayerControl.cpp
    void FollowControls();
    void ReadInputs();
    void SteerByStick();
    MoveState NextMoveState(bool aim);
    void ToggleFlight();
    static void SetSprintShake(bool shaking);
    void ShowMoveState(MoveState previous, const AttackState& attack);
    CharacterController::Input Command(const AttackState& attack) const;

    // PlayerWeapons.cpp
    AttackState RequestAttack(bool fire);
    bool CanAim() const;
    void ShowEnergyAmmo();

    // PlayerVehicles.cpp
    void MoveToCarFunction(Vec2 moveInput);
    void EndWalk();
    Vec3 SmoothVelocityVector(Vec3 v);
    void SwitchWalkingParts(bool on);
    void PlayInOut(bool isInOut, bool force, DrivableVehicle& vehicle, Vec3 offset);
    Routine JumpOut(Jump jump);
    void LandFromJump(const Jump& jump, Vec3 vehicleVelocity);
    Routine ApplyOffsetDelay(Vec3 offset);

    // PlayerLife.cpp
    void OnFallImpact(Vec3 velocityVector);
    void OnFallImpactSuperhero(Vec3 velocityVector);
    void LandingExplosion();
    Ref<Game::RagdollWakeUper> CurrentWakeUper() const;
    void RestoreBody();
    void RestoreView();

    Ref<SceneObject> cam;
    Ref<DontGoThroughThings> dontGoThroughThings;
    Inputs inputs;
    Vec3 move{};
    MoveState state = MoveState::Default;
    MoveState defMoveState = MoveState::Default;  ///< Default or Fly.
    bool needToSwitchDefMoveState = false;
    float moveStateSwitchTime = 0;
    bool nearWalls = false;
    bool FlyingSound = false;
    float MoveToCarTimer = 0;
    InputFilter velocityFilter{10, 1};  ///< Smooths the walk to a door.
    Task jumpOut;
};

}
