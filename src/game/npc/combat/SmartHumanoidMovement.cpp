/*
 * Carries out the brain's latest decision in every frame. OnFrame gets an attack state from the
 * weapons, UpdateAttack smooths its aim and strikes, and ProceedMove turns it, together with the
 * path or flight direction, into one command for the motor. The flags, target and speed come from
 * the slow decisions through mind, which also holds the timers for aiming, strafing and evading.
 * Blocked sides reported by the feelers are used up by each movement command.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "game/characters/body/Human.h"
#include "game/characters/damage/HitEntity.h"
#include "game/characters/ragdoll/RagdollStatus.h"
#include "game/npc/combat/SmartHumanoidController.h"
#include "game/npc/combat/SmartHumanoidWeaponController.h"

namespace Game {
namespace {

constexpr float TargetHeightOffset = 1.4f;
constexpr float LerpMult = 2;  ///< Rate of the forward speed's smoothing, per second.
// Seconds for which the aim is held after the weapon itself stops aiming.
constexpr float AimDelay = 2;
constexpr float StrafeTime = 1;
constexpr float EvadeTime = 1;
constexpr float RunOutEvadeTime = 5;
constexpr float TurnOnlySpeed = 0.01f;  ///< Gives the motor a direction to face, and next to no way.

bool LiesKnockedDown(Ref<HitEntity> target) {
    if (target.Is<RagdollStatus>()) return true;
    const Ref<Human> body = target.As<Human>();
    return body && body->CurrentRagdoll();
}

}

void SmartHumanoidController::OnFrame() {
    // CantMove reads the animator, so it is asked only after the brain is known to be in use.
    if (!IsInited() || AnimationController->CantMove()) return;
    Object().SetLocalPose({});
    // Every smash pushes the bones of a body that lies on the ground, so that they never come to rest for it to get
    // up: pounded where he fell, a man would die without once being able to act. A robot lets him rise first.
    const bool strikes = mind.attackEnemy && !(AnimationController->Smashes() && LiesKnockedDown(mind.enemyTarget));
    AttackState currentAttackState = WeaponController->UpdateAttackState(strikes);
    // May change the aim in the state, so it runs before ProceedMove passes that state to the
    // motor.
    UpdateAttack(currentAttackState);
    ProceedMove(currentAttackState);
}

void SmartHumanoidController::UpdateAttack(AttackState& attackState) {
    if (mind.previousAim && !attackState.Aim) {
        mind.lastAimTime = Time::Now();
        mind.smoothAim = true;
    }
    // Stores the weapon's own aim, before smoothing. If the smoothed value were stored, each frame
    // would look like the end of a new aim and the hold would never run out. As it is, an aim that
    // ends at 10 s is held until 12 s.
    mind.previousAim = attackState.Aim;
    mind.smoothAim = mind.smoothAim && Time::Now() < mind.lastAimTime + AimDelay;
    if (mind.smoothAim) attackState.Aim = true;

    // A friend in the line of fire starts a sidestep of one second, renewed for as long as the
    // shot stays blocked.
    if (attackState.RangedAttackState == RangedAttackState::ShootInFriendly) mind.strafeTimer = StrafeTime;
    // Comes after previousAim is stored, so that TakeMeleeWeapon's clearing of it lasts into the
    // next frame.
    if (!WeaponController->CheckCurrentWeaponAmmoExist()) TakeMeleeWeapon();
    if (!attackState.CanAttack) return;

    WeaponController->Attack(mind.enemyTarget);
    if (DebugLog && mind.enemyTarget) Log::Info("Атакую: {}", mind.enemyTarget->Object().Name);
}

void SmartHumanoidController::ProceedMove(const AttackState& attackState) {
    const Vec3 position = rootTransform->Position();
    const Vec3 towardEnemy = Normalized(mind.enemyTargetPosition - position);
    Vec3 direction{};
    Vec3 lookPoint = mind.enemyTargetPosition;
    float forward = 0;
    float sideways = 0;

    if (mind.moveToDestination) {
        direction = TravelDirection();
        const bool underWay = direction != Vec3{};
        // With nowhere to go the NPC looks straight ahead, so it does not turn towards a
        // remembered enemy position.
        lookPoint = position + (underWay ? direction : rootTransform->Forward());
        forward = underWay ? mind.moveSpeed : 0;
    } else {
        NavMeshAgent->IsStopped = true;
        if (mind.enemyTarget) {
            direction = towardEnemy;
            // The short vector still gives the motor a full turn towards the enemy, since its
            // angle does not depend on length. Without an enemy the direction stays zero and the
            // body rests.
            mind.moveSpeed = TurnOnlySpeed;
        }
    }
    // Overrides the path: the body faces the enemy while the legs step sideways.
    if (mind.strafeTimer > 0) {
        direction = towardEnemy;
        forward = 0;
        sideways = 1;
        mind.strafeTimer -= Time::Delta();
    }

    // Eases the leg animation: a frame of 0.02 s covers 4% of the way to the wanted speed. CamMove
    // below uses the unsmoothed speed.
    mind.smoothedSpeed = Lerp(mind.smoothedSpeed, forward, LerpMult * Time::Delta());
    AnimationController->Move({.CamMove = direction * mind.moveSpeed,
                               .InputMove = {sideways, mind.smoothedSpeed, 0},
                               .LookPos = lookPoint + Axis::Up * TargetHeightOffset,
                               .AttackState = attackState});
    // Cleared after use, so a side counts as blocked only while its feeler keeps reporting it.
    mind.frontBlocked = mind.rightBlocked = mind.leftBlocked = false;
}

/// Away from the enemy in a flight, else along the path; zero with nowhere to go.
Vec3 SmartHumanoidController::TravelDirection() {
    const Vec3 position = rootTransform->Position();
    if (mind.currentActionState == ActionState::RunOut && mind.enemyTarget) {
        // A flight follows no path; it heads directly away and relies on the feelers to get round
        // obstacles.
        const Vec3 away = SmoothVelocityVector(Normalized(position - mind.enemyTarget->Object().Position()));
        return CalculateMoveVectorWithObstaclesAvoid(away, RunOutEvadeTime);
    }
    if (!NavMeshAgent->HasPath()) return {};
    const Vec3 onward = SmoothVelocityVector(Normalized(NavMeshAgent->SteeringTarget() - position));
    // During an attack the course is kept, because swerving would turn the body off its enemy.
    return mind.attackEnemy ? onward : CalculateMoveVectorWithObstaclesAvoid(onward, EvadeTime);
}

Vec3 SmartHumanoidController::SmoothVelocityVector(Vec3 direction) {
    velocityFilter.AddSample({direction.x, direction.z});
    const Vec2 mean = velocityFilter.GetValue();
    // The filtered value of differing directions is shorter than 1, so it is brought back to full
    // length: (1, 0) and (0, 1) average to (0.5, 0.5), about 0.71 long.
    return Normalized(Vec3{mean.x, 0, mean.y});
}

// Once blocked in front, the NPC bends its course to the side and holds it for evadeTime, even
// after the way is clear. Going back to the wanted direction at once would lead it into the same
// obstacle.
Vec3 SmartHumanoidController::CalculateMoveVectorWithObstaclesAvoid(Vec3 direction, float evadeTime) {
    if (mind.evadeTimer > 0) {
        if (Approximately(mind.stashedMoveVector, Vec3{})) mind.stashedMoveVector = direction;
        direction = mind.stashedMoveVector;
        mind.evadeTimer -= Time::Delta();
        if (mind.evadeTimer <= 0) mind.stashedMoveVector = {};
    }
    if (!mind.frontBlocked) return direction;

    // Left is chosen only when right alone is blocked; with both sides or neither blocked it goes
    // right. Heading along its own forward, it turns by 45 degrees: (0, 0, 1) plus (1, 0, 0) gives
    // about (0.71, 0, 0.71). A block during the evasion bends the held course again.
    const bool goLeft = mind.rightBlocked && !mind.leftBlocked;
    mind.stashedMoveVector = Normalized(direction + rootTransform->Right() * (goLeft ? -1.f : 1.f));
    mind.evadeTimer = evadeTime;
    return mind.stashedMoveVector;
}

void SmartHumanoidController::UpdateSensorInfo(SmartHumanoidCollisionTrigger::HumanoidSensorType sensorType) {
    using enum SmartHumanoidCollisionTrigger::HumanoidSensorType;
    // Flags are only raised here, so reports from several feelers before one command add up.
    switch (sensorType) {
        case Front: mind.frontBlocked = true; break;
        case Right: mind.rightBlocked = true; break;
        case Left: mind.leftBlocked = true; break;
    }
}

}
