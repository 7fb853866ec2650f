#pragma once

#include <string>
#include <utility>

#include "engine/animation/graphs/AnimatorGraph.h"

namespace Engine {

inline GraphCondition operator>(FloatParameter p, float value) {
    return {p.Index, GraphCondition::Test::Above, value};
}
inline GraphCondition operator<(FloatParameter p, float value) {
    return {p.Index, GraphCondition::Test::Below, value};
}

/// Compares with integers and enumerations.
struct IntParameter {
    int Index;

    GraphCondition Is(auto value) const { return Compare(GraphCondition::Test::Equal, value); }
    GraphCondition IsNot(auto value) const { return Compare(GraphCondition::Test::Unequal, value); }

private:
    GraphCondition Compare(GraphCondition::Test test, auto value) const {
        return {Index, test, static_cast<float>(static_cast<int>(value))};
    }
};

struct BoolParameter {
    int Index;

    operator GraphCondition() const { return {Index, GraphCondition::Test::Unequal}; }
    GraphCondition operator!() const { return {Index, GraphCondition::Test::Equal}; }
};

/// Stays set until a transition that tests it is taken.
struct TriggerParameter {
    int Index;

    operator GraphCondition() const { return {Index, GraphCondition::Test::Triggered}; }
};

/// Refines the transition just added; use it at once.
class TransitionBuilder {
public:
    explicit TransitionBuilder(GraphTransition& transition) : transition(transition) {}

    /// All conditions must hold.
    template <class... Conditions>
    TransitionBuilder& When(Conditions... conditions) {
        (transition.Conditions.push_back(conditions), ...);
        return *this;
    }
    TransitionBuilder& After(float normalizedTime = 1);
    TransitionBuilder& Fade(float seconds);
    TransitionBuilder& Restart();
    TransitionBuilder& KeepTime();

private:
    GraphTransition& transition;
};

/// A state or a machine of the graph being built.
class NodeBuilder {
public:
    NodeBuilder(AnimatorGraph& graph, int index) : graph(&graph), index(index) {}

    /// Adds a state to this machine. One that plays nothing lets the layers below show through.
    NodeBuilder State(std::string name, Motion motion = {}) const;

    /// Adds a state named after its clip.
    NodeBuilder State(const ClipPtr& clip) const;

    NodeBuilder Machine(std::string name) const;

    /// A way out of this state, or out of every state in this machine. Outer machines are asked first, then each
    /// node's transitions in the order added. A transition may interrupt the fade of the one before.
    TransitionBuilder To(const NodeBuilder& target) const;

    /// A way into this machine; the first that holds is used. When none holds, the machine cannot be entered.
    TransitionBuilder Entry(const NodeBuilder& child) const;

    NodeBuilder Speed(float speed) const;

    /// Multiplies the speed. Entered at a negative speed, the state plays back from its end.
    NodeBuilder Speed(FloatParameter factor) const;

    NodeBuilder CycleOffset(FloatParameter offset) const;
    NodeBuilder LookAt(float weight) const;

    template <class T>
    NodeBuilder Behaviour(T prototype = {}) const {
        Node().Behaviours.push_back(static_cast<int>(graph->Behaviours.size()));
        graph->Behaviours.push_back([prototype] { return std::make_unique<T>(prototype); });
        return *this;
    }

private:
    GraphNode& Node() const { return graph->Nodes[index]; }
    NodeBuilder AddChild(GraphNode child) const;

    AnimatorGraph* graph;
    int index;
};

/// Writes an animator graph.
///
///     GraphBuilder graph("Door");
///     const auto open = graph.Bool("Open");
///     const auto layer = graph.Layer();
///     const auto shut = layer.State("Shut", shutClip);   // The first state is where the layer starts.
///     const auto ajar = layer.State("Ajar", ajarClip);
///     shut.To(ajar).When(open).Fade(0.2f);
///     layer.To(shut).When(!open).After(0.9f);            // From any state.
///     return graph.Build();
class GraphBuilder {
public:
    explicit GraphBuilder(std::string name);

    // Asking for a name again gives the same parameter.
    FloatParameter Float(ParameterId name, float initial = 0);
    IntParameter Int(ParameterId name, int initial = 0);
    BoolParameter Bool(ParameterId name, bool initial = false);
    TriggerParameter Trigger(ParameterId name);

    /// Adds a layer over the earlier ones and gives its outermost machine. Only the first layer moves the root.
    NodeBuilder Layer(BoneMask mask = {});

    /// Ends the building. Throws when a machine has no state.
    GraphPtr Build();

private:
    int Declare(ParameterId name, float initial);

    std::shared_ptr<AnimatorGraph> graph;
};

}
