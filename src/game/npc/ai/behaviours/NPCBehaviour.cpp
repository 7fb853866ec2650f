/*
 * Passes the orders of a state graph to the NPC's parts: moving and turning to the movable,
 * attacks to the attacker, death to the hit entity. The controller that runs the graph is made at
 * start, updated from the physics step and exited on destruction. A separate spawner takes an NPC
 * from the pool at its own place and rotation.
 */
#include "game/npc/ai/behaviours/NPCBehaviour.h"

#include "game/characters/damage/HitEntity.h"
#include "game/combat/attacks/AnimatedAttackBehaviour.h"
#include "game/core/pool/PoolManager.h"
#include "game/npc/ai/NPCMovable.h"

namespace Game {

Ref<SceneObject> NPCBehaviour::MoveTarget() const {
    return m_Movable->MoveTarget();
}

Ref<SceneObject> NPCBehaviour::RotateTarget() const {
    return m_Movable->RotateTarget();
}

void NPCBehaviour::MoveToTarget(Ref<SceneObject> target) {
    m_Movable->FollowTo(std::move(target));
}

void NPCBehaviour::ToRoam() {
    m_Movable->ToRoam();
}

void NPCBehaviour::StopMove() {
    m_Movable->Stop();
}

void NPCBehaviour::RotateTo(Ref<SceneObject> target) {
    m_Movable->RotateTo(std::move(target));
}

void NPCBehaviour::Attack(int attackIndex, Ref<IAttackReceiver> receiver) {
    m_Attacker->Attack(std::move(receiver), attackIndex);
}

void NPCBehaviour::StopAttack() {
    m_Attacker->Stop();
}

void NPCBehaviour::Die() {
    HitEntity->Die();
}

void NPCBehaviour::OnStarted() {
    controller = std::make_unique<NPCBehaviourController>(*this, m_BehaviourGraph);
}

void NPCBehaviour::OnPhysicsStep() {
    if (Time::PhysicsNow() <= m_NextBehaviourUpdateTime) return;
    if (controller) controller->ProcessUpdate();
    // Counted from this pass, so late passes are not caught up: with an interval of 0.2, a pass at
    // 1.05 skips steps up to 1.25.
    m_NextBehaviourUpdateTime = Time::PhysicsNow() + m_BehaviourUpdateTime;
}

void NPCBehaviour::OnDestroyed() {
    // The scene goes: the exit steps may find the player and the NPC's own parts gone already.
    if (controller) Guarded([this] { controller->Exit(); });
    controller.reset();
}

void NPCSpawner::OnCreated() {
    PoolManager::Instance()->GetFromPool(m_NPCPrefab, Object().Position(), Object().Rotation());
}

}
