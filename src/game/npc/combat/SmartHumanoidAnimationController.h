#pragma once

#include "engine/physics/PhysicsMaterial.h"
#include "game/Game.h"
#include "game/characters/motor/AdvancedSettings.h"
#include "game/characters/motor/AttackState.h"
#include "game/vehicles/VehicleType.h"

namespace Engine {
class Animator;
class RigidBody;
struct IkGoals;
}

namespace Game {

class BaseNPC;
class HitEntity;

/// A combat NPC's motor. It turns the body and sets the animator's parameters; root motion carries the body on the
/// ground, and physics in the air.
class SmartHumanoidAnimationController : public Component {
public:
    using OnFallImpact = Callback<float>;  ///< With the vertical speed.

    struct Input {
        Vec3 CamMove{};    ///< World direction times speed.
        Vec3 InputMove{};  ///< Sideways in x and forward in y; animates the legs while aiming.
        Vec3 LookPos{};
        Game::AttackState AttackState = Game::AttackState::AtRest();
    };

    static constexpr std::string_view RobotTag = "Robot";

    float AutoTurnThresholdAngle = 100;  ///< Degrees off the look point beyond which a standing NPC turns to it.
    float AutoTurnSpeed = 2;
    float StationaryTurnSpeed = 180;  ///< Degrees per second, for each radian still to turn.
    float MovingTurnSpeed = 360;
    float MoveSpeedMultiplier = 1;
    LayerMask GroundLayerMask;     ///< Also what blocks the brain's sight.
    float GroundStickyEffect = 1;  ///< Metres per second at which the feet are pulled to the ground.
    PhysicsMaterial ZeroFrictionMaterial{.Friction = 0};
    PhysicsMaterial HighFrictionMaterial{.Friction = 1};
    float GravityMultiplier = 2;
    Game::LookAtWeights LookAtWeights;
    OnFallImpact OnFallImpactCallback;
    Template SmashPrefab;         ///< A robot's ground smash.
    Ref<SceneObject> LookTarget;  ///< In place of the command's look point.

    void Init(BaseNPC& controlledNPC);
    void DeInit();
    /// Once in every frame.
    void Move(const Input& newInput);
    /// While it is being thrown out of a vehicle.
    bool CantMove() const;
    /// Begins the exit from a vehicle.
    void StartInCar(VehicleType vehicleType, bool force, bool driverDead);
    void Smash(HitEntity& owner, const std::vector<Ref<SceneObject>>& ignored);
    /// Whether its blows are ground smashes: a robot's.
    bool Smashes() const;
    /// Whether something tall enough for a robot to punch stands ahead.
    bool HasRobotInFront() const;

protected:
    void OnPhysicsStep() override;

private:
    void ConvertMoveInput();
    void TurnTowardsLookPos();
    void ApplyExtraTurnRotation();
    void GroundCheck();
    void StickToGround(Vec3 groundPoint);
    void SetFriction();
    void HandleGroundedVelocities();
    void HandleAirborneVelocities();
    void UpdateAnimator();
    void ShowAttack(const AttackState& attack);
    void ApplyRootMotion();
    void LookAt(IkGoals& goals);

    Ref<Animator> controlledAnimator;
    Ref<RigidBody> rbody;
    Ref<Collider> mainCollider;
    Ref<SceneObject> rootTransform;
    std::optional<Input> input;  ///< None until the first command.
    Vec3 velocity{};
    float turnAmount = 0;  ///< Radians.
    float forwardAmount = 0;
    float strafeAmount = 0;
    bool onGround = false;
};

}
