/*
 * Builds the animation graph of someone riding a bicycle. Poses are computed from the bicycle's
 * measures, so hands and feet meet the bars and pedals, and are then baked into clips for getting
 * on, sitting, pedalling and backing up. The graph moves between them by the parameters "Enter",
 * "Sit", "Revers", "Speed" and "Steer", which the game has to set under exactly these names.
 */
#include "content/vehicles/bicycles/BicycleRider.h"

#include "content/characters/Skeleton.h"
#include "content/clips/Baking.h"
#include "content/clips/Stance.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/graphs/GraphBuilder.h"

namespace Content {
namespace {

using enum Side;

constexpr float SteerDegrees = 30;   ///< Of the bars at full lock.
constexpr float PedalPeriod = 2.4f;  ///< Seconds of a turn of the cranks at a "Speed" of 1.

/// On the saddle, bent to the bars, with the bars turned by `steer` (-1..1) and the cranks at `phase` (0..1).
Stance Pedalling(const RiderMeasures& at, float steer, float phase, bool looksBack) {
    const Quat turn = AngleAxis(steer * SteerDegrees, at.SteerAxis);
    const auto grip = [&](Side side) {
        const Vec3 straight = at.RightGrip * Vec3{Outward(side), 1, 1};
        // The grip is turned about the steering pivot, not the origin, so the hands stay on the
        // bars as they swing. The left grip is the right one mirrored in x.
        return at.SteerPivot + turn * (straight - at.SteerPivot);
    };
    Stance stance = Stance()
                        .Body({}, {20 + 4 * std::abs(steer), 0, -6 * steer}, {26, 8 * steer, -4 * steer})
                        .Look({-18, 12 * steer, 0})
                        .Hand(Left, grip(Left), 20)
                        .Hand(Right, grip(Right), 20);
    for (const Side side : BothSides) {
        // The right foot is half a turn ahead of the left. At phase 0 the left pedal is at the top
        // and the right at the bottom; at 0.25 the cranks are level, with the left pedal in front.
        const float angle = (phase + (side == Right ? 0.5f : 0)) * 360 * DegToRad;
        const Vec3 pedal =
            at.Crank + Vec3{0.16f * Outward(side), at.CrankLength * std::cos(angle), at.CrankLength * std::sin(angle)};
        // The heel drops as the pedal comes round the front.
        stance.Foot(side, pedal + Vec3{0, 0.06f, -0.02f}, {-15 - 20 * std::sin(angle), 0, 0}, 8);
    }
    // For backing up: the torso twists on top of its riding pose while the hands stay on the bars.
    if (looksBack) {
        stance.Torso += Vec3{-14, -25, 0};
        stance.Look({0, -70, 0});
    }
    return stance;
}

/// Beside the bicycle on its left, a hand on the bars.
Stance Beside(const RiderMeasures& at) {
    return Stance().Move(at.Ground + Vec3{-at.SideStep, 0, 0}).Hand(Right, at.RightGrip * Vec3{-1, 1, 1});
}

/// The right leg swung over the saddle.
Stance LegOver(const RiderMeasures& at) {
    return Stance()
        .Body({-0.25f, 0.05f, -0.05f}, {30, 10, 20}, {20, -10, -10})
        .Plant(Left, at.Ground + Vec3{-0.2f, 0, 0.1f}, 5)
        .Foot(Right, {0.2f, 0.15f, -0.45f}, {60, 0, 30}, 30)
        .Hand(Left, at.RightGrip * Vec3{-1, 1, 1})
        .Hand(Right, at.RightGrip);
}

// One loop of the clip is one turn of the cranks.
ClipPtr Ride(const RiderMeasures& at, std::string name, float steer, bool looksBack) {
    return Cycle(std::move(name), PedalPeriod,
                 [&at, steer, looksBack](float phase) { return Pedalling(at, steer, phase, looksBack); });
}

Motion Steered(const RiderMeasures& at, FloatParameter steer, const std::string& name, bool looksBack) {
    return Blend1D(steer, {{0, Ride(at, name + "Left", -1, looksBack)},
                           {0.5f, Ride(at, name, 0, looksBack)},
                           {1, Ride(at, name + "Right", 1, looksBack)}});
}

}

GraphPtr BicycleRiderGraph(const RiderMeasures& at) {
    GraphBuilder graph("BicycleRider");
    // "Steer" starts at 0.5 because 0 would mean full lock to the left.
    const auto steer = graph.Float("Steer", 0.5f), speed = graph.Float("Speed");
    const auto enter = graph.Bool("Enter"), sit = graph.Bool("Sit"), reverse = graph.Bool("Revers");
    const auto layer = graph.Layer();

    const auto off = layer.State("Off");
    // The last key is the very pose that the seated clip is built on, so the change to sitting
    // shows no jump.
    const auto getOn = layer.State(Share(Keyed(
        "GetOnBicycle", {{0, Beside(at)}, {0.35f, LegOver(at), Easing::In}, {0.5f, Pedalling(at, 0, 0.25f, false)}})));
    const auto seated = layer.State(Breathing("SitOnBicycle", Pedalling(at, 0, 0.25f, false)));
    const auto riding = layer.State("Pedalling", Steered(at, steer, "Pedalling", false)).Speed(speed);
    const auto backing = layer.State("BackPedalling", Steered(at, steer, "BackPedalling", true)).Speed(speed);

    off.To(getOn).When(enter).Fade(0.1f);
    getOn.To(seated).When(sit).After().Fade(0.15f);
    seated.To(riding).When(speed > 0.05f).Fade(0.25f);
    seated.To(backing).When(reverse).Fade(0.25f);
    riding.To(backing).When(reverse).Fade(0.25f);
    // There is no direct way from backing to sitting. A rider who stops after backing passes
    // through riding, which then leads to sitting because the speed is near 0.
    backing.To(riding).When(!reverse).Fade(0.25f);
    // The speed must lie within 0.05 of 0 on both sides, so that rolling backwards does not count
    // as standing.
    riding.To(seated).When(speed<0.05f, speed> - 0.05f, !reverse).Fade(0.4f);
    // Clearing "Enter" ends the ride from each of these states at once, without a fade, even
    // halfway through getting on.
    for (const NodeBuilder& on : {getOn, seated, riding, backing}) on.To(off).When(!enter).Fade(0);
    return graph.Build();
}

}
