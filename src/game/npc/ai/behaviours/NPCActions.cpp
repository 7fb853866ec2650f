/*
 * Runs the NPC states and checks that depend on the player, aiming them at his object or at his
 * ragdoll. On entry the move and rotate actions subscribe one handler per NPC to the player's
 * knock-down event. That event records the ragdoll, redirects the NPC and sets up a one-shot
 * listener for the ragdoll's end, which turns the NPC back to the player. The decisions use no
 * events and search the player's current ragdoll instead.
 */
#include "game/npc/ai/behaviours/NPCActions.h"

#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"
#include "game/characters/ragdoll/RagdollWakeUper.h"
#include "game/combat/attacks/AttackableHitEntity.h"

namespace Game {
namespace {

Ref<Player> LookUpPlayer(Ref<Player>& cached) {
    if (!cached) cached = PlayerManager::CurrentPlayer();
    return cached;
}

}

Ref<Player> NPCInteractionPlayerAction::ThePlayer() {
    return LookUpPlayer(m_player);
}

Ref<SceneObject> NPCInteractionPlayerAction::PlayerTransform() {
    const Ref<Player> player = ThePlayer();
    return player ? &player->Object() : nullptr;
}

Ref<SceneObject> NPCInteractionPlayerAction::PlayerOrRagdollTransform() {
    const Ref<Player> player = ThePlayer();
    if (!player) return nullptr;
    return player->Object().IsActive() ? Ref<SceneObject>(&player->Object()) : RagdollTransform;
}

void NPCInteractionPlayerAction::OnStateEnter(NPCBehaviour& npc) {
    // Finished listeners are swept here and not in their own callback, which would destroy the
    // object whose method is still running.
    std::erase_if(ragdollEnds, [](const auto& end) { return end->Done || !end->Npc; });
    const Ref<Player> player = ThePlayer();
    if (HasHandler(npc) || !player) return;
    auto handler = std::make_unique<RagdollHandler>();
    handler->Action = this;
    handler->Npc = &npc;
    player->OnRagdoll.Subscribe(handler.get(), &RagdollHandler::OnRagdoll);
    RagdollHandlers.emplace(Ref<NPCBehaviour>(&npc), std::move(handler));
}

void NPCInteractionPlayerAction::OnStateExit(NPCBehaviour& npc) {
    const auto found = RagdollHandlers.find(Ref<NPCBehaviour>(&npc));
    if (found == RagdollHandlers.end()) return;
    if (const Ref<Player> player = ThePlayer()) {
        player->OnRagdoll.Unsubscribe(found->second.get(), &RagdollHandler::OnRagdoll);
    }
    RagdollHandlers.erase(found);  // Ends the subscription also when the player has gone.
}

void NPCInteractionPlayerAction::RagdollHandler::OnRagdoll(Ref<RagdollWakeUper> wakeUper) {
    if (Npc) Action->OnRagdoll(*Npc, wakeUper);
}

void NPCInteractionPlayerAction::OnRagdoll(NPCBehaviour& npc, Ref<RagdollWakeUper> wakeUper) {
    if (wakeUper) {
        // Must be set before `PlayerToRagdollAction` below, whose overrides read it to choose
        // their target.
        RagdollTransform = &wakeUper->Object();
        auto end = std::make_unique<RagdollEnd>();
        end->Action = this;
        end->Npc = &npc;
        end->WakeUper = wakeUper;
        wakeUper->OnDeInit.Subscribe(end.get(), &RagdollEnd::OnDeInit);
        ragdollEnds.push_back(std::move(end));
    }
    PlayerToRagdollAction(npc);
}

void NPCInteractionPlayerAction::RagdollEnd::OnDeInit() {
    // The flag makes the hand-back happen once per listener, and also marks it for the sweep at
    // the next state entry.
    if (Done) return;
    Done = true;
    if (WakeUper) WakeUper->OnDeInit.Unsubscribe(this, &RagdollEnd::OnDeInit);
    // An NPC that has left the state, or died and been reused since, is no longer this action's to steer.
    if (Npc && Action->HasHandler(*Npc)) Action->RagdollToPlayerAction(*Npc);
    Action->RagdollTransform = nullptr;
}

void NPCMoveToPlayerAction::OnStateEnter(NPCBehaviour& npc) {
    NPCInteractionPlayerAction::OnStateEnter(npc);
    if (const Ref<SceneObject> target = PlayerOrRagdollTransform()) {
        npc.MoveToTarget(target);
    } else {
        npc.ToRoam();
    }
}

void NPCMoveToPlayerAction::OnStateExit(NPCBehaviour& npc) {
    NPCInteractionPlayerAction::OnStateExit(npc);
    npc.StopMove();
}

void NPCMoveToPlayerAction::OnStateUpdate(NPCBehaviour& npc) {
    const Ref<SceneObject> target = PlayerOrRagdollTransform();
    // Orders a move only when the target has changed, so an unchanged chase is not begun again at
    // each update. Without a target the last order stands.
    if (target && target != npc.MoveTarget()) npc.MoveToTarget(target);
}

void NPCMoveToPlayerAction::PlayerToRagdollAction(NPCBehaviour& npc) {
    if (RagdollTransform) {
        npc.MoveToTarget(RagdollTransform);
    } else {
        npc.ToRoam();
    }
}

void NPCMoveToPlayerAction::RagdollToPlayerAction(NPCBehaviour& npc) {
    npc.MoveToTarget(PlayerTransform());
}

void NPCRotateToPlayerAction::OnStateEnter(NPCBehaviour& npc) {
    NPCInteractionPlayerAction::OnStateEnter(npc);
    if (const Ref<SceneObject> target = PlayerOrRagdollTransform()) {
        npc.RotateTo(target);
    } else {
        npc.StopMove();
    }
}

void NPCRotateToPlayerAction::OnStateExit(NPCBehaviour& npc) {
    NPCInteractionPlayerAction::OnStateExit(npc);
    npc.StopMove();
}

void NPCRotateToPlayerAction::OnStateUpdate(NPCBehaviour& npc) {
    const Ref<SceneObject> target = PlayerOrRagdollTransform();
    if (target && target != npc.RotateTarget()) npc.RotateTo(target);
}

void NPCRotateToPlayerAction::PlayerToRagdollAction(NPCBehaviour& npc) {
    if (RagdollTransform) {
        npc.RotateTo(RagdollTransform);
    } else {
        npc.StopMove();
    }
}

void NPCRotateToPlayerAction::RagdollToPlayerAction(NPCBehaviour& npc) {
    npc.RotateTo(PlayerTransform());
}

Ref<AttackableHitEntity> NPCAttackPlayerAction::Receiver() {
    if (!m_PlayerAttackReceiver) {
        if (const Ref<Player> player = ThePlayer())
            m_PlayerAttackReceiver = player->Object().Get<AttackableHitEntity>();
    }
    return m_PlayerAttackReceiver;
}

// The base entry and exit are both left out, so this action has no knock-down handler and its two
// ragdoll overrides stay empty.
void NPCAttackPlayerAction::OnStateEnter(NPCBehaviour& npc) {
    if (const Ref<AttackableHitEntity> receiver = Receiver()) npc.Attack(AttackIndex, receiver);
}

void NPCAttackPlayerAction::OnStateExit(NPCBehaviour& npc) {
    if (Receiver()) npc.StopAttack();
}

Ref<SceneObject> InteractionPlayerDecision::PlayerOrRagdollTransform() {
    const Ref<Player> player = LookUpPlayer(m_player);
    if (!player) return nullptr;
    if (player->Object().IsActive()) return &player->Object();

    // The wake-up component is pooled: a cached one may serve another body by now.
    const Ref<SceneObject> ragdoll = player->CurrentRagdoll();
    // Drops the cached transform once it no longer lies under the player's current ragdoll, so the
    // search below can find the new one.
    if (m_ragdollTransform && (!ragdoll || !m_ragdollTransform->IsUnder(*ragdoll))) m_ragdollTransform = nullptr;
    // Limits the child search to one per `tryPeriod`, whether it succeeds or not: after a miss at
    // 5.00 s, a call at 5.05 returns null and one at 5.12 searches again.
    if (!m_ragdollTransform && ragdoll && Time::Now() >= nextTryTime) {
        nextTryTime = Time::Now() + tryPeriod;
        if (const Ref<RagdollWakeUper> wakeUper = ragdoll->GetInChildren<RagdollWakeUper>()) {
            m_ragdollTransform = &wakeUper->Object();
        }
    }
    return m_ragdollTransform;
}

bool NearPlayerDistanceDecision::GetDecision(NPCBehaviour& npc) {
    const Ref<SceneObject> target = PlayerOrRagdollTransform();
    // Height counts: with a range of 2, a target 1.5 ahead and 1.5 up is about 2.12 away and
    // fails.
    return target && Distance(npc.Object().Position(), target->Position()) < m_Range;
}

bool NearPlayerRotationDecision::GetDecision(NPCBehaviour& npc) {
    const Ref<SceneObject> target = PlayerOrRagdollTransform();
    if (!target) return false;
    Vec3 toTarget = target->Position() - npc.Object().Position();
    // Without this, a target 3 ahead and 3 up would be 45 degrees off a level forward and fail the
    // default 30; flattened, it is straight ahead.
    toTarget.y = 0;
    return Angle(npc.Object().Forward(), toTarget) < m_ViewingAngle;
}

}
