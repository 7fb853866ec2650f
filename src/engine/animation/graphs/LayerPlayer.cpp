/*
 * Keeps the states of one layer as a stack of playbacks, the newest being the current state and
 * the older ones showing through while it fades in. Choose finds the transition that is due and
 * uses up its triggers, and Enter pushes the state it leads to. Weigh then fills the clip lists,
 * from which Advance takes the cycle rate, the events and the root motion, so a playback that was
 * just entered has no clips until Weigh has run. Sample reads the same playbacks without changing
 * them and can look back across the last advance.
 */
#include "engine/animation/graphs/LayerPlayer.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace Engine {
namespace {

constexpr size_t MaxOverlappingStates = 5;

// Equal and Unequal compare floats exactly. Triggered tests just like Unequal; it differs in that
// ConsumeTriggers resets its parameter.
bool Holds(const GraphCondition& condition, std::span<const float> parameters) {
    const float value = parameters[condition.Parameter];
    switch (condition.Kind) {
        case GraphCondition::Test::Above: return value > condition.Value;
        case GraphCondition::Test::Below: return value < condition.Value;
        case GraphCondition::Test::Equal: return value == condition.Value;
        case GraphCondition::Test::Unequal:
        case GraphCondition::Test::Triggered: return value != condition.Value;
    }
    return false;
}

// A transition without conditions holds at once, so its exit time alone, if it has one, delays it.
bool AllHold(const GraphTransition& transition, std::span<const float> parameters) {
    return std::ranges::all_of(transition.Conditions,
                               [&](const auto& condition) { return Holds(condition, parameters); });
}

void ConsumeTriggers(const GraphTransition& transition, std::span<float> parameters) {
    for (const GraphCondition& condition : transition.Conditions) {
        if (condition.Kind == GraphCondition::Test::Triggered) parameters[condition.Parameter] = 0;
    }
}

float ValueOr(FloatParameter parameter, std::span<const float> parameters, float fallback) {
    return parameter.Index < 0 ? fallback : parameters[parameter.Index];
}

}

float LayerPlayer::Playback::FadeIn(float secondsAgo) const {
    if (FadeLength <= 0) return 1;
    return Eased(Easing::Smooth, std::clamp((Age - secondsAgo) / FadeLength, 0.f, 1.f));
}

// Goes from the newest playback to the oldest, each taking its faded-in share of what the newer
// ones left over. The oldest takes all the rest whatever its own fade says, so the sum stays 1.
// With three playbacks and the two newer ones half faded in, the weights are 0.5, 0.25 and 0.25.
void LayerPlayer::ForEachWeighted(float secondsAgo, auto visit) const {
    float remaining = 1;
    for (const Playback& playback : playing | std::views::reverse) {
        const float weight = &playback == &playing.front() ? remaining : remaining * playback.FadeIn(secondsAgo);
        if (weight > 0) visit(playback, weight);
        remaining -= weight;
    }
}

AnimatorStateInfo LayerPlayer::Info() const {
    if (playing.empty()) return {};
    const Playback& current = playing.back();
    return {graph->Nodes[current.State].Name, current.Progress, 1 / CycleRate(current.Clips)};
}

const AnimationClip* LayerPlayer::LeadingClip() const {
    if (playing.empty() || playing.back().Clips.empty()) return nullptr;
    // On a tie the clip that was listed first wins.
    return std::ranges::max_element(playing.back().Clips, {}, &WeightedClip::Weight)->Clip;
}

std::optional<LayerPlayer::Move> LayerPlayer::Choose(std::span<float> parameters) const {
    if (!playing.empty()) return ChooseAt(CurrentState(), parameters);
    if (const auto first = Resolve(root, parameters)) return Move{*first, nullptr};
    return std::nullopt;
}

// Climbs to the outermost machine first, so a transition of an enclosing machine beats those of
// the states inside it. Within one node the order of the list decides.
std::optional<LayerPlayer::Move> LayerPlayer::ChooseAt(int node, std::span<float> parameters) const {
    if (node < 0) return std::nullopt;
    if (const auto outer = ChooseAt(graph->Nodes[node].Parent, parameters)) return outer;

    for (const GraphTransition& transition : graph->Nodes[node].Transitions) {
        // Progress counts passes since entry and is not wrapped, so an exit time of 1.5 waits for
        // one and a half passes.
        if (transition.ExitTime && playing.back().Progress < *transition.ExitTime) continue;
        if (!AllHold(transition, parameters)) continue;
        if (!transition.Restarts && graph->IsWithin(CurrentState(), transition.Target)) continue;
        // A target machine may have no entry that holds. The transition then keeps its triggers,
        // and the next one gets its chance.
        if (const auto state = Resolve(transition.Target, parameters)) {
            ConsumeTriggers(transition, parameters);
            return Move{*state, &transition};
        }
    }
    return std::nullopt;
}

// Descends through the entries until it meets a plain state, or gives nothing if no path holds.
// Triggers are used up only on the way back from a success. By then all conditions along the path
// have been tested, so one trigger can serve the transition and the entries below it.
std::optional<int> LayerPlayer::Resolve(int node, std::span<float> parameters) const {
    if (!graph->Nodes[node].IsMachine) return node;
    for (const GraphTransition& entry : graph->Nodes[node].Entries) {
        if (!AllHold(entry, parameters)) continue;
        if (const auto state = Resolve(entry.Target, parameters)) {
            ConsumeTriggers(entry, parameters);
            return state;
        }
    }
    return std::nullopt;
}

float LayerPlayer::SpeedOf(int state, std::span<const float> parameters) const {
    const GraphNode& node = graph->Nodes[state];
    return node.Speed * ValueOr(node.SpeedFactor, parameters, 1);
}

void LayerPlayer::Enter(const Move& move, std::span<const float> parameters) {
    Playback next{.State = move.State, .FadeLength = move.By ? move.By->Fade : 0};
    // The old playback must be read here, before a move without a fade clears the list. A move
    // with a transition implies that a state is already playing.
    if (move.By && move.By->KeepsTime) {
        next.Progress = playing.back().Progress;
        next.Phase = playing.back().Phase;
    } else {
        // A state that runs backwards starts at the end of its pass.
        const float start = SpeedOf(move.State, parameters) < 0 ? 1 : 0;
        next.Phase = start + ValueOr(graph->Nodes[move.State].CycleOffset, parameters, 0);
    }
    next.LastPhase = next.Phase;

    // Without a fade the new state covers everything at once, so the older ones can go.
    if (next.FadeLength <= 0) playing.clear();
    // Dropping the oldest hands its remaining weight to the next one, which becomes the new base.
    if (playing.size() == MaxOverlappingStates) playing.erase(playing.begin());
    playing.push_back(std::move(next));
}

void LayerPlayer::Weigh(std::span<const float> parameters, std::span<const ClipOverride> overrides) {
    for (Playback& playback : playing) {
        playback.Clips.clear();
        WeighClips(graph->Nodes[playback.State].Plays, parameters, 1, playback.Clips);
        for (WeightedClip& weighted : playback.Clips) {
            const auto found = std::ranges::find(overrides, weighted.Clip->Name, &ClipOverride::Original);
            if (found != overrides.end()) weighted.Clip = found->Replacement.get();
        }
    }
}

RootMotion LayerPlayer::Advance(float seconds, std::span<const float> parameters,
                                std::vector<const ClipEvent*>& events) {
    while (playing.size() > 1 && playing[1].Age >= playing[1].FadeLength) playing.erase(playing.begin());

    lastAdvance = seconds;
    for (Playback& playback : playing) {
        const float passes = seconds * SpeedOf(playback.State, parameters) * CycleRate(playback.Clips);
        playback.Age += seconds;
        // Progress grows even when the state plays backwards, so exit times still come due, while
        // Phase follows the sign of the speed.
        playback.Progress += std::abs(passes);
        playback.LastPhase = playback.Phase;
        playback.Phase += passes;
    }
    if (const AnimationClip* leader = LeadingClip()) {
        leader->EventsBetween(playing.back().LastPhase, playing.back().Phase, events);
    }

    RootMotion blended;
    ForEachWeighted(0, [&](const Playback& playback, float weight) {
        for (const auto& [clip, share] : playback.Clips) {
            const RootMotion motion = clip->RootBetween(playback.LastPhase, playback.Phase);
            blended.Offset += motion.Offset * (weight * share);
            blended.Turn += motion.Turn * weight * share;
        }
    });
    return blended;
}

void LayerPlayer::Sample(float lag, std::vector<ClipSample>& samples) const {
    ForEachWeighted(lag * lastAdvance, [&](const Playback& playback, float weight) {
        // Lag 0 gives the present phase and lag 1 the previous one: between 1.0 and 1.2, a lag of
        // 0.25 gives 1.15.
        const float phase = std::lerp(playback.Phase, playback.LastPhase, lag);
        for (const auto& [clip, share] : playback.Clips) samples.push_back({clip, clip->TimeAt(phase), weight * share});
    });
}

float LayerPlayer::LookAtWeight() const {
    float total = 0;
    ForEachWeighted(0, [&](const Playback& playback, float weight) {
        total += weight * graph->Nodes[playback.State].LookAtWeight;
    });
    return total;
}

}
