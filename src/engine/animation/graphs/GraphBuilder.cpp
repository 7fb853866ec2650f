/*
 * Fills one AnimatorGraph through light handles. A NodeBuilder is a graph pointer and an index, so
 * copies stay usable while the node list grows, whereas a TransitionBuilder refers straight to the
 * element just appended and is good only until another is added. Nodes and parameters refer to
 * each other by index, so their order is fixed once they are added. Build supplies the default
 * entries and has to come last.
 */
#include "engine/animation/graphs/GraphBuilder.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/AnimationClip.h"

namespace Engine {

TransitionBuilder& TransitionBuilder::After(float normalizedTime) {
    transition.ExitTime = normalizedTime;
    return *this;
}

TransitionBuilder& TransitionBuilder::Fade(float seconds) {
    transition.Fade = seconds;
    return *this;
}

TransitionBuilder& TransitionBuilder::Restart() {
    transition.Restarts = true;
    return *this;
}

TransitionBuilder& TransitionBuilder::KeepTime() {
    transition.KeepsTime = true;
    return *this;
}

// Appending a child after its parent keeps each machine ahead of what it holds, which
// AnimatorGraph::IsWithin relies on. Only a machine can be a parent; a state throws.
NodeBuilder NodeBuilder::AddChild(GraphNode child) const {
    if (!Node().IsMachine) throw std::logic_error("The state " + Node().Name + " cannot hold " + child.Name);
    child.Parent = index;
    graph->Nodes.push_back(std::move(child));
    return {*graph, static_cast<int>(graph->Nodes.size()) - 1};
}

NodeBuilder NodeBuilder::State(std::string name, Motion motion) const {
    return AddChild({.Name = std::move(name), .Plays = std::move(motion)});
}

NodeBuilder NodeBuilder::State(const ClipPtr& clip) const {
    return State(clip->Name, clip);
}

NodeBuilder NodeBuilder::Machine(std::string name) const {
    return AddChild({.Name = std::move(name), .IsMachine = true});
}

// Only the target is set here, so until refined the transition has no condition or exit time and
// fades for 0.15 seconds.
TransitionBuilder NodeBuilder::To(const NodeBuilder& target) const {
    return TransitionBuilder(Node().Transitions.emplace_back(GraphTransition{target.index}));
}

TransitionBuilder NodeBuilder::Entry(const NodeBuilder& child) const {
    return TransitionBuilder(Node().Entries.emplace_back(GraphTransition{child.index}));
}

NodeBuilder NodeBuilder::Speed(float speed) const {
    Node().Speed = speed;
    return *this;
}

NodeBuilder NodeBuilder::Speed(FloatParameter factor) const {
    Node().SpeedFactor = factor;
    return *this;
}

NodeBuilder NodeBuilder::CycleOffset(FloatParameter offset) const {
    Node().CycleOffset = offset;
    return *this;
}

NodeBuilder NodeBuilder::LookAt(float weight) const {
    Node().LookAtWeight = weight;
    return *this;
}

GraphBuilder::GraphBuilder(std::string name) : graph(std::make_shared<AnimatorGraph>()) {
    graph->Name = std::move(name);
}

// The first declaration wins: Float("Speed", 1) followed by Float("Speed", 5) gives the same index
// and leaves the default at 1. The kind is not recorded, so an Int of that name shares the
// parameter too.
int GraphBuilder::Declare(ParameterId name, float initial) {
    if (graph->IndexOf(name) < 0) graph->Parameters.push_back({name, initial});
    return graph->IndexOf(name);
}

FloatParameter GraphBuilder::Float(ParameterId name, float initial) {
    return {Declare(name, initial)};
}
IntParameter GraphBuilder::Int(ParameterId name, int initial) {
    return {Declare(name, static_cast<float>(initial))};
}
BoolParameter GraphBuilder::Bool(ParameterId name, bool initial) {
    return {Declare(name, initial ? 1 : 0)};
}
TriggerParameter GraphBuilder::Trigger(ParameterId name) {
    return {Declare(name, 0)};
}

NodeBuilder GraphBuilder::Layer(BoneMask mask) {
    const int root = static_cast<int>(graph->Nodes.size());
    graph->Nodes.push_back({.Name = graph->Name, .IsMachine = true});
    graph->Layers.push_back({root, std::move(mask)});
    return {*graph, root};
}

GraphPtr GraphBuilder::Build() {
    auto& nodes = graph->Nodes;
    for (int index = 0; index < std::ssize(nodes); ++index) {
        if (!nodes[index].IsMachine || !nodes[index].Entries.empty()) continue;
        // The earliest child becomes the entry: with a root at 0 and its states at 1 and 2, the
        // root gets an entry to 1. A machine that has entries of its own gets no such fallback.
        const auto firstChild = std::ranges::find(nodes, index, &GraphNode::Parent);
        if (firstChild == nodes.end()) throw std::logic_error("The machine " + nodes[index].Name + " has no state");
        nodes[index].Entries.push_back({static_cast<int>(firstChild - nodes.begin())});
    }
    graph->MovesRoot = std::ranges::any_of(
        graph->Clips(), [](const ClipPtr& clip) { return !clip->RootPath.Empty() || !clip->RootTurn.Empty(); });
    // This gives away the builder's own reference and leaves it without a graph.
    return std::move(graph);
}

}
