/*
 * Samples stances at even steps and solves each into bone rotations, which become the tracks of a
 * clip. Keyed takes its stances from interpolated keys and Cycle from a function of the phase;
 * both bake through Baked, and Looped and Breathing build on them. Lengths must be above zero, and
 * key lists must not be empty.
 */
#include "content/clips/Baking.h"

#include <algorithm>

namespace Content {
namespace {

constexpr float FramesPerSecond = 60;
constexpr int MaxCycleFrames = 64;  // Long cycles are slow ones.

AnimationClip Baked(std::string name, float length, int frames, const std::function<Stance(float phase)>& stanceAt) {
    AnimationClip clip{.Name = std::move(name), .Length = length};
    for (int bone = Index(Bone::Hips); bone < BoneCount; ++bone) clip.Track(SpecOf(static_cast<Bone>(bone)).Name);

    // Both ends are sampled, so there is one key more than there are frames and the last falls
    // exactly on `length`.
    for (int frame = 0; frame <= frames; ++frame) {
        const float phase = static_cast<float>(frame) / static_cast<float>(frames);
        const Stance stance = stanceAt(phase);
        const std::array<Quat, BoneCount> locals = Solve(stance);
        // Track 0 is the hips, the only bone that gets positions; the others just rotate.
        clip.Tracks.front().Position.Keys.push_back({phase * length, stance.Hips});
        for (size_t track = 0; track < clip.Tracks.size(); ++track) {
            clip.Tracks[track].Rotation.Keys.push_back({phase * length, locals[track + Index(Bone::Hips)]});
        }
    }
    for (TransformTrack& track : clip.Tracks) {
        auto& keys = track.Rotation.Keys;
        // A bone that never turns needs one key only.
        if (std::ranges::all_of(keys, [&](const auto& key) { return Angle(key.Value, keys.front().Value) == 0; }))
            keys.resize(1);
    }
    return clip;
}

}

AnimationClip Keyed(std::string name, const std::vector<StanceKey>& keys) {
    Keyframes<Stance> stances;
    for (const StanceKey& key : keys) stances.Keys.push_back({key.Time, key.Pose, key.Arrival});
    const float length = keys.back().Time;
    return Baked(std::move(name), length, CeilToInt(length * FramesPerSecond),
                 [&](float phase) { return stances.At(phase * length); });
}

ClipPtr Looped(std::string name, const std::vector<StanceKey>& keys) {
    AnimationClip clip = Keyed(std::move(name), keys);
    clip.Loops = true;
    return Share(std::move(clip));
}

ClipPtr Cycle(std::string name, float period, const std::function<Stance(float)>& stanceAt, Vec3 velocity) {
    // A period of 2.4 s would need 144 frames, so it is capped at 64, or one every 37.5 ms.
    AnimationClip clip =
        Baked(std::move(name), period, std::min(MaxCycleFrames, CeilToInt(period * FramesPerSecond)), stanceAt);
    clip.Loops = true;
    if (velocity != Vec3{}) clip.RootPath = {{0, {}}, {period, velocity * period}};
    return Share(std::move(clip));
}

ClipPtr Breathing(std::string name, const Stance& stance, float period) {
    return Cycle(std::move(name), period, [&](float phase) {
        Stance breath = stance;
        // The wave less 1 runs from -2 to 0, so the hips sink by up to 8 mm and never rise above
        // the given stance. The torso follows a tenth of a period later.
        breath.Hips.y += 0.004f * (Wave(phase) - 1);
        breath.Torso.x -= 1.2f * Wave(phase - 0.1f);
        return breath;
    });
}

}
