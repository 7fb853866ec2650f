/*
 * Turns one Input per frame into body rotation, rigidbody velocity and animator parameters. Init
 * caches the NPC's parts and subscribes to two animator events; before it, and after DeInit, Move
 * does nothing. Move takes a copy of the body's velocity, lets its helpers change that copy and
 * the turn, forward and strafe amounts, and writes it back at the end. On the ground the root
 * motion callback sets the velocity from the animation, while in the air the copy steers and the
 * physics step adds gravity. The last input is kept, because the look and physics callbacks run
 * outside Move.
 */
#include "game/npc/combat/SmartHumanoidAnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "game/characters/body/Upright.h"
#include "game/characters/damage/HitEntity.h"
#include "game/characters/motor/MotorParameters.h"
#include "game/combat/aiming/TargetManager.h"
#include "game/combat/explosions/Explosion.h"
#include "game/core/pool/PoolManager.h"
#include "game/npc/BaseNPC.h"

namespace Game {
namespace {

namespace Parameter = MotorParameters;

// Half of this is the limit in GroundCheck: a body rising at 2.5 or faster is not probed for
// ground.
constexpr float MaxCheckGroundVerticalVelocity = 5;
constexpr float AirSpeed = 6;
constexpr float AirControl = 2;
constexpr float AnimSpeedMultiplier = 1;
// The probe starts 0.1 above the feet and is 0.5 long, so ground up to 0.4 below them still counts
// as stood on.
constexpr float GroundProbeLift = 0.1f;
constexpr float GroundProbeLength = 0.5f;
constexpr float WallProbeLength = 0.4f;
constexpr float StandingAmount = 0.01f;
constexpr float MovingAmount = 0.1f;
constexpr float AutoTurnScale = 0.001f;
constexpr float DampTime = 0.1f;
constexpr float RobotEyeHeight = 3;
constexpr float RobotReach = 5;

}

void SmartHumanoidAnimationController::Init(BaseNPC& controlledNPC) {
    controlledAnimator = controlledNPC.NPCAnimator;
    rbody = controlledNPC.NPCRigidbody;
    mainCollider = controlledNPC.RootModel->Get<Collider>();
    rootTransform = controlledNPC.Object();
    // The callbacks use the references cached above, so they are subscribed after those are
    // filled.
    controlledAnimator->RootMotionEvent.Subscribe(this, &SmartHumanoidAnimationController::ApplyRootMotion);
    controlledAnimator->IkEvent.Subscribe(this, &SmartHumanoidAnimationController::LookAt);
}

// Undoes what Move leaves on the body: gravity switched off, a friction material and the root
// motion flag. This has to happen while the references are still set. Clearing input and onGround
// makes the next NPC start as airborne and without a command.
void SmartHumanoidAnimationController::DeInit() {
    rbody->SetUseGravity(true);
    mainCollider->Material = {};
    controlledAnimator->ApplyRootMotion = true;
    controlledAnimator->RootMotionEvent.UnsubscribeAll(this);
    controlledAnimator->IkEvent.UnsubscribeAll(this);
    controlledAnimator = nullptr;
    rbody = nullptr;
    mainCollider = nullptr;
    rootTransform = nullptr;
    input.reset();
    onGround = false;
}

bool SmartHumanoidAnimationController::CantMove() const {
    return controlledAnimator->GetBool(Parameter::ForceGet);
}

void SmartHumanoidAnimationController::Move(const Input& newInput) {
    if (!controlledAnimator) return;
    input = newInput;
    velocity = rbody->Velocity();

    // The order matters: the look turn adds to the turnAmount that ConvertMoveInput sets, the
    // rotation then uses the sum, and friction and velocity depend on the onGround found by
    // GroundCheck.
    ConvertMoveInput();
    TurnTowardsLookPos();
    ApplyExtraTurnRotation();
    GroundCheck();
    SetFriction();
    if (onGround) {
        HandleGroundedVelocities();
    } else {
        HandleAirborneVelocities();
    }
    UpdateAnimator();
    rbody->SetVelocity(velocity);
}

void SmartHumanoidAnimationController::ConvertMoveInput() {
    const Vec3 local = rootTransform->InverseTransformDirection(input->CamMove);
    // The angle from the body's forward to the travel direction: a move straight to the right
    // gives atan2(1, 0), about 1.57 radians. Length has no effect, so a tiny CamMove turns the
    // body as fast as a full one. Zero is handled apart because atan2 can return pi for signed
    // zeros.
    turnAmount = input->CamMove == Vec3{} ? 0 : std::atan2(local.x, local.z);
    forwardAmount = input->AttackState.Aim ? input->InputMove.y : local.z;
    strafeAmount = input->AttackState.Aim ? input->InputMove.x : local.x;
}

void SmartHumanoidAnimationController::TurnTowardsLookPos() {
    // A body that walks forward or back already turns by its travel direction; the look point
    // steers it only when it is nearly still.
    if (std::abs(forwardAmount) >= StandingAmount) return;
    const float angle = Yaw(rootTransform->InverseTransformDirection(input->LookPos - rootTransform->Position()));
    // With the default values a look point 120 degrees off adds 120 * 2 * 0.001 = 0.24 radians,
    // which at the stationary rate turns the body by about 43 degrees per second. Within the
    // threshold nothing is added, and the look IK does the rest.
    if (std::abs(angle) > AutoTurnThresholdAngle) turnAmount += angle * AutoTurnSpeed * AutoTurnScale;
}

void SmartHumanoidAnimationController::ApplyExtraTurnRotation() {
    // The forward amount blends the two rates: 0 gives 180 and 0.5 gives 270 degrees per second
    // with the defaults.
    const float turnSpeed = Lerp(StationaryTurnSpeed, MovingTurnSpeed, forwardAmount);
    if (turnAmount != 0) rootTransform->Rotate(Euler(0, Time::Delta() * turnAmount * turnSpeed, 0));
}

void SmartHumanoidAnimationController::GroundCheck() {
    // Returning here leaves onGround and the gravity flag as the previous check set them.
    if (velocity.y >= MaxCheckGroundVerticalVelocity / 2) return;
    const std::optional<RayHit> ground =
        Physics::Raycast(rootTransform->Position() + Axis::Up * GroundProbeLift, Axis::Down, GroundProbeLength,
                         {GroundLayerMask, Triggers::Ignore});
    // The old value is kept to detect the moment of landing, so the impact is reported once per
    // landing and not in every grounded frame. The report uses the falling speed, which
    // HandleGroundedVelocities removes later in the same Move.
    const bool wasOnGround = std::exchange(onGround, ground.has_value());
    rbody->SetUseGravity(!onGround);
    if (!onGround) return;
    if (velocity.y <= 0) StickToGround(ground->Point);
    if (!wasOnGround) OnFallImpactCallback(std::abs(velocity.y));
}

void SmartHumanoidAnimationController::StickToGround(Vec3 groundPoint) {
    constexpr float Touching = 0.001f;
    const Vec3 position = rootTransform->Position();
    if (Distance(position, groundPoint) < Touching) return;
    // With an obstacle on the ground layers within 0.4 ahead the body is not pulled, nor set
    // upright.
    if (Physics::Raycast(position, rootTransform->Forward(), WallProbeLength, GroundLayerMask)) return;
    // The step is limited by time: at an effect of 1 and a frame of 0.02 s the feet move at most
    // 0.02 towards the ground point.
    rbody->MovePosition(MoveTowards(position, groundPoint, Time::Delta() * GroundStickyEffect));
    StandUpright(*rootTransform);
}

void SmartHumanoidAnimationController::SetFriction() {
    // High friction holds a standing body in place. It needs a CamMove of exactly zero: the very
    // small one that is sent to turn on the spot counts as moving and gets zero friction.
    mainCollider->Material = onGround && input->CamMove == Vec3{} ? HighFrictionMaterial : ZeroFrictionMaterial;
}

void SmartHumanoidAnimationController::HandleGroundedVelocities() {
    velocity = input->CamMove == Vec3{} ? Vec3{} : Flat(velocity);
}

void SmartHumanoidAnimationController::HandleAirborneVelocities() {
    // Steers towards CamMove * 6 while keeping the vertical speed. In a frame of 0.02 s the
    // velocity covers 2 * 0.02 = 4% of the difference, so a change of direction in the air is
    // gradual.
    velocity = Lerp(velocity, WithY(input->CamMove * AirSpeed, velocity.y), AirControl * Time::Delta());
    // GroundCheck may have returned before setting gravity, so it is switched on here as well.
    rbody->SetUseGravity(true);
}

void SmartHumanoidAnimationController::OnPhysicsStep() {
    // Testing input first also protects CantMove: input is set only while there is an animator,
    // and DeInit clears both.
    if (!input || onGround || CantMove()) return;
    // The engine's own gravity already acts on an airborne body, so only the surplus is added: a
    // multiplier of 2 adds one more gravity.
    rbody->AddForce(Physics::Gravity * (GravityMultiplier - 1), ForceMode::Acceleration);
}

void SmartHumanoidAnimationController::UpdateAnimator() {
    Animator& animator = *controlledAnimator;
    const bool aim = input->AttackState.Aim;
    animator.ApplyRootMotion = onGround;
    animator.SetBool(Parameter::Strafe, aim);
    animator.SetFloat(Parameter::StrafeDir, strafeAmount);
    animator.SetFloat(Parameter::Forward, forwardAmount, DampTime, Time::Delta());
    animator.SetBool(Parameter::IsMoving,
                     std::abs(strafeAmount) >= MovingAmount || std::abs(forwardAmount) > MovingAmount);
    // While aiming, the legs follow the strafe values, and Turn keeps the value it had before.
    if (!aim) animator.SetFloat(Parameter::Turn, turnAmount, DampTime, Time::Delta());
    animator.SetBool(Parameter::OnGround, onGround);
    animator.Speed = AnimSpeedMultiplier;
    ShowAttack(input->AttackState);
}

void SmartHumanoidAnimationController::ShowAttack(const AttackState& attack) {
    Animator& animator = *controlledAnimator;
    const bool melee = attack.MeleeAttackState != MeleeAttackState::None;
    // A robot with a tall opponent ahead punches; without one it smashes the ground. DoMelee is
    // set in both cases, and DoSmash tells them apart.
    const bool smash = melee && Smashes() && !HasRobotInFront();
    animator.SetBool(Parameter::DoMelee, melee);
    animator.SetBool(Parameter::DoSmash, smash);

    // A gun that was put away in the middle of a burst or a reload must not go on playing it.
    animator.SetBool(Parameter::RangedWeaponShoot, attack.RangedAttackState == RangedAttackState::Shoot);
    animator.SetBool(Parameter::RangedWeaponRecharge, attack.RangedAttackState == RangedAttackState::Recharge);
    animator.SetInt(Parameter::RangedWeaponType, static_cast<int>(attack.RangedWeaponType));
    // Without a blow, or with a smash, the two melee numbers keep their previous values.
    if (!melee || smash) return;
    animator.SetInt(Parameter::Melee, static_cast<int>(attack.MeleeAttackState));
    animator.SetInt(Parameter::MeleeWeaponType, static_cast<int>(attack.MeleeWeaponType));
}

void SmartHumanoidAnimationController::ApplyRootMotion() {
    const Quat rotation = controlledAnimator->RootRotation();
    if (rotation != rootTransform->Rotation()) rootTransform->SetRotation(rotation);
    // A frame without elapsed time leaves the velocity as it is. Only the horizontal part of the
    // animation's speed is used, so a clip cannot lift or sink the body.
    if (onGround && Time::Delta() > 0) rbody->SetVelocity(Flat(controlledAnimator->Velocity()) * MoveSpeedMultiplier);
}

void SmartHumanoidAnimationController::LookAt(IkGoals& goals) {
    // With neither a target nor a first command the goals stay untouched.
    if (LookTarget) {
        goals.LookAt = LookAtWeights.Toward(LookTarget->Position());
    } else if (input) {
        goals.LookAt = LookAtWeights.Toward(input->LookPos);
    }
}

bool SmartHumanoidAnimationController::HasRobotInFront() const {
    // The ray runs level at a height of 3, so it passes over lower targets. The first hit decides:
    // a wall in front of a robot gives false.
    const std::optional<RayHit> hit =
        Physics::Raycast(Object().Position() + Axis::Up * RobotEyeHeight, Object().Forward(), RobotReach,
                         TargetManager::Instance()->ShootingLayerMask);
    return hit && (hit->Object().Tag == "Player" || hit->Object().Tag == RobotTag);
}

bool SmartHumanoidAnimationController::Smashes() const {
    return Object().Tag == RobotTag && SmashPrefab;
}

void SmartHumanoidAnimationController::Smash(HitEntity& owner, const std::vector<Ref<SceneObject>>& ignored) {
    if (!SmashPrefab) return;
    // The blast comes from a pool, so each smash has to give it its owner and its ignored objects
    // through Init.
    SceneObject& blast = PoolManager::Instance()->GetFromPool(SmashPrefab, Object().Position() + Object().Forward());
    blast.Get<Explosion>()->Init(owner, ignored);
}

void SmartHumanoidAnimationController::StartInCar(VehicleType vehicleType, bool force, bool driverDead) {
    controlledAnimator->SetInt(Parameter::VehicleType, static_cast<int>(vehicleType));
    // While this parameter is set, CantMove is true, which holds back the extra gravity here and
    // the brain's work in each frame.
    controlledAnimator->SetBool(Parameter::ForceGet, force);
    controlledAnimator->SetBool(Parameter::DeadInCar, driverDead);
    controlledAnimator->SetTrigger(Parameter::StartInCar);
}

}
