#include "content/enemies/EnemyGraphs.h"

#include <map>

#include "game/characters/damage/HitEntity.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"
#include "game/npc/ai/behaviours/NPCActions.h"

namespace Content::EnemyGraphs {
namespace {

using namespace Game;

/// Writes a graph through the framework's own operations: states with their actions, transitions with their ports,
/// and connections from those ports to other states.
class GraphAuthor {
public:
    explicit GraphAuthor(std::string name) : graph(std::make_shared<NPCBehaviourGraph>(std::move(name))) {}

    GraphAuthor& State(const std::string& name, std::vector<std::shared_ptr<NPCAction>> actions) {
        graph->AddState(name).Actions = std::move(actions);
        return *this;
    }

    /// To `to` when every decision holds.
    GraphAuthor& When(const std::string& from, const std::string& to,
                      std::vector<std::shared_ptr<NPCDecision>> decisions) {
        return Transition(from, to, std::move(decisions), true);
    }
    /// To `to` as soon as one of the decisions fails.
    GraphAuthor& Unless(const std::string& from, const std::string& to, std::shared_ptr<NPCDecision> decision) {
        return Transition(from, to, {std::move(decision)}, false);
    }

    NPCBehaviourGraphPtr Start(const std::string& name) {
        graph->StartState = graph->FindState(name);
        graph->Validate();
        return graph;
    }

private:
    GraphAuthor& Transition(const std::string& from, const std::string& to,
                            std::vector<std::shared_ptr<NPCDecision>> decisions, bool onTrue) {
        NPCBehaviourState* source = Find(from);
        NPCBehaviourState* target = Find(to);
        if (!source || !target) return *this;
        const std::string port = from + (onTrue ? " to " : " unless to ") + to;
        auto& transition = source->CreateProcessedTransition(port, port + " (else)");
        transition.Decisions = std::move(decisions);
        graph->Connect(*source->GetOutputPort(onTrue ? transition.TruePortName : transition.FalsePortName),
                       target->Input());
        return *this;
    }

    NPCBehaviourState* Find(const std::string& name) {
        NPCBehaviourState* state = graph->FindState(name);
        if (!state) Log::Error("Graph '{}' has no state '{}'", graph->Name(), name);
        return state;
    }

    NPCBehaviourGraphPtr graph;
};

template <class T, class... Args>
std::shared_ptr<T> Asset(Args... args) {
    return std::make_shared<T>(args...);
}

/// Graphs hold each NPC's handlers, so each run makes its own.
NPCBehaviourGraphPtr Cached(const std::string& name, const std::function<NPCBehaviourGraphPtr()>& make) {
    static PerRun<std::map<std::string, NPCBehaviourGraphPtr>> graphs;
    NPCBehaviourGraphPtr& graph = (*graphs)[name];
    if (!graph) graph = make();
    return graph;
}

/// Holds once the hero has hurt the NPC: the last blow it took was his and it has not healed since.
class ProvokedByHeroDecision : public NPCDecision {
public:
    bool GetDecision(NPCBehaviour& npc) override {
        const Ref<HitEntity>& body = npc.HitEntity;
        const Ref<PlayerManager> players = PlayerManager::Instance();
        if (!body || !players || !players->Player) return false;
        return body->Health.Current < body->Health.Max && body->LastHitOwner &&
               body->LastHitOwner.Get() == static_cast<HitEntity*>(players->Player.Get());
    }
};

/// Patrol, chase, face and attack; a patrolling fighter gives chase once `noticed` all hold.
NPCBehaviourGraphPtr Fight(const std::string& name, const Reach& reach,
                           std::vector<std::shared_ptr<NPCDecision>> noticed) {
    return Cached(name, [&] {
        const auto chase = Asset<NPCMoveToPlayerAction>();
        const auto face = Asset<NPCRotateToPlayerAction>();
        const auto inReach = Asset<NearPlayerDistanceDecision>(reach.Strike);
        // A little slack, so that a fighter at the edge of its reach does not switch at every step. Facing and
        // striking share it: a fighter that turns within it and struck only inside the reach would stand there.
        const auto stillInReach = Asset<NearPlayerDistanceDecision>(reach.Strike + 0.6f);
        const auto stillNear = Asset<NearPlayerDistanceDecision>(reach.Lose);
        const auto aimed = Asset<NearPlayerRotationDecision>(reach.Aim);
        const auto roughlyAimed = Asset<NearPlayerRotationDecision>(reach.Aim * 2.5f);
        return GraphAuthor(name)
            .State("Patrol", {Asset<NPCRoamAction>()})
            .State("Chase", {chase})
            .State("Face", {face})
            // Stopping alone would keep the body walking, so the attack also faces the player.
            .State("Attack", {face, Asset<NPCAttackPlayerAction>(reach.Attack)})
            .When("Patrol", "Chase", std::move(noticed))
            .When("Chase", "Face", {inReach})
            .Unless("Chase", "Patrol", stillNear)
            .When("Face", "Attack", {stillInReach, aimed})
            .Unless("Face", "Chase", stillInReach)
            .Unless("Attack", "Chase", stillInReach)
            .Unless("Attack", "Face", roughlyAimed)
            .Start("Patrol");
    });
}

}

NPCBehaviourGraphPtr Fighter(const std::string& name, const Reach& reach) {
    return Fight(name, reach, {Asset<NearPlayerDistanceDecision>(reach.Notice)});
}

NPCBehaviourGraphPtr Guard(const std::string& name, const Reach& reach) {
    return Fight(name, reach, {Asset<NearPlayerDistanceDecision>(reach.Notice), Asset<ProvokedByHeroDecision>()});
}

NPCBehaviourGraphPtr Bomber(const std::string& name, float blastRange) {
    return Cached(name, [&] {
        return GraphAuthor(name)
            .State("Chase", {Asset<NPCMoveToPlayerAction>()})
            .State("Blow", {Asset<NPCDeadAction>()})
            .When("Chase", "Blow", {Asset<NearPlayerDistanceDecision>(blastRange)})
            .When("Blow", "Chase", {})
            .Start("Chase");
    });
}

}
