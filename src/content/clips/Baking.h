#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/clips/Stance.h"
#include "engine/animation/AnimationClip.h"

// Turns stances into clips.
namespace Content {

struct StanceKey {
    float Time;
    Stance Pose;
    Easing Arrival = Easing::Smooth;
};

/// Plays once through the keys, and is as long as the last one says. Left unshared, so that events can be added.
AnimationClip Keyed(std::string name, const std::vector<StanceKey>& keys);

/// Runs through the keys for ever; the last should be the first again.
ClipPtr Looped(std::string name, const std::vector<StanceKey>& keys);

/// Loops a stance that depends on the phase, 0..1, while the root travels at `velocity`.
ClipPtr Cycle(std::string name, float period, const std::function<Stance(float phase)>& stanceAt, Vec3 velocity = {});

/// Holds a stance and breathes.
ClipPtr Breathing(std::string name, const Stance& stance, float period = 2.4f);

/// A sine wave with one period per pass.
inline float Wave(float phase) {
    return std::sin(2 * Pi * phase);
}

}
