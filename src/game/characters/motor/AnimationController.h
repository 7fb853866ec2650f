#pragma once

#include "engine/animation/graphs/ParameterId.h"
#include "engine/physics/Physics.h"
#include "game/characters/motor/AdvancedSettings.h"
#include "game/characters/motor/MovementCommand.h"
#include "game/characters/motor/ObstacleHelper.h"

namespace Engine {
class Animator;
struct IkGoals;
}

namespace Game {

class ClimbingSensors;
class DrivableVehicle;
class Player;
class Rope;
class SurfaceSensor;
enum class VehicleType;

enum class AnimState { Move, MoveAim, Crouch, Death, Obstacle, Jump, WallClimb, GetInOutVehicle, Fly, FlyAim };
enum class RopeShootState { FlyStarting, DragStarting, Flying, Default };

/// The motor of the player's body: turns one command per physics step into velocity, rotation and animator
/// parameters. On the ground, in water and on walls the speed comes back from the clips as root motion.
class AnimationController : public Component {
public:
    using OnFallImpact = Callback<Vec3>;
    using SuperFlyDelegate = Event<>;
    using Jumping = Event<>;

    // Ground and air
    float jumpPower = 12;  ///< Take-off speed, m/s.
    float AirSpeed = 6;    ///< Horizontal, m/s.
    float airControl = 2;  ///< Steering rate, per second.
    float gravityMultiplier = 1;
    bool useGravityMults = false;  ///< Rises and falls under the two factors below, and cannot steer.
    float jumpGravityMultiplier = 1;
    float fallGravityMultiplier = 1;
    float jumpToFallSpeed = 3;  ///< Sinking faster than this, a jump has become a fall.
    float maxFallSpeed = 110;
    float moveToSprintMultiplier = 0.8f;  ///< Share of the stick that counts without sprint.
    float moveSpeedMultiplier = 1;        ///< On root motion.
    float animSpeedMultiplier = 1;        ///< On the clips, on the ground.
    bool UseSuperheroLandings = false;
    LayerMask ObstaclesLayerMask;
    AdvancedSettings advancedSettings;

    // Parts of the body
    Ref<Game::SurfaceSensor> SurfaceSensor;  ///< Found among the children when none.
    Ref<Animator> MainAnimator;
    Ref<SceneObject> CharacterModel;
    Template smashPrefab;  ///< An explosion. With one, the body pounds the ground unless a robot stands before it.
    Vec3 smashOffset{0, 0, 1};
    bool UseIkLook = true;
    Ref<SceneObject> lookTarget;  ///< Looked at in place of the command's point.

    // Wall climbing and gliding
    bool EnableClimbWalls = false;
    float ClimbingSpeed = 2;           ///< Kept for buffs to scale; the clips set the pace.
    float climbingForwardSpeed = 3;    ///< Presses the body to the wall, m/s.
    float jumpOffTheWallForce = 500;   ///< Impulse.
    float climbDotParameter = 0.5f;    ///< A wall's normal rises or falls by less than this.
    float superheroAirSpeed = 5;       ///< Gliding straight on, m/s.
    float superheroFastAirSpeed = 10;  ///< What the stick adds to that.
    float fallToGlideSpeed = 10;
    float minHeightForGlide = 5;

    // Super flight
    bool UseSuperFly = false;
    bool KeepFlyingAfterRagdoll = true;
    std::vector<Ref<SceneObject>> FlyInputs;  ///< The take-off and landing buttons.
    float flyInputsCd = 1;                    ///< Seconds for which they hide after use.
    float superFlyDefaultSpeed = 10;
    float superFlyDefaultSprintSpeed = 30;
    float flyRotationLerpMult = 10;
    float maxAngleNearTheGround = 5;  ///< Steepest dive there, in degrees.
    float MaxHigh = 100;
    float OverHighDamagePerTic = 25;      ///< Per second above MaxHigh.
    Vec3 verticalCapsule{0, 1, 0};        ///< The capsule's centre, upright...
    Vec3 horizontalCapsule{0, 0.55f, 0};  ///< ...and lying flat.

    // Rope
    bool UseRope = false;
    bool UseRopeWhileFlying = false;
    Ref<Game::Rope> Rope;
    std::vector<Ref<SceneObject>> ShootRopeButtons;
    Ref<SceneObject> SprintButton;
    LayerMask wallsLayerMask;
    LayerMask dragLayerMask;
    LayerMask doNotShootThroughThisLayerMask;
    float maxRopeXzDistance = 100;
    float cooldownTime = 1;
    float staminaCost = 0;
    float ropeExpandTime = 0.2f;
    float ropeStraighteningTime = 0.2f;
    float flyStartDelay = 0.4f;
    float ropeStartForce = 1000;  ///< Impulse.
    float ropeForce = 800;
    Vec3 targetOffset{0, 1, 0};  ///< From where the feet arrive up to the hook.
    float dragDelay = 0.5f;
    float dragVerticalSpeedComponent = 5;

    bool AnimOnGround = false;
    bool TweakStart = false;  ///< The get-in clip has handed the body over to be eased onto the seat.

    OnFallImpact OnFallImpactCallback;  ///< Once per landing, with the falling velocity in the body's axes.
    SuperFlyDelegate StartSuperFlyEvent;
    SuperFlyDelegate StopSuperFlyEvent;
    Jumping JumpEvent;

    void Initialization();
    void InicializeWithoutDestroyChildAnimator();
    void SetAnimator(Ref<Animator> animator);
    void UpdatePlayerStats();

    void Move(const CharacterController::Input& command);
    /// Back to standing: ends a vault, a rope action and flight. It raises no stop event and leaves the drag alone.
    void Reset();
    void ResetDrag();
    /// Drops from a wall being climbed as a jump off it would, with the sensors blind for a moment.
    void LetGoOfTheWall();

    AnimState CurAnimState() const { return animState; }
    float GetForwardAmount() const { return forwardAmount; }
    float GetStrafeAmount() const { return strafeAmount; }
    Vec3 Velocity() const { return velocity; }
    bool IsAming() const { return isAiming; }
    bool IsWallClimbing() const { return animState == AnimState::WallClimb; }
    bool HasWall() const { return hasWall; }
    bool IsGliding() const { return gliding; }
    bool IsRopeFlying() const { return ropeIsActive; }
    bool FlyNearWalls() const { return flyNearWalls; }
    bool IsGettingInOrOut() const { return isGetinOutState; }
    bool CanRotate() const;
    bool CanStartSuperFly() const { return !IsWallClimbing() && !ropeIsActive; }
    bool CanShootInCurrentState() const;
    bool NeedSpeedCheckInCurrentState() const;
    bool NeedCollisionCheckInCurrentState() const;
    /// Toward what the rope last hit.
    Vec3 TargetDirection() const;
    float TargetDistance() const;

    /// Root motion and clip speed together.
    Vec2 SpeedMults() const { return {moveSpeedMultiplier, animSpeedMultiplier}; }
    void SetSpeedMults(Vec2 mults);

    void SetCapsuleToVertical();
    void SetCapsuleToHorizontal();
    /// Whether flight makes the body immune to being knocked down by collisions.
    void SetCollisionInvulStatus(bool status);
    /// The same for explosions.
    void SetExplosionInvulStatus(bool status);
    void ResetCollisionNormal();

    // Called by the clips
    void ClimbStart();
    void ClimbEnd();
    void Smash();
    void StartTweak() { TweakStart = true; }

    // Vehicles
    void SetGetInTrigger(DrivableVehicle& vehicle);
    void GetInOutVehicle(VehicleType vehicleType, bool isGettingIn, bool force, bool isLeft, bool jump, bool jumpInAir);
    void StartInCar(VehicleType vehicleType, bool force, bool driverDead);
    void ExitAnimStart();
    /// Gives control back to the player.
    void ExitAnimEnd();
    void ExitAnimEndDelay(float delay);
    static void NotAnimatedGetInOutVehicle(bool on, SceneObject& hidedObject) { hidedObject.SetActive(!on); }

protected:
    void OnPhysicsStep() override;
    void OnContact(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
    void OnContactEnd(const Contact& contact) override;

private:
    static constexpr int BaseLayer = 0;

    /// A knock-down immunity that an item lends for the length of a flight.
    struct FlightImmunity {
        bool Granted = false;
        bool Held = false;  ///< The running flight has taken one count of it.
    };

    void AdoptModelAvatar();
    void UpdateAnimState();
    void HandleVelocities();
    bool IsSwimming() const;
    bool IsInFlightState() const { return animState == AnimState::Fly || animState == AnimState::FlyAim; }

    // AnimationControllerGround.cpp
    void ConvertMoveInput();
    void TurnTowardsCameraForward();
    void ScaleCapsule();
    void ApplyExtraTurnRotation();
    void AnimOnGroundCheck();
    void SenseGround();
    void StickToTheGround();
    void Land();
    bool ShouldStickToTheGround() const;
    void SetFriction();
    void HandleGroundedVelocities();
    bool CanJump() const;
    void HandleAirborneVelocities();

    // AnimationControllerClimb.cpp
    bool CanClimb() const;
    void CheckForObstacles();
    void MoveOntoObstacle();
    void WallClimbCheck();
    void CheckClimbSensors();
    void ClimbOverTheTop();
    void SetHasWall(bool value);
    void FaceWall(const Contact& contact);
    void JumpOffTheWall();
    bool IsClimbAngle(Vec3 normal) const { return std::abs(normal.y) < climbDotParameter; }

    // AnimationControllerFlight.cpp
    void SetGliding(bool value);
    bool EnoughHeightForGlide() const;
    void SwitchToFlyCamera(bool fast);
    void LeaveFlyCamera();
    void ManageSuperFlying();
    void StartSuperFlying();
    void StopSuperFlying();
    void HoldFlightImmunities(bool flying);
    void SwitchButtonsState();
    void AutoResetButtonsState();
    bool IsFlightContact(const Contact& contact) const;
    void SuperFlyMovement(Vec3 look);
    /// The pitch and yaw that the body wants, as Euler angles.
    Vec3 FlightHeading(Vec3 look, bool nearSurface) const;
    Vec3 FlightDirection(bool nearSurface) const;
    bool IsStickUsed() const;
    float AimTurn(float degrees) const;

    // AnimationControllerRope.cpp
    void HandleRopeStage();
    bool IsRopeReady() const;
    void HideShowButtons();
    void ActivateObjectWithDelay(SceneObject& button, float delay);
    bool RopeAnimationsFinished() const;
    void ShootRope();
    bool HookOnto(const RayHit& hit);
    void BeginRopeFlyStage();
    void RopeFlyStart();
    void RopeFlying();
    void RopeFlyContact(const Contact& contact);
    void RopeFlyFinish();
    void RopeFlyCancel();
    void BeginRopeStage(RopeShootState stage, ParameterId trigger);
    /// Leaves the line to finish by itself.
    void StopRopeStage();
    void EndRopeAction();
    void Halt();
    void BeginDragStage();
    void Drag();

    // AnimationControllerAnimator.cpp
    void UpdateAnimator();
    void WriteSituation();
    void WriteLocomotion();
    void WriteTriggers();
    void WriteMelee();
    bool HasRobotInFront() const;
    void OnRootMotion();
    void OnLookIk(IkGoals& goals);
    Vec3 LookInOwnAxes() const { return Object().InverseTransformDirection(lookPos - Object().Position()); }
    void EndExitWithClip();

    Ref<Player> player;
    Ref<RigidBody> rbody;
    Ref<Collider> coll;
    Ref<CapsuleCollider> capsule;
    Ref<ClimbingSensors> climbingSensors;
    Ref<SceneObject> cameraTransform;
    float originalHeight = 0;
    float defaultDrag = 1;
    LayerMask staticLayers;

    CharacterController::Input input;
    AnimState animState = AnimState::Move;
    AnimState defAnimState = AnimState::Move;  ///< What the free states fall back to: Move or Fly.
    Vec3 velocity{};                           ///< Worked on during a step, and given to the body at its end.
    Vec3 lookPos{};
    float forwardAmount = 0;
    float turnAmount = 0;  ///< Radians.
    float strafeAmount = 0;
    float lastAirTime = 0;
    Vec3 prevFallVelocity{};
    int fuCounts = 0;  ///< Steps since prevFallVelocity was sampled.
    bool previousIsAnimOnGround = false;
    bool isAiming = false;
    bool meleePerformed = false;
    float meleeWeaponAttackSpeedMultipler = 1;
    bool isGetinOutState = false;

    Obstacle obstacle;
    Vec3 obstacleVelocity{};
    std::optional<ParameterId> climbTrigger;  ///< Not yet given to the animator.
    float climbVelocity = 0;
    bool startClimbEvent = false;

    bool hasWall = false;
    Vec3 wallNormal{};
    float wallContactTime = -1;  ///< The physics step in which wallNormal was gathered.
    bool reverseTurn = false;    ///< In a corner, where pressing on would spin the body.
    bool tweening = false;
    bool gliding = false;
    bool flyCameraEnabled = false;

    bool isSuperFlying = false;
    FlightImmunity rdCollInvulOnFly;
    FlightImmunity rdExpInvulOnFly;
    float superFlySpeed = 10;
    float superFlyBackwardsSpeed = 5;
    float superFlyStrafeSpeed = 5;
    float superFlySprintSpeed = 30;
    float flyInputsCDstart = 0;
    Vec3 collisionNormal{};
    bool flyNearWalls = false;
    bool resetNearWalls = false;  ///< Raises flyNearWalls for one step, so that the camera chooses its set anew.
    float turnAnimMult = 1;

    bool ropeIsActive = false;
    RopeShootState ropeState = RopeShootState::Default;
    RayHit target;
    Vec3 movingTargetOffset{};
    float startTime = 0;
    float cooldownStartTime = 0;
    float activateTimer = 0;
};

}
