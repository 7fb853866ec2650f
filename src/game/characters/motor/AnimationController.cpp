/*
 * Runs the body's motor step and keeps its state machine. Move stores the command, settles flight
 * and animState, and copies the body's velocity into the velocity field. The ground, air, wall and
 * rope steps then work on that field, and it goes back to the body at the end. Contact callbacks
 * and OnPhysicsStep run beside this and leave behind normals, counters and landing edges. One of
 * the initialisers has to run before Move, which does nothing without an animator.
 */
#include "game/characters/motor/AnimationController.h"

#include "engine/animation/Animator.h"
#include "game/camera/CameraManager.h"
#include "game/characters/motor/ClimbingSensors.h"
#include "game/characters/player/Player.h"
#include "game/characters/sensors/SurfaceSensor.h"

namespace Game {

void AnimationController::Initialization() {
    InicializeWithoutDestroyChildAnimator();
    SetAnimator(Object().Get<Animator>());
    AdoptModelAvatar();
    UpdatePlayerStats();
    cameraTransform = CameraManager::Instance()->RenderCamera->Object();
    staticLayers = LayerMask::Named({"SimpleStaticObject", "ComplexStaticObject"});
}

void AnimationController::InicializeWithoutDestroyChildAnimator() {
    // The hero is initialised again on returning from another body, perhaps still crouched or slowed for flight.
    const bool firstTime = !rbody;

    // firstTime is read before this assignment, because a null rbody is what marks the first call.
    rbody = Object().Get<RigidBody>();
    coll = Object().Get<Collider>();
    capsule = coll.As<CapsuleCollider>();
    player = Object().GetInParents<Player>();
    climbingSensors = Object().GetInChildren<ClimbingSensors>();
    if (!SurfaceSensor) SurfaceSensor = Object().GetInChildren<Game::SurfaceSensor>();
    SetAnimator(MainAnimator ? MainAnimator : Object().GetInChildren<Animator>());
    if (!capsule) Log::Error(" collider cannot be cast to CapsuleCollider");
    if (!firstTime) return;

    // Taken once only: on a later call the drag and height may be those of flight or a crouch, and
    // would be kept as the defaults. A height of 2 puts the centre at 1, so the feet stay at the
    // origin.
    defaultDrag = rbody->Drag;
    if (capsule) {
        originalHeight = capsule->Height();
        capsule->SetCenter(Axis::Up * originalHeight / 2.f);
    }
}

// Dropping the old subscriptions first lets the same animator be set twice, as Initialization may
// do, without its events being handled twice. Null is accepted and leaves the motor idle.
void AnimationController::SetAnimator(Ref<Animator> animator) {
    if (MainAnimator) {
        MainAnimator->RootMotionEvent.UnsubscribeAll(this);
        MainAnimator->IkEvent.UnsubscribeAll(this);
    }
    MainAnimator = animator;
    if (!MainAnimator) return;
    MainAnimator->RootMotionEvent.Subscribe(this, &AnimationController::OnRootMotion);
    MainAnimator->IkEvent.Subscribe(this, &AnimationController::OnLookIk);
}

// The first other animator that has an avatar hands it over and is destroyed; any after it are
// left alone. MainAnimator must be set by then.
void AnimationController::AdoptModelAvatar() {
    if (!MainAnimator) return;
    for (const Ref<Animator>& animator : Object().GetAllInChildren<Animator>()) {
        if (animator == MainAnimator || !animator->GetAvatar()) continue;
        MainAnimator->SetAvatar(animator->GetAvatar());
        animator->Destroy();
        return;
    }
}

void AnimationController::UpdatePlayerStats() {
    if (!player) return;
    meleeWeaponAttackSpeedMultipler = player->stats.GetPlayerStat(StatsList::MeleeWeaponAttackSpeed);

    // Speeds are worked out from the defaults, so repeated calls do not compound. With defaults of
    // 10 and 30, a factor of 1.5 gives 15 forward, 7.5 sideways and backwards, and 45 in a sprint.
    const float flightFactor = player->stats.GetPlayerStat(StatsList::SuperFlySpeedMult);
    superFlySpeed = superFlyDefaultSpeed * flightFactor;
    superFlyStrafeSpeed = superFlyBackwardsSpeed = superFlySpeed / 2;
    superFlySprintSpeed = superFlyDefaultSprintSpeed * flightFactor;
}

void AnimationController::Move(const CharacterController::Input& command) {
    if (!MainAnimator) return;
    input = command;

    // Comes before UpdateAnimState, which reads isSuperFlying to turn a jump into flight in the
    // same step.
    if (player && UseSuperFly) ManageSuperFlying();
    UpdateAnimState();
    if (!isSuperFlying) CheckForObstacles();

    lookPos = input.lookPos;
    // Picks up what root motion and collisions did to the body since the last step. From here on
    // the helpers must change the field, as the last line overwrites the body's velocity with it.
    velocity = rbody->Velocity();
    ConvertMoveInput();
    TurnTowardsCameraForward();
    ScaleCapsule();
    ApplyExtraTurnRotation();
    AnimOnGroundCheck();
    SetFriction();
    if (!isSuperFlying) HandleVelocities();

    if (player) {
        if (EnableClimbWalls && !isSuperFlying) WallClimbCheck();
        const bool hasRope = UseRope || (isSuperFlying && UseRopeWhileFlying);
        if (hasRope && !(animState == AnimState::Fly && input.sprint)) HandleRopeStage();
    }

    UpdateAnimator();
    rbody->SetVelocity(velocity);
}

void AnimationController::UpdateAnimState() {
    switch (animState) {
        case AnimState::Move:
        case AnimState::MoveAim:
        case AnimState::Crouch:
        case AnimState::Fly:
        case AnimState::FlyAim:
            if (input.die) {
                // The order is the priority: death beats crouching, which beats aiming. Crouch is
                // ignored in flight, so there the command falls through to the aim test.
                animState = AnimState::Death;
            } else if (input.crouch && !IsInFlightState()) {
                animState = AnimState::Crouch;
            } else if (input.AttackState.Aim) {
                animState = IsInFlightState() ? AnimState::FlyAim : AnimState::MoveAim;
            } else {
                animState = defAnimState;
            }
            break;
        case AnimState::Death:
            // Death is left only by a reset command; other input is ignored here.
            if (input.reset) animState = defAnimState;
            break;
        case AnimState::Jump:
            if (isSuperFlying) animState = AnimState::Fly;
            break;
        // These states are not ended here, whatever the command says; the code that runs the
        // action has to do it.
        case AnimState::Obstacle:
        case AnimState::WallClimb:
        case AnimState::GetInOutVehicle: break;
    }
}

// A swimmer takes the second branch even when off the ground. If the body should not stick to the
// ground either, the velocity stays as it was.
void AnimationController::HandleVelocities() {
    if (!AnimOnGround && !IsSwimming()) {
        HandleAirborneVelocities();
    } else if (ShouldStickToTheGround()) {
        HandleGroundedVelocities();
    }
}

void AnimationController::Reset() {
    // The vault and the rope action are ended first, while animState and ropeIsActive still tell
    // that they are running.
    if (animState == AnimState::Obstacle) ClimbEnd();
    if (ropeIsActive) EndRopeAction();
    HoldFlightImmunities(false);

    input.AttackState.Aim = input.crouch = input.jump = input.die = input.shootRope = false;
    AnimOnGround = true;
    animState = defAnimState;
    SetHasWall(false);
    forwardAmount = strafeAmount = turnAmount = 0;
    velocity = prevFallVelocity = {};
    SurfaceSensor->SetAboveGround(true);
    isSuperFlying = false;
    defAnimState = AnimState::Move;
    SetCapsuleToVertical();

    // A copy is passed because Move assigns its argument to input. This step also lets
    // UpdateAnimState apply the new defAnimState, since animState was set above from the old one.
    Move(CharacterController::Input(input));
}

void AnimationController::ResetDrag() {
    rbody->Drag = defaultDrag;
}

void AnimationController::OnPhysicsStep() {
    ++fuCounts;
    if (UseSuperFly) AutoResetButtonsState();

    // Stores the new value and yields the old one, so the rotation is reset once per landing and
    // not on each step spent standing.
    const bool wasOnGround = std::exchange(previousIsAnimOnGround, AnimOnGround);
    if (AnimOnGround && !wasOnGround && player) player->ResetRotation();
}

void AnimationController::OnContact(const Contact& contact) {
    RopeFlyContact(contact);
    if (IsFlightContact(contact)) collisionNormal = Normalized(contact.Impulse);
}

void AnimationController::OnContactStay(const Contact& contact) {
    if (IsWallClimbing()) FaceWall(contact);
}

void AnimationController::OnContactEnd(const Contact& contact) {
    if (IsFlightContact(contact)) collisionNormal = {};
}

bool AnimationController::CanRotate() const {
    return animState == AnimState::Move || animState == AnimState::Crouch || animState == AnimState::Fly;
}

bool AnimationController::CanShootInCurrentState() const {
    return !ropeIsActive && !IsWallClimbing() && (isSuperFlying || IsSwimming() || AnimOnGround);
}

bool AnimationController::NeedSpeedCheckInCurrentState() const {
    return !isSuperFlying && !UseSuperheroLandings && !UseRope && AnimOnGround && isGetinOutState;
}

// The immunity counts only during flight: a grounded body is still checked when the item has
// granted it.
bool AnimationController::NeedCollisionCheckInCurrentState() const {
    return !ropeIsActive && !gliding && !(isSuperFlying && rdCollInvulOnFly.Granted);
}

void AnimationController::SetSpeedMults(Vec2 mults) {
    moveSpeedMultiplier = mults.x;
    animSpeedMultiplier = mults.y;
}

void AnimationController::SetCapsuleToVertical() {
    // An upright capsule is left alone, so a centre set for a crouch is not overwritten.
    if (!capsule || capsule->Direction() == CapsuleAxis::Y) return;
    capsule->SetDirection(CapsuleAxis::Y);
    capsule->SetCenter(verticalCapsule);
}

void AnimationController::SetCapsuleToHorizontal() {
    if (!capsule) return;
    capsule->SetDirection(CapsuleAxis::Z);
    capsule->SetCenter(horizontalCapsule);
}

bool AnimationController::IsSwimming() const {
    return player && player->IsSwiming;
}

}
