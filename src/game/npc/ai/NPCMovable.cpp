/*
 * Turns orders into a route for the navigation agent or a target to face, then carries them out in
 * each physics step. The step first settles the body's height from the ground sensor, then turns
 * the body towards its aim and sets the walking animation.
 */
#include "game/npc/ai/NPCMovable.h"

#include "engine/physics/Physics.h"
#include "game/npc/ai/GroundSensor.h"
#include "game/npc/ai/NPCAnimationController.h"
#include "game/npc/ai/NavigateAgent.h"

namespace Game {

Ref<SceneObject> NPCMovable::MoveTarget() const {
    return m_NavigateAgent->Target();
}

void NPCMovable::ToRoam() {
    // A target left here would keep Steer facing it, with the forward input at 0.
    m_RotateTarget = nullptr;
    m_NavigateAgent->SetWalkPath();
}

void NPCMovable::FollowTo(Ref<SceneObject> target) {
    m_RotateTarget = nullptr;
    m_NavigateAgent->FollowTarget(std::move(target));
}

void NPCMovable::RotateTo(Ref<SceneObject> target) {
    m_RotateTarget = std::move(target);
    m_NavigateAgent->Stop();
}

void NPCMovable::Stop() {
    m_RotateTarget = nullptr;
    m_NavigateAgent->Stop();
}

void NPCMovable::OnPhysicsStep() {
    KeepOnGround();
    Steer();
}

void NPCMovable::KeepOnGround() {
    RigidBody& body = *m_Rigidbody;
    const bool grounded = m_GroundSensor->IsGrounded();
    if (body.UsesGravity() == grounded) body.SetUseGravity(!grounded);

    Vec3 p = Object().Position();
    float height = p.y;
    if (grounded) {
        const float ground = m_GroundSensor->Height();
        // The length of this step's vertical travel: a landing body settles on the ground rather than away from it.
        const float step = std::abs(body.Velocity().y * Time::Step);
        const float gap = ground - p.y;
        // Falling at 5 per second with steps of 0.02 s, the body may move 0.1: a gap of 0.05 is
        // closed at once, a gap of 0.3 by 0.1.
        height = std::abs(gap) <= step ? ground : p.y + step * Sign(gap);
    } else {
        p += Physics::Gravity * (Time::Step * Time::Step * 0.5f);
        height = p.y;
    }
    body.MovePosition({p.x, height, p.z});
}

void NPCMovable::Steer() {
    NavigateAgent& agent = *m_NavigateAgent;
    // With no way to go, stand: walking on blindly would carry the body off.
    if (agent.PathStatus() == NavPathStatus::Invalid) m_AnimatorController->SetForward(0);
    if (!agent.Path() || agent.CornersCount() < 2) return;

    const Vec3 aim = m_RotateTarget ? m_RotateTarget->Position() : agent.SteeringTarget();
    const Vec3 local = Object().InverseTransformDirection(aim - Object().Position());
    const float angle = Angle({local.x, 0, local.z}, Axis::Forward);
    Quat rotation = Object().Rotation();
    if (angle != 0) {
        float turn = RotationCurve.Evaluate(angle) * rotationSpeed * Time::Step;
        // The angle has no sign, so the side comes from local.x; with the second negation below,
        // an aim at positive x yields a positive turn about the up axis.
        if (local.x > 0) turn = -turn;
        rotation = rotation * AngleAxis(-turn, Axis::Up);
    }
    // 1 straight ahead, 0.5 for a level aim 60 degrees off, negative behind; 0 while facing a
    // target.
    const float input = m_RotateTarget ? 0.0f : Normalized(local).z;
    // On an invalid path the 0 set above must stand.
    if (agent.PathStatus() != NavPathStatus::Invalid) m_AnimatorController->SetForward(ForwardCurve.Evaluate(input));
    m_Rigidbody->MoveRotation(rotation);
}

}
