#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/graphs/AnimatorGraph.h"

namespace Engine {

/// Plays `Replacement` wherever the graph has the clip named `Original`.
struct ClipOverride {
    std::string Original;
    ClipPtr Replacement;
};

/// One clip's part in a layer's pose.
struct ClipSample {
    const AnimationClip* Clip;
    float Time;  ///< Seconds.
    float Weight;
};

/// Runs one layer of a graph: chooses its states, keeps their time and fades between them. It knows no scene.
class LayerPlayer {
public:
    /// The state to go to, and how.
    struct Move {
        int State;
        const GraphTransition* By;  ///< None for the layer's start.
    };

    LayerPlayer(const AnimatorGraph& graph, int root) : graph(&graph), root(root) {}

    /// The state last entered, even while it still fades in; -1 before the start.
    int CurrentState() const { return playing.empty() ? -1 : playing.back().State; }
    AnimatorStateInfo Info() const;

    /// The current state's strongest clip, if it plays any.
    const AnimationClip* LeadingClip() const;

    /// The move that is due, if any. It consumes the triggers that chose it.
    std::optional<Move> Choose(std::span<float> parameters) const;
    void Enter(const Move& move, std::span<const float> parameters);

    /// Reads the blend trees' parameters. Needed after `Enter`, and before each `Advance`.
    void Weigh(std::span<const float> parameters, std::span<const ClipOverride> overrides);

    /// Appends the events that the leading clip passes; states that are fading out raise none.
    RootMotion Advance(float seconds, std::span<const float> parameters, std::vector<const ClipEvent*>& events);

    /// Appends what is to be seen `lag` (0..1) of the last advance ago.
    void Sample(float lag, std::vector<ClipSample>& samples) const;

    float LookAtWeight() const;

private:
    struct Playback {
        int State;
        float FadeLength;
        float Age = 0;       ///< Seconds.
        float Progress = 0;  ///< Normalised time.
        float Phase = 0;     ///< Like `Progress`, but with the direction and the cycle offset.
        float LastPhase = 0;
        std::vector<WeightedClip> Clips{};

        float FadeIn(float secondsAgo) const;
    };

    std::optional<Move> ChooseAt(int node, std::span<float> parameters) const;
    std::optional<int> Resolve(int node, std::span<float> parameters) const;
    float SpeedOf(int state, std::span<const float> parameters) const;

    /// Visits the playbacks with weights that sum to 1: each fades in over all the older ones.
    void ForEachWeighted(float secondsAgo, auto visit) const;

    const AnimatorGraph* graph;
    int root;
    std::vector<Playback> playing;  ///< Oldest first.
    float lastAdvance = 0;          ///< Seconds.
};

}
