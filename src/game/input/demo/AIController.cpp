/*
 * Each frame turns the player's input into one movement command for the body's motor. A way point
 * or the stick sets the target that the navigation agent plans a path to, FollowEnemy decides
 * whether the enemy found at the way point is near enough to attack, and Steer turns the path into
 * a heading and a point to look at. The order in OnFrame matters, since later steps read what
 * earlier ones left in target, enemyTarget, stickMovement and attack.
 */
#include "game/input/demo/AIController.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/characters/body/Human.h"
#include "game/characters/damage/EntityManager.h"
#include "game/characters/motor/AnimationController.h"
#include "game/combat/effects/RTSProjector.h"
#include "game/input/InputManager.h"

namespace Game {
namespace {

constexpr float EnemySearchRadius = 2;  ///< Metres round the way point.
constexpr float StickReach = 10;        ///< Metres ahead that a full push of the stick aims at.
constexpr float ArrivalDistance = 1;    ///< Metres.
constexpr float EnemyLookHeight = 1.6f;

void Mark(Vec3 point, Color color) {
    if (const Ref<RTSProjector> marker = RTSProjector::Instance()) marker->Project(point, color);
}

}

void AIController::OnCreated() {
    agent = Object().Get<NavMeshAgent>();
    if (agent) agent->SetEnabled(true);
    animController = Object().Get<AnimationController>();
    input = InputManager::Instance();
    body = Object().Get<Human>();
    target = Object().Position();
}

void AIController::Activate(bool on) {
    SetEnabled(on);
    if (agent) agent->SetEnabled(on);
    target = Object().Position();
    enemyTarget = nullptr;
    stickMovement = false;
    // The filter keeps its old value until the next sample, but Steer adds a sample before it
    // reads the value, so no earlier heading leaks into the new run.
    velocityFilter.Reset({});
}

void AIController::OnFrame() {
    if (!body || !animController || !agent || body->Remote || body->IsDead()) return;
    ReadInput();
    FollowEnemy();

    CharacterController::Input command;
    // The weapon strikes only through the motor's attack animation, so the request goes with the movement.
    command.AttackState = body->UpdateAttackState(attack);
    command.camMove = Steer(command.lookPos, command.AttackState.CanAttack);
    command.die = body->IsDead();
    command.reset = input->GetInput(InputType::Reset, false);
    command.smoothAimRotation = true;
    if (command.reset) {
        CameraManager::Instance()->ResetCameraMode();
        body->Resurrect();
    }
    animController->Move(command);
}

void AIController::ReadInput() {
    if (const InputSlot& waypoint = input->GetInput(InputType::WaypointPos); waypoint.Valid) {
        const Vec3 point = std::get<Vec3>(waypoint.Value);
        // Set before SetTarget, which marks the point white only when no enemy was found here.
        enemyTarget = EntityManager::Instance()->Find(point, EnemySearchRadius, "Player");
        stickMovement = false;
        SetTarget(point);
        return;
    }
    if (input->InputPreset != InputPreset::RPG) return;
    const InputSlot& move = input->GetInput(InputType::Move);
    if (!move.Valid) return;
    const Vec2 stick = std::get<Vec2>(move.Value);
    const SceneObject& camera = CameraManager::Instance()->RenderCamera->Object();
    const Vec3 forward = Normalized(Flat(camera.Forward())), right = Normalized(Flat(camera.Right()));
    stickMovement = true;
    // A half push to the right, (0.5, 0), gives a point 5 metres to the camera's right.
    SetTarget(Object().Position() + (forward * stick.y + right * stick.x) * StickReach);
}

void AIController::SetTarget(Vec3 point) {
    // Spares the agent a new path for small shifts. While the stick is held the point moves along
    // with the body, so a new destination goes out only once it lies more than the tolerance from
    // the last accepted one.
    if (Distance(point, target) <= TargetChangeTolerance) return;
    target = point;
    agent->SetDestination(point);
    if (!enemyTarget && !stickMovement) Mark(point, Colors::White);
}

void AIController::FollowEnemy() {
    // Cleared first, so that after this method attack is true only together with a living
    // enemyTarget, which Steer relies on.
    attack = false;
    if (!enemyTarget) return;
    Mark(enemyTarget->Object().Position(), Colors::Red);
    if (enemyTarget->IsDead()) {
        enemyTarget = nullptr;
        agent->ResetPath();
        return;
    }
    attack = Distance(enemyTarget->Object().Position(), Object().Position()) < AttackDistance;
}

Vec3 AIController::Steer(Vec3& lookPos, bool strikes) {
    const Vec3 position = Object().Position();
    lookPos = position + Object().Forward() + Axis::Up * TargetLookOffset;
    // Checked ahead of the attack, so without a path there is neither a step nor a strike.
    if (!agent->HasPath()) return {};
    if (attack) {
        if (strikes) body->Attack(*enemyTarget);
        agent->IsStopped = true;
        velocityFilter.AddSample({Object().Forward().x, Object().Forward().z});
        lookPos = enemyTarget->Object().Position() + Axis::Up * EnemyLookHeight;
        const Vec2 heading = velocityFilter.GetValue();
        return {heading.x, 0, heading.y};
    }
    agent->IsStopped = false;
    if (Distance(position, agent->Destination()) <= ArrivalDistance) return {};
    const Vec3 way = Normalized(Flat(agent->SteeringTarget() - position));
    velocityFilter.AddSample({way.x, way.z});
    // The filter weighs its nine newest directions equally. Right after a reset the first one
    // counts for only a ninth, so the mean is brought back to full length here.
    const Vec2 heading = Normalized(velocityFilter.GetValue());
    const Vec3 move{heading.x, 0, heading.y};
    lookPos = position + move + Axis::Up * TargetLookOffset;
    return move;
}

}
