#pragma once

#include <memory>

#include "game/npc/ai/states/StateSystem.h"

namespace Game {

class AnimatedAttackBehaviour;
class HitEntity;
class IAttackReceiver;
class NPCBehaviour;
class NPCMovable;

using NPCBehaviourController = BehaviourController<NPCBehaviour>;
using NPCBehaviourGraph = BehaviourGraph<NPCBehaviour>;
using NPCBehaviourState = BehaviourState<NPCBehaviour>;
using NPCBehaviourGraphPtr = std::shared_ptr<NPCBehaviourGraph>;

/// A scene-placed NPC whose whole behaviour is a state graph. Its actions steer it only through these calls.
class NPCBehaviour : public Component {
public:
    NPCBehaviourGraphPtr m_BehaviourGraph;
    float m_BehaviourUpdateTime = 0.05f;  ///< Seconds between updates of the graph.
    Ref<NPCMovable> m_Movable;
    Ref<AnimatedAttackBehaviour> m_Attacker;
    Ref<Game::HitEntity> HitEntity;

    NPCBehaviourController* BehaviourController() const { return controller.get(); }

    Ref<SceneObject> MoveTarget() const;
    Ref<SceneObject> RotateTarget() const;
    void MoveToTarget(Ref<SceneObject> target);
    void ToRoam();
    void StopMove();
    void RotateTo(Ref<SceneObject> target);
    void Attack(int attackIndex, Ref<IAttackReceiver> receiver);
    void StopAttack();
    void Die();

protected:
    void OnStarted() override;
    void OnPhysicsStep() override;
    void OnDestroyed() override;

private:
    std::unique_ptr<NPCBehaviourController> controller;  ///< Made at the first start, and kept through pool reuse.
    float m_NextBehaviourUpdateTime = 0;
};

/// Takes one NPC from the pool, at its own place and turn, when it is created with its scene.
class NPCSpawner : public Component {
public:
    TemplateOf<NPCBehaviour> m_NPCPrefab;

protected:
    void OnCreated() override;
};

}
