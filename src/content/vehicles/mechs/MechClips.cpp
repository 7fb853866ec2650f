#include "content/vehicles/mechs/MechClips.h"

#include <functional>
#include <tuple>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/graphs/GraphBuilder.h"
#include "engine/animation/graphs/Motion.h"

namespace Content::MechClips {
namespace {

using MechRigs::Kind;
using MechRigs::Rig;
using MechRigs::Stance;

/// One stride of each foot. Both kinds step at the pace that their footstep sound keeps.
constexpr float Cycle = 2.6f;  ///< Seconds.
constexpr int KeysPerCycle = 16;
constexpr float StandUpLength = 2;
constexpr float BipedSpeed = 1.85f;
constexpr float SpiderSpeed = 2;
constexpr float TurnRate = 40;  ///< Degrees per second, turning on the spot.

/// A walk: how the body moves in a cycle, and how the feet rise.
struct Gait {
    Vec3 Travel{};   ///< Metres per cycle, in the mech's space.
    float Turn = 0;  ///< Degrees per cycle, to the right.
    float Lift = 0;  ///< Metres that a swinging foot rises.
    float Bob = 0;   ///< Metres that the body drops as the feet change.
};

/// When each foot begins to bear: the biped's feet in turn, the spider's in two tripods.
float FootPhase(const Rig& rig, size_t foot) {
    if (rig.Type == Kind::Biped) return foot == 0 ? 0.f : 0.5f;
    return foot % 2 == 0 ? 0.f : 0.5f;
}

/// Where a foot is at `phase` (0..1) of the cycle. It bears for the first half of its own cycle, standing still on
/// the ground while the body moves over it, then swings back ahead.
Vec3 FootAt(const Gait& gait, Vec3 rest, float phase) {
    const auto planted = [&](float fromMiddle) {
        // `fromMiddle` is the share of a cycle since the middle of the stance.
        return Euler(0, -gait.Turn * fromMiddle, 0) * rest - gait.Travel * fromMiddle;
    };
    if (phase < 0.5f) return planted(phase - 0.25f);
    const float swing = (phase - 0.5f) / 0.5f;
    const Vec3 from = planted(0.25f), to = planted(-0.25f);
    return Lerp(from, to, Eased(Easing::Smooth, swing)) + Vec3{0, gait.Lift * std::sin(swing * Pi), 0};
}

Stance StanceAt(const Rig& rig, const Gait& gait, float phase) {
    const Stance rest = MechRigs::Standing(rig, rig.StandHeight);
    Stance stance{.BodyHeight = rig.StandHeight - gait.Bob * (1 + std::cos(4 * Pi * phase)) / 2};
    for (size_t i = 0; i < rest.Feet.size(); ++i) {
        const float own = std::fmod(phase + 1 - FootPhase(rig, i), 1.f);
        stance.Feet.push_back(gait.Lift > 0 || gait.Turn != 0 || gait.Travel != Vec3{} ? FootAt(gait, rest.Feet[i], own)
                                                                                       : rest.Feet[i]);
    }
    return stance;
}

/// Keys every part of the legs and the body's height from `stanceAt` (seconds), sampled `keys` + 1 times.
AnimationClip Posed(std::string name, float length, bool loops, const Rig& rig,
                    const std::function<Stance(float)>& stanceAt, int keys, Easing easing = Easing::Linear) {
    AnimationClip clip{.Name = std::move(name), .Length = length, .Loops = loops};
    for (int key = 0; key <= keys; ++key) {
        const float time = length * static_cast<float>(key) / static_cast<float>(keys);
        const Stance stance = stanceAt(time);
        clip.Track(rig.Body).Position.Keys.push_back({time, Vec3{0, stance.BodyHeight, 0}, easing});
        for (const MechRigs::PartPose& part : MechRigs::Solve(rig, stance))
            clip.Track(part.Path).Rotation.Keys.push_back({time, part.Rotation, easing});
    }
    return clip;
}

/// Gun pods that swing against the legs, as arms do.
void SwingGuns(AnimationClip& clip, float cycles, float degrees) {
    constexpr int Keys = 8;
    for (const auto& [path, sign] : {std::pair{"Pelvis/GunL", 1.f}, std::pair{"Pelvis/GunR", -1.f}}) {
        TransformTrack& track = clip.Track(path);
        for (int key = 0; key <= Keys * static_cast<int>(cycles); ++key) {
            const float phase = static_cast<float>(key) / Keys;
            track.Rotation.Keys.push_back(
                {phase * Cycle, Euler(sign * degrees * std::sin(2 * Pi * phase), 0, 0), Easing::Linear});
        }
    }
}

ClipPtr Walking(const Rig& rig, std::string name, const Gait& gait, float cycles = 1, float swing = 0) {
    const float length = Cycle * cycles;
    AnimationClip clip = Posed(
        std::move(name), length, true, rig,
        [&](float time) { return StanceAt(rig, gait, std::fmod(time / Cycle, 1.f)); },
        static_cast<int>(KeysPerCycle * cycles));
    clip.RootPath = {{0, Vec3{}}, {length, gait.Travel * cycles}};
    clip.RootTurn = {{0, 0.f}, {length, gait.Turn * cycles}};
    if (swing > 0) SwingGuns(clip, cycles, swing);
    return Share(std::move(clip));
}

/// A turn of `degrees` in one go, in whole strides.
ClipPtr QuickTurn(const Rig& rig, std::string name, float degrees, int strides) {
    ClipPtr cycle = Walking(rig, name, {.Turn = degrees / strides, .Lift = 0.35f, .Bob = 0.1f}, strides);
    AnimationClip clip = *cycle;
    clip.Loops = false;
    clip.RootTurn = {{0, 0.f}, {clip.Length, degrees, Easing::Smooth}};
    return Share(std::move(clip));
}

/// From one height to the other with the feet still.
ClipPtr Rising(const Rig& rig, std::string name, float length, float from, float to) {
    const Stance rest = MechRigs::Standing(rig, from);
    return Share(Posed(
        std::move(name), length, false, rig,
        [&](float time) {
            Stance stance = rest;
            stance.BodyHeight = from + (to - from) * Eased(Easing::Smooth, time / length);
            return stance;
        },
        12));
}

ClipPtr Held(const Rig& rig, std::string name, float height) {
    const Stance stance = MechRigs::Standing(rig, height);
    return Share(Posed(
        std::move(name), 1, true, rig, [&](float) { return stance; }, 1));
}

/// Braced, each gun kicking back in turn.
ClipPtr Shooting(const Rig& rig) {
    constexpr float Length = 0.5f, Brace = 0.15f;
    Stance stance = MechRigs::Standing(rig, rig.StandHeight - Brace);
    stance.Feet[0].z -= 0.25f;
    stance.Feet[1].z += 0.25f;
    AnimationClip clip = Posed(
        "MechShoot", Length, true, rig, [&](float) { return stance; }, 1);
    for (const auto& [path, x, start] :
         {std::tuple{"Pelvis/GunL", 1.25f, 0.f}, std::tuple{"Pelvis/GunR", -1.25f, 0.25f}}) {
        const Vec3 home{x, 0.7f, -0.05f};
        clip.Track(path).Position = {{0, home},
                                     {start, home},
                                     {start + 0.05f, home + Vec3{0, 0, 0.2f}, Easing::Out},
                                     {start + 0.22f, home, Easing::Smooth},
                                     {Length, home}};
    }
    return Share(std::move(clip));
}

Engine::GraphPtr BuildGraph(Kind kind) {
    const Rig& rig = MechRigs::RigOf(kind);
    const bool biped = kind == Kind::Biped;
    const float speed = WalkSpeed(kind) * Cycle;
    const float swing = biped ? 6.f : 0.f;
    const float lift = biped ? 0.45f : 0.5f;
    const float turn = TurnRate * Cycle;

    GraphBuilder graph(biped ? "Strider" : "Harvestman");
    const auto forward = graph.Float("Forward"), turning = graph.Float("Turn");
    const auto up = graph.Trigger("Up"), down = graph.Trigger("Down");
    const auto layer = graph.Layer();

    const auto sitting = layer.State(Held(rig, "MechSitting", rig.SitHeight));
    const auto standUp = layer.State(Rising(rig, "MechStandUp", StandUpLength, rig.SitHeight, rig.StandHeight));
    const auto idle = Walking(rig, "MechIdle", {.Bob = 0.03f});
    const auto walk = Walking(rig, "MechWalk", {.Travel = {0, 0, -speed}, .Lift = lift, .Bob = 0.12f}, 1, swing);
    const auto back =
        Walking(rig, "MechBack", {.Travel = {0, 0, speed / 2}, .Lift = lift * 0.7f, .Bob = 0.08f}, 1, swing / 2);
    const auto right = Walking(rig, "MechTurnRight", {.Turn = turn, .Lift = lift * 0.6f, .Bob = 0.06f});
    const auto left = Walking(rig, "MechTurnLeft", {.Turn = -turn, .Lift = lift * 0.6f, .Bob = 0.06f});
    const auto move = layer.State(
        "Move",
        Blend2D(turning, forward, {{{0, 0}, idle}, {{0, 1}, walk}, {{0, -1}, back}, {{1, 0}, right}, {{-1, 0}, left}}));
    const auto sitDown = layer.State(Rising(rig, "MechSitDown", SitDownLength, rig.StandHeight, rig.SitHeight));

    sitting.To(standUp).When(up).Fade(0.2f);
    sitDown.To(standUp).When(up).Fade(0.3f);
    standUp.To(move).After(1).Fade(0.3f);
    layer.To(sitDown).When(down).Fade(0.3f);
    sitDown.To(sitting).After(1).Fade(0.1f);
    if (!biped) return graph.Build();

    const auto makeShoot = graph.Bool("MakeShoot");
    // Played quicker than a walk: a quarter turn in 1.6 s, about in 2.6 s.
    for (const auto& [trigger, clip, pace] :
         {std::tuple{graph.Trigger("Right90"), QuickTurn(rig, "MechRight90", 90, 1), 1.6f},
          std::tuple{graph.Trigger("Left90"), QuickTurn(rig, "MechLeft90", -90, 1), 1.6f},
          std::tuple{graph.Trigger("Turn180"), QuickTurn(rig, "MechTurn180", 180, 2), 2.f}}) {
        const auto quick = layer.State(clip).Speed(pace);
        move.To(quick).When(trigger).Fade(0.2f);
        quick.To(move).After(1).Fade(0.2f);
    }
    const auto shoot = layer.State(Shooting(rig));
    move.To(shoot).When(makeShoot).Fade(0.2f);
    shoot.To(move).When(!makeShoot).Fade(0.2f);
    return graph.Build();
}

}

float WalkSpeed(Kind kind) {
    return kind == Kind::Biped ? BipedSpeed : SpiderSpeed;
}

Engine::GraphPtr Graph(Kind kind) {
    static const Engine::GraphPtr biped = BuildGraph(Kind::Biped), spider = BuildGraph(Kind::Spider);
    return kind == Kind::Biped ? biped : spider;
}

}
