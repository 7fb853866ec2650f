/*
 * Makes a calm NPC stand or walk to MovePoint, and rouses its fighting brain when it is hit. Each
 * frame decides whether to walk, turns the body and passes the decision to the animator. The hit
 * subscription lasts from Init to DeInit, so the two must be paired.
 */
#include "game/npc/calm/SimpleHumanoidController.h"

#include "engine/animation/Animator.h"
#include "game/core/GameManager.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/combat/SmartHumanoidController.h"
#include "game/npc/health/BaseStatusNPC.h"

namespace Game {
namespace {

constexpr ParameterId Walk = "Walk";

}

void SimpleHumanoidController::Init(BaseNPC& controlledNPC) {
    BaseControllerNPC::Init(controlledNPC);
    // With its own position as the goal the NPC has already arrived, so it stands until MovePoint
    // is changed.
    MovePoint = controlledNPC.Object().Position();
    isMoving = false;
    controlledNPC.StatusNpc->OnHitEvent.Subscribe(this, &SimpleHumanoidController::BecomeSmartOnHit);
}

void SimpleHumanoidController::DeInit() {
    CurrentControlledNpc->StatusNpc->OnHitEvent.Unsubscribe(this, &SimpleHumanoidController::BecomeSmartOnHit);
    BaseControllerNPC::DeInit();
}

void SimpleHumanoidController::OnFrame() {
    if (!IsInited()) return;
    isMoving = !HasArrived() && ObstacleSensor->CanMove();
    TurnToMovePoint();
    CurrentControlledNpc->NPCAnimator->SetBool(Walk, isMoving);
}

bool SimpleHumanoidController::HasArrived() const {
    return Distance(CurrentControlledNpc->Object().Position(), MovePoint) <= StoppingDistance;
}

void SimpleHumanoidController::TurnToMovePoint() {
    SceneObject& body = CurrentControlledNpc->Object();
    const Vec3 direction = Normalized(Flat(MovePoint - body.Position()));
    // 0 when facing the point and 1 when facing away, so the turn quickens as the gap closes.
    const float gap = 0.5f - 0.5f * Dot(direction, body.Forward());
    // A zero direction, as when the NPC is right on the point, gives a gap of 0.5, so it needs its
    // own test beside the one that prevents division by zero.
    if (gap <= 0 || direction == Vec3{}) return;
    // At RotateSpeed 1 and a frame of 0.02 s, a point 90 degrees aside has a gap of 0.5 and a turn
    // fraction of 0.04; at 60 degrees the gap is 0.25 and the fraction 0.08.
    body.SetForward(Flat(Slerp(body.Forward(), direction, RotateSpeed * Time::Delta() / gap)));
}

void SimpleHumanoidController::BecomeSmartOnHit(Ref<HitEntity> disturber) {
    if (!IsInited()) return;
    const Ref<SmartHumanoidController> brain = CurrentControlledNpc->Rouse();
    if (!brain) return;
    if (DebugLog_SimpleHumanoidController && disturber) GameManager::DebugLog("{}", disturber->Object().Name);
    brain->AddPersonalTarget(disturber);
}

}
