#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "game/npc/ai/states/NodeGraph.h"

// Finite-state machines authored as node graphs. Each state is a node; each transition owns output ports of its state,
// and a connection from such a port to another state's input says where it leads. Graphs, states, transitions, actions
// and decisions are shared by every entity that runs them: each step is given its entity, and the only per-entity
// object is the BehaviourController.
namespace Game {

template <class T>
class BehaviourState;
template <class T>
class EventTransition;

template <class T>
using EntityHandler = Callback<T&>;
template <class T>
using TransitionHandler = Callback<EventTransition<T>&>;

/// A step of a state, run on entering it, on leaving it and at every update while it is current.
template <class T>
class StateAction : public Tracked {
public:
    virtual void OnStateEnter(T& entity) = 0;
    virtual void OnStateExit(T& entity) = 0;
    virtual void OnStateUpdate(T& entity) = 0;
};

/// A question asked at every update.
template <class T>
class ProcessedDecision : public Tracked {
public:
    virtual bool GetDecision(T& entity) = 0;
};

/// Watches for an event of one entity and reports it through the handler.
template <class T>
class EventDecision : public Tracked {
public:
    virtual void Subscribe(T& entity, EntityHandler<T> handler) = 0;
    virtual void Unsubscribe(T& entity, EntityHandler<T> handler) = 0;
};

/// Polled: leads to its true state when all its decisions say so, else to its false state.
template <class T>
class ProcessedTransition {
public:
    std::vector<std::shared_ptr<ProcessedDecision<T>>> Decisions;
    BehaviourState<T>* TrueState = nullptr;
    BehaviourState<T>* FalseState = nullptr;
    std::string TruePortName;
    std::string FalsePortName;

    /// True without decisions; the first false answer ends the asking.
    bool CheckCondition(T& entity) const {
        for (const auto& decision : Decisions) {
            if (decision && !decision->GetDecision(entity)) return false;
        }
        return true;
    }
};

/// Armed while its state is current: any of its decisions reporting an event switches at once.
template <class T>
class EventTransition : public Tracked {
public:
    std::vector<std::shared_ptr<EventDecision<T>>> Decisions;
    BehaviourState<T>* DestinationState = nullptr;
    std::string PortName;

    void SubscribeTransitions(T& entity, TransitionHandler<T> handler) {
        TransitionActivateEvents[Ref<T>(&entity)].Subscribe(std::move(handler));
        for (const auto& decision : Decisions) {
            if (decision) decision->Subscribe(entity, Invoker());
        }
    }

    void UnsubscribeTransitions(T& entity, const TransitionHandler<T>& handler) {
        if (const auto found = TransitionActivateEvents.find(Ref<T>(&entity));
            found != TransitionActivateEvents.end()) {
            found->second.Unsubscribe(handler);
        }
        for (const auto& decision : Decisions) {
            if (decision) decision->Unsubscribe(entity, Invoker());
        }
    }

    void EventInvoke(T& entity) {
        if (const auto found = TransitionActivateEvents.find(Ref<T>(&entity));
            found != TransitionActivateEvents.end()) {
            found->second(*this);
        }
    }

    /// The controllers that run this transition now, by entity.
    std::unordered_map<Ref<T>, Event<EventTransition&>> TransitionActivateEvents;

private:
    EntityHandler<T> Invoker() { return {this, &EventTransition::EventInvoke}; }
};

/// A node of a behaviour graph.
template <class T>
class BehaviourState : public GraphNode {
public:
    using GraphNode::GraphNode;

    std::vector<std::shared_ptr<StateAction<T>>> Actions;
    std::vector<ProcessedTransition<T>> ProcessedTransitions;
    std::vector<std::shared_ptr<EventTransition<T>>> EventTransitions;

    void OnStateEnter(T& entity) {
        for (const auto& action : Snapshot()) action->OnStateEnter(entity);
    }
    void OnStateExit(T& entity) {
        for (const auto& action : Snapshot()) action->OnStateExit(entity);
    }
    void OnStateUpdate(T& entity) {
        for (const auto& action : Snapshot()) action->OnStateUpdate(entity);
    }

    /// Asks every condition without acting on the answers.
    void ProcessTransitions(T& entity) {
        for (const ProcessedTransition<T>& transition : ProcessedTransitions) transition.CheckCondition(entity);
    }

    void SubscribeTransitions(T& entity, const TransitionHandler<T>& handler) {
        for (const auto& transition : EventTransitions) {
            if (transition) transition->SubscribeTransitions(entity, handler);
        }
    }
    void UnsubscribeTransitions(T& entity, const TransitionHandler<T>& handler) {
        for (const auto& transition : EventTransitions) {
            if (transition) transition->UnsubscribeTransitions(entity, handler);
        }
    }

    // Authoring

    /// Appends a polled transition with a port for each outcome.
    ProcessedTransition<T>& CreateProcessedTransition(std::string truePortName, std::string falsePortName) {
        AddInstanceOutput(truePortName);
        AddInstanceOutput(falsePortName);
        return ProcessedTransitions.emplace_back(
            ProcessedTransition<T>{{}, nullptr, nullptr, std::move(truePortName), std::move(falsePortName)});
    }
    /// Appends an event transition with its port.
    EventTransition<T>& CreateEventTransition(std::string portName) {
        AddInstanceOutput(portName);
        auto& transition = *EventTransitions.emplace_back(std::make_shared<EventTransition<T>>());
        transition.PortName = std::move(portName);
        return transition;
    }
    /// With its two ports.
    void RemoveProcessedTransitionAt(std::size_t index) {
        if (index >= ProcessedTransitions.size()) return;
        const ProcessedTransition<T> removed = ProcessedTransitions[index];
        ProcessedTransitions.erase(ProcessedTransitions.begin() + static_cast<std::ptrdiff_t>(index));
        RemoveInstancePort(removed.TruePortName);
        RemoveInstancePort(removed.FalsePortName);
        SetupStates();
    }
    void RemoveEventTransitionAt(std::size_t index) {
        if (index >= EventTransitions.size()) return;
        const std::string port = EventTransitions[index]->PortName;
        EventTransitions.erase(EventTransitions.begin() + static_cast<std::ptrdiff_t>(index));
        RemoveInstancePort(port);
        SetupStates();
    }

    /// Resolves every transition's states from the connections of its ports.
    void SetupStates() {
        for (ProcessedTransition<T>& transition : ProcessedTransitions) {
            const NodePort* truePort = GetOutputPort(transition.TruePortName);
            if (!truePort) continue;
            transition.TrueState = StateAt(*truePort);
            const NodePort* falsePort = GetOutputPort(transition.FalsePortName);
            if (!falsePort) continue;
            transition.FalseState = StateAt(*falsePort);
        }
        for (const auto& transition : EventTransitions) {
            if (const NodePort* port = GetOutputPort(transition->PortName))
                transition->DestinationState = StateAt(*port);
        }
    }

    /// The state at the far end of the port's first connection, when that is a state of this kind.
    GraphNode* GetValue(const NodePort& port) const override {
        return port.IsConnected() ? dynamic_cast<BehaviourState*>(&port.GetConnection(0).Node()) : nullptr;
    }
    void OnCreateConnection(NodePort&, NodePort&) override { SetupStates(); }
    void OnRemoveConnection(NodePort&) override { SetupStates(); }

private:
    BehaviourState* StateAt(const NodePort& port) const { return static_cast<BehaviourState*>(GetValue(port)); }

    /// An action may change the list of the state it runs in, so walk a copy; empty entries are skipped.
    std::vector<std::shared_ptr<StateAction<T>>> Snapshot() const {
        std::vector<std::shared_ptr<StateAction<T>>> actions;
        actions.reserve(Actions.size());
        for (const auto& action : Actions) {
            if (action) actions.push_back(action);
        }
        return actions;
    }
};

/// States, one of which the machine starts in.
template <class T>
class BehaviourGraph : public NodeGraph {
public:
    using NodeGraph::NodeGraph;

    BehaviourState<T>* StartState = nullptr;

    BehaviourState<T>& AddState(std::string stateName) { return AddNode<BehaviourState<T>>(std::move(stateName)); }
    /// Null when there is none of that name.
    BehaviourState<T>* FindState(std::string_view stateName) const {
        for (const auto& node : Nodes()) {
            if (node->Name() == stateName) return dynamic_cast<BehaviourState<T>*>(node.get());
        }
        return nullptr;
    }

    /// Logs an error for each fault that would leave a machine stuck or lost: no start state, a transition whose
    /// port its state lacks, or a port that leads out of the graph. True when there is none.
    bool Validate() const {
        bool sound = true;
        const auto fault = [&](std::string_view what) {
            Log::Error("Graph '{}': {}", Name(), what);
            sound = false;
        };
        if (!StartState || !Holds(*StartState)) fault("it has no start state of its own");
        for (const auto& node : Nodes()) {
            const auto* state = dynamic_cast<const BehaviourState<T>*>(node.get());
            if (!state) continue;
            const auto check = [&](const std::string& port) {
                const NodePort* output = state->GetOutputPort(port);
                if (!output) return fault(fmt::format("state '{}' has no port '{}'", state->Name(), port));
                if (output->IsConnected() && !state->GetValue(*output)) {
                    fault(fmt::format("port '{}' of state '{}' leads to no state", port, state->Name()));
                }
            };
            for (const ProcessedTransition<T>& transition : state->ProcessedTransitions) {
                check(transition.TruePortName);
                check(transition.FalsePortName);
            }
            for (const auto& transition : state->EventTransitions) check(transition->PortName);
        }
        return sound;
    }
};

/// Runs a graph for one entity: it holds the entity, the graph and the current state.
template <class T>
class BehaviourController : public Tracked {
public:
    BehaviourController(T& entity, std::shared_ptr<BehaviourGraph<T>> behaviour) : m_entity(&entity) {
        SetBehaviourGraph(std::move(behaviour));
    }
    BehaviourController(const BehaviourController&) = delete;
    BehaviourController& operator=(const BehaviourController&) = delete;
    /// Leaves the current state: its exit steps run and its event transitions are disarmed.
    ~BehaviourController() {
        try {
            Exit();
        } catch (const std::exception& error) {
            Log::Error("A behaviour controller of {} failed to leave its state: {}",
                       m_behaviour ? m_behaviour->Name() : std::string("no graph"), error.what());
        }
    }

    Ref<T> Entity() const { return m_entity; }
    const std::shared_ptr<BehaviourGraph<T>>& Behaviour() const { return m_behaviour; }
    BehaviourState<T>* CurrentState() const { return m_currentState; }
    void SetCurrentState(BehaviourState<T>* state) { TransitionToState(state); }

    /// Switches graph and enters its start state. Without a graph the machine leaves its state and has none.
    void SetBehaviourGraph(std::shared_ptr<BehaviourGraph<T>> newBehaviourGraph) {
        m_behaviour = std::move(newBehaviourGraph);
        SetCurrentState(m_behaviour ? m_behaviour->StartState : nullptr);
        if (!m_currentState) {
            Log::Error("Start state of {} is null ", m_behaviour ? m_behaviour->Name() : std::string("no graph"));
        }
    }

    /// The current state's actions, then at most one switch by its polled transitions.
    void ProcessUpdate() {
        if (!m_entity || !m_behaviour || !m_currentState) return;
        m_currentState->OnStateUpdate(*m_entity);
        if (!m_currentState) return;
        BehaviourState<T>& state = *m_currentState;
        for (const ProcessedTransition<T>& transition : state.ProcessedTransitions) {
            BehaviourState<T>* target =
                transition.CheckCondition(*m_entity) ? transition.TrueState : transition.FalseState;
            if (target && TransitionToState(target)) return;
        }
    }

    /// False when the state is current already.
    bool TransitionToState(BehaviourState<T>* nextState) {
        if (nextState == m_currentState) return false;
        if (m_currentState && m_entity) {
            m_currentState->OnStateExit(*m_entity);
            m_currentState->UnsubscribeTransitions(*m_entity, Handler());
        }
        m_currentState = nextState;
        if (!nextState || !m_entity) return true;
        nextState->OnStateEnter(*m_entity);
        nextState->SubscribeTransitions(*m_entity, Handler());
        return true;
    }

    void EventTransitionActivate(EventTransition<T>& transition) { TransitionToState(transition.DestinationState); }

    /// Leaves the current state for none: its exit steps run and its event transitions are disarmed.
    void Exit() { TransitionToState(nullptr); }

private:
    TransitionHandler<T> Handler() { return {this, &BehaviourController::EventTransitionActivate}; }

    Ref<T> m_entity;
    std::shared_ptr<BehaviourGraph<T>> m_behaviour;
    BehaviourState<T>* m_currentState = nullptr;
};

}
