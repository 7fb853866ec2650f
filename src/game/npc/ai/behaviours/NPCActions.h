#pragma once

#include <memory>
#include <unordered_map>

#include "game/npc/ai/behaviours/NPCBehaviour.h"

namespace Game {

class AttackableHitEntity;
class Player;
class RagdollWakeUper;

using NPCAction = StateAction<NPCBehaviour>;
using NPCDecision = ProcessedDecision<NPCBehaviour>;

/// The base of the actions that deal with the player. While the state runs it follows the player's knock-downs, so
/// that the NPC can turn to the ragdoll and back to the player once he stands again.
class NPCInteractionPlayerAction : public NPCAction {
public:
    /// The wake-up component of the player's current ragdoll, at its hips; one for all NPCs using this asset.
    Ref<SceneObject> RagdollTransform;

    void OnStateEnter(NPCBehaviour& npc) override;
    void OnStateExit(NPCBehaviour& npc) override;
    /// The player's ragdoll has ended and he stands again.
    virtual void RagdollToPlayerAction(NPCBehaviour& npc) = 0;
    /// The player has just been replaced by a ragdoll.
    virtual void PlayerToRagdollAction(NPCBehaviour& npc) = 0;

    bool HasHandler(const NPCBehaviour& npc) const {
        return RagdollHandlers.contains(Ref<NPCBehaviour>(const_cast<NPCBehaviour*>(&npc)));
    }

protected:
    Ref<Player> ThePlayer();
    Ref<SceneObject> PlayerOrRagdollTransform();
    Ref<SceneObject> PlayerTransform();

private:
    /// One NPC's ear for the player's knock-downs.
    struct RagdollHandler : Tracked {
        NPCInteractionPlayerAction* Action = nullptr;
        Ref<NPCBehaviour> Npc;
        void OnRagdoll(Ref<RagdollWakeUper> wakeUper);
    };
    /// Waits once for the end of one ragdoll.
    struct RagdollEnd : Tracked {
        NPCInteractionPlayerAction* Action = nullptr;
        Ref<NPCBehaviour> Npc;
        Ref<RagdollWakeUper> WakeUper;
        bool Done = false;
        void OnDeInit();
    };

    void OnRagdoll(NPCBehaviour& npc, Ref<RagdollWakeUper> wakeUper);

    Ref<Player> m_player;
    std::unordered_map<Ref<NPCBehaviour>, std::unique_ptr<RagdollHandler>> RagdollHandlers;
    std::vector<std::unique_ptr<RagdollEnd>> ragdollEnds;
};

/// Chases the player, or his ragdoll while he lies; roams without a player.
class NPCMoveToPlayerAction : public NPCInteractionPlayerAction {
public:
    void OnStateEnter(NPCBehaviour& npc) override;
    void OnStateExit(NPCBehaviour& npc) override;
    void OnStateUpdate(NPCBehaviour& npc) override;
    void RagdollToPlayerAction(NPCBehaviour& npc) override;
    void PlayerToRagdollAction(NPCBehaviour& npc) override;
};

/// Stands and faces the player, or his ragdoll while he lies.
class NPCRotateToPlayerAction : public NPCInteractionPlayerAction {
public:
    void OnStateEnter(NPCBehaviour& npc) override;
    void OnStateExit(NPCBehaviour& npc) override;
    void OnStateUpdate(NPCBehaviour& npc) override;
    void RagdollToPlayerAction(NPCBehaviour& npc) override;
    void PlayerToRagdollAction(NPCBehaviour& npc) override;
};

/// Attacks the player with one of the NPC's moves for as long as the state lasts.
class NPCAttackPlayerAction : public NPCInteractionPlayerAction {
public:
    int AttackIndex = 0;

    explicit NPCAttackPlayerAction(int attackIndex = 0) : AttackIndex(attackIndex) {}

    void OnStateEnter(NPCBehaviour& npc) override;
    void OnStateExit(NPCBehaviour& npc) override;
    void OnStateUpdate(NPCBehaviour&) override {}
    void RagdollToPlayerAction(NPCBehaviour&) override {}
    void PlayerToRagdollAction(NPCBehaviour&) override {}

private:
    Ref<AttackableHitEntity> Receiver();

    Ref<AttackableHitEntity> m_PlayerAttackReceiver;
};

/// Kills the NPC through its damage model.
class NPCDeadAction : public NPCAction {
public:
    void OnStateEnter(NPCBehaviour& npc) override { npc.Die(); }
    void OnStateExit(NPCBehaviour&) override {}
    void OnStateUpdate(NPCBehaviour&) override {}
};

/// Walks about at random: a guard on his round.
class NPCRoamAction : public NPCAction {
public:
    void OnStateEnter(NPCBehaviour& npc) override { npc.ToRoam(); }
    void OnStateExit(NPCBehaviour&) override {}
    void OnStateUpdate(NPCBehaviour&) override {}
};

/// Changes nothing: the NPC goes on as the previous state left it.
class NPCWanderAction : public NPCAction {
public:
    void OnStateEnter(NPCBehaviour&) override {}
    void OnStateExit(NPCBehaviour&) override {}
    void OnStateUpdate(NPCBehaviour&) override {}
};

/// The base of the decisions about the player, or his ragdoll while he lies.
class InteractionPlayerDecision : public NPCDecision {
public:
    static constexpr float tryPeriod = 0.1f;  ///< Seconds between looks for the ragdoll.

protected:
    Ref<SceneObject> PlayerOrRagdollTransform();

private:
    Ref<Player> m_player;
    Ref<SceneObject> m_ragdollTransform;
    float nextTryTime = 0;
};

/// Nearer than the range, in a straight line.
class NearPlayerDistanceDecision : public InteractionPlayerDecision {
public:
    float m_Range = 2;

    explicit NearPlayerDistanceDecision(float range = 2) : m_Range(range) {}
    bool GetDecision(NPCBehaviour& npc) override;
};

/// Within the viewing angle of the NPC's forward, seen from above.
class NearPlayerRotationDecision : public InteractionPlayerDecision {
public:
    float m_ViewingAngle = 30;  ///< Degrees.

    explicit NearPlayerRotationDecision(float viewingAngle = 30) : m_ViewingAngle(viewingAngle) {}
    bool GetDecision(NPCBehaviour& npc) override;
};

}
