/*
 * Answers what a clip does between two phases: where its root moves and which events it passes.
 * Animated time arrives as a phase, which TimeAt turns into seconds, while RootBetween and
 * EventsBetween take a span that may run backwards or over several passes. Share comes first: it
 * checks the length and sorts the events, and EventsBetween relies on both.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <stdexcept>

namespace Engine {
namespace {

Vec3 Turned(Vec3 offset, float degrees) {
    return degrees == 0 ? offset : AngleAxis(degrees, Axis::Up) * offset;
}

// The inverse under Then. One step forward with a turn of 90 to the right is undone by one step to
// the right and a turn of -90.
RootMotion Reversed(const RootMotion& motion) {
    return {-Turned(motion.Offset, -motion.Turn), -motion.Turn};
}

}

RootMotion RootMotion::Then(const RootMotion& next) const {
    return {Offset + Turned(next.Offset, Turn), Turn + next.Turn};
}

// The reference points into a vector, so adding another track may invalidate it.
TransformTrack& AnimationClip::Track(std::string_view target) {
    const auto found = std::ranges::find(Tracks, target, &TransformTrack::Target);
    return found != Tracks.end() ? *found : Tracks.emplace_back(TransformTrack{std::string(target)});
}

// In a looping clip of 2 seconds, phase 2.25 gives 0.5 and phase -0.25 gives 1.5.
float AnimationClip::TimeAt(float phase) const {
    return (Loops ? phase - std::floor(phase) : Clamp01(phase)) * Length;
}

// Does not wrap: RootAt(1) has to give the movement of a whole pass, which RootBetween chains.
RootMotion AnimationClip::RootAt(float fraction) const {
    const float time = fraction * Length;
    return {RootPath.Empty() ? Vec3{} : RootPath.At(time), RootTurn.Empty() ? 0 : RootTurn.At(time)};
}

RootMotion AnimationClip::RootBetween(float fromPhase, float toPhase) const {
    if (RootPath.Empty() && RootTurn.Empty()) return {};
    if (toPhase < fromPhase) return Reversed(RootBetween(toPhase, fromPhase));
    if (!Loops) return Reversed(RootAt(Clamp01(fromPhase))).Then(RootAt(Clamp01(toPhase)));

    const int firstPass = FloorToInt(fromPhase);
    const int lastPass = FloorToInt(toPhase);
    // From 0.75 to 2.25 this undoes the first 0.75 of pass 0, then adds passes 0 and 1 whole and
    // 0.25 of pass 2, which makes 1.5 passes.
    RootMotion motion = Reversed(RootAt(fromPhase - static_cast<float>(firstPass)));
    for (int pass = firstPass; pass < lastPass; ++pass) motion = motion.Then(RootAt(1));
    return motion.Then(RootAt(toPhase - static_cast<float>(lastPass)));
}

void AnimationClip::EventsBetween(float fromPhase, float toPhase, std::vector<const ClipEvent*>& events) const {
    if (Events.empty() || fromPhase == toPhase) return;
    const bool forward = toPhase > fromPhase;
    if (!Loops) {
        if (forward ? fromPhase >= 1 : fromPhase <= 0) return;
        // Moves the end beyond the clip, so that an event exactly at the stop is not dropped as
        // the excluded end.
        if (forward ? toPhase >= 1 : toPhase <= 0) toPhase = forward ? 2 : -1;
    }

    const size_t firstNew = events.size();
    const auto [low, high] = std::minmax(fromPhase, toPhase);
    const int lastPass = Loops ? FloorToInt(high) : 0;
    // Starts a pass early, since an event at time Length in pass 1 has phase 2, which may be the
    // start of the span.
    for (int pass = Loops ? FloorToInt(low) - 1 : 0; pass <= lastPass; ++pass) {
        for (const ClipEvent& event : Events) {
            const float phase = static_cast<float>(pass) + event.Time / Length;
            if (phase >= low && phase <= high && phase != toPhase) events.push_back(&event);
        }
    }
    if (!forward) std::ranges::reverse(events | std::views::drop(firstNew));
}

ClipPtr Share(AnimationClip clip) {
    // Written as a negation so that NaN is refused too.
    if (!(clip.Length > 0)) throw std::invalid_argument("The clip " + clip.Name + " has no length");
    std::ranges::stable_sort(clip.Events, {}, &ClipEvent::Time);
    return std::make_shared<const AnimationClip>(std::move(clip));
}

}
