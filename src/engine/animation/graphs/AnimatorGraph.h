#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/graphs/Motion.h"
#include "engine/animation/graphs/ParameterId.h"
#include "engine/animation/graphs/StateBehaviour.h"

namespace Engine {

struct GraphParameter {
    ParameterId Id;
    float Default = 0;  ///< Every kind is held as a float; false is 0.
};

struct GraphCondition {
    enum class Test { Above, Below, Equal, Unequal, Triggered };

    int Parameter;
    Test Kind;
    float Value = 0;
};

struct GraphTransition {
    int Target;
    std::vector<GraphCondition> Conditions{};
    std::optional<float> ExitTime{};  ///< The normalised time from which it may be taken.
    float Fade = 0.15f;               ///< Seconds.
    bool Restarts = false;            ///< Also taken when the target is already playing.
    bool KeepsTime = false;           ///< The new state goes on from the old one's normalised time.
};

/// A state, or a machine of states and further machines.
struct GraphNode {
    std::string Name;
    int Parent = -1;
    bool IsMachine = false;
    std::vector<GraphTransition> Transitions{};  ///< A machine's lead out of every state inside it.
    std::vector<GraphTransition> Entries{};      ///< Choose a machine's child; without any it starts in the first.
    std::vector<int> Behaviours{};               ///< A machine's run for every state inside it.

    Motion Plays{};
    float Speed = 1;
    FloatParameter SpeedFactor{};
    FloatParameter CycleOffset{};
    float LookAtWeight = 1;  ///< Share of the look-at that this state lets through; read on the base layer.
};

/// Limits a layer to part of the skeleton.
struct BoneMask {
    std::vector<std::string> Targets;  ///< Empty for everything.

    /// When set, the masked bone `Pivot` faces the way the layer's clip has it, however the layers below turn its
    /// parent `Anchor`: a gun stays on target while the hips swing.
    std::string Pivot{};
    std::string Anchor{};
};

struct GraphLayer {
    int Root;  ///< Its outermost machine.
    BoneMask Mask;
};

/// Written with `GraphBuilder`.
struct AnimatorGraph {
    std::string Name;
    std::vector<GraphParameter> Parameters{};
    std::vector<GraphNode> Nodes{};  ///< A machine comes before its children.
    std::vector<GraphLayer> Layers{};
    std::vector<std::function<std::unique_ptr<StateBehaviour>()>> Behaviours{};
    bool MovesRoot = false;  ///< Whether any of its clips has root motion.

    /// -1 for a parameter that the graph lacks.
    int IndexOf(ParameterId id) const;

    /// Whether `node` is `ancestor` or lies inside it.
    bool IsWithin(int node, int ancestor) const;

    /// Every clip that a state plays, once each.
    std::vector<ClipPtr> Clips() const;
};

}
