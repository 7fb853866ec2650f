/*
 * Deals collision damage to the hit entity on a touching body, and moves a sliding plane through a
 * cycle of four states. Activate starts the cycle from rest; the physics step then slides the
 * plane out, spends one step at the far end, slides it back and lets it rest. Both end positions
 * are fixed at creation.
 */
#include "game/combat/areas/DamageCollider.h"

#include "engine/physics/Physics.h"

namespace Game {

void DamageCollider::OnContactStay(const Contact& contact) {
    const Ref<HitEntity> victim = contact.OtherBody ? contact.OtherBody->Object().Get<HitEntity>() : nullptr;
    if (!victim) return;
    const float damage = victim->Faction == Game::Faction::Player ? m_PlayerDamage : m_OtherDamage;
    victim->OnHit(DamageType::Collision, this, damage, contact.Point, contact.Normal);
}

void DeadPlane::OnCreated() {
    m_Rigidbody = Object().Get<RigidBody>();
    State = ActiveState::Deactivate;
    DeactivatePosition = Object().Position();
    ActivatePosition = DeactivatePosition + m_ActivateOffset;
    ActivateDistance = Length(m_ActivateOffset);
}

void DeadPlane::Activate(SceneObject&) {
    if (State == ActiveState::Deactivate) State = ActiveState::ActiveProcess;
}

void DeadPlane::OnPhysicsStep() {
    switch (State) {
        case ActiveState::ActiveProcess:
            if (SlideTo(ActivatePosition, ActivateSpeed)) State = ActiveState::Activate;
            break;
        case ActiveState::Activate: State = ActiveState::DeactiveProcess; break;
        case ActiveState::DeactiveProcess:
            if (SlideTo(DeactivatePosition, DeactivateSpeed)) State = ActiveState::Deactivate;
            break;
        case ActiveState::Deactivate: break;
    }
}

bool DeadPlane::SlideTo(Vec3 goal, const Curve& speed) {
    const Vec3 position = Object().Position();
    // The curve is read at the share of the way left, 1 at the start and 0 at the goal: with 4 m
    // in all and 1 m to go, at 0.25. MoveTowards does not overshoot, so the last step lands on the
    // goal.
    const Vec3 next =
        MoveTowards(position, goal, speed.Evaluate(Distance(position, goal) / ActivateDistance) * Time::Step);
    m_Rigidbody->MovePosition(next);
    // Arrival is judged by the requested position; the body is not read back.
    return Approximately(next, goal);
}

}
