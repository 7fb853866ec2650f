/*
 * Builds flight, rope, kick and ground-smash clips by posing stances and passing them to Cycle,
 * which asks for a pose by phase, or to Keyed, which takes poses with times. The three rope clips
 * open with the same wind-up and cast on the caller's base stance, so they match for their first
 * 0.12 s. Within a pose the body is set before legs and placed hands, because those are worked out
 * from the hips, pelvis and torso as they stand at that call.
 */
#include "content/clips/Powers.h"

#include "content/clips/Stances.h"

namespace Content::Clips {
namespace {

using enum Side;
using namespace Stances;

constexpr float RopeFlightHeight = 1;

// Changes only its own copy. The arms are stored relative to the chest and swing round with it,
// while the pelvis and ankles stay put.
Stance Twisted(Stance base, Vec3 torso) {
    base.Torso += torso;
    return base;
}

Stance WindingUp(const Stance& base) {
    return Twisted(base, {-4, 28, 0}).Arm(Right, 35, 125, 35).Arm(Left, 45, 40);
}

// From WindingUp the torso goes from 28 to -38 on top of the base, a turn of 66 degrees to the
// left that brings the right shoulder forward. The hand is measured from the shoulder after that
// twist, hence the named stance, and reaches ahead in the stance's space, not the chest's.
Stance Casting(const Stance& base) {
    Stance stance = Twisted(base, {8, -38, 0}).Arm(Left, -30, 75, 20);
    return stance.Hand(Right, stance.Shoulder(Right) + Vec3{0, 0.1f, 0.55f});
}

// The gaze repeats the pelvis angles, so the head stays in line with the body at any pitch.
// Callers that want other eyes call Look again.
Stance Diving(Vec3 pelvis) {
    return Stance().Body({0, RopeFlightHeight, -0.1f}, pelvis).Look(pelvis);
}

}

ClipPtr Hover(std::string name, Vec2 direction) {
    // The lambda holds `direction` by reference, so it must not run after Hover has returned.
    return Cycle(std::move(name), 2.2f, [&](float phase) {
        // One of the two is always zero, which gives each way its own angles: with direction.y at
        // 1 the pelvis pitches 42 degrees forward, at -1 only 18 back.
        const float ahead = std::max(0.f, direction.y);
        const float back = std::max(0.f, -direction.y);
        const float drift = 4 * Wave(phase + 0.2f);
        Stance stance = Hovering();
        stance.Body(stance.Hips + Vec3{0, 0.045f * Wave(phase), 0},
                    stance.Pelvis + Vec3{42 * ahead - 18 * back, 0, -22 * direction.x}, stance.Torso);
        stance.Leg(Left, 38 - 20 * ahead + 16 * back + drift, 78 - 22 * ahead, 4, 45)
            .Leg(Right, 24 * back - drift, 12 + 22 * back, 1, 55);
        for (const Side side : BothSides) {
            // With direction.x at 1 the right arm's spread drops from 24 to 10 and the left's
            // grows to 38, before the drift.
            stance.Arm(side, -12 - 14 * ahead + 55 * back, 32 - 12 * ahead,
                       24 + drift - 14 * direction.x * Outward(side), 15);
        }
        return stance;
    });
}

ClipPtr Soar(std::string name, float height, float bank) {
    return Cycle(std::move(name), 0.9f, [&](float phase) {
        Stance stance = Soaring(height + 0.012f * Wave(phase));
        // With the body lying flat, yaw of the torso runs round the line of flight and so rolls
        // the shoulders. A bank of 30 adds 30 of yaw and -12 of sideways bend.
        stance.Torso += Vec3{0, bank + 2 * Wave(phase), -bank * 0.4f};
        return stance.Leg(Left, 14 + 2 * Wave(2 * phase), 42 + 4 * Wave(phase), 2, 55);
    });
}

ClipPtr Glide() {
    return Cycle("Glide", 1.1f, [](float phase) {
        const float buffet = Wave(2 * phase);
        Stance stance;
        stance.Body({0, 1, 0}, {66, 0, 0}, {-14, 4 * Wave(phase), 0}).Look({22, 0, 0});
        stance.Leg(Left, 6, 62 + 7 * buffet, 16, 50).Leg(Right, -4, 44 - 7 * buffet, 14, 50);
        return stance.Arm(Left, -8, 68, 74 + 4 * buffet, -72).Arm(Right, -8, 68, 74 - 4 * buffet, -72);
    });
}

ClipPtr RopeCast(std::string name, const Stance& base) {
    return Share(
        Keyed(std::move(name), {{0, WindingUp(base)}, {0.12f, Casting(base), Easing::Out}, {0.36f, Casting(base)}}));
}

ClipPtr RopeDrag(std::string name, const Stance& base) {
    Stance hauling = Twisted(base, {-18, 48, 0}).Arm(Right, -55, 105, 25).Arm(Left, 55, 60, 0, 50);
    // The ankles are stored in the stance's space, so the feet hold their ground while the hips
    // sink back against the rope.
    hauling.Hips += Vec3{0, -0.06f, -0.13f};
    // The tug falls midway between the keys at 0.42 and 0.58; moving either one shifts it.
    return Share(Keyed(std::move(name), {{0, WindingUp(base)},
                                         {0.12f, Casting(base), Easing::Out},
                                         {0.42f, Twisted(Casting(base), {8, 0, 0})},
                                         {0.58f, hauling},
                                         {0.9f, base}}));
}

ClipPtr RopeMiss(std::string name, const Stance& base) {
    return Share(
        Keyed(std::move(name),
              {{0, WindingUp(base)}, {0.12f, Casting(base), Easing::Out}, {0.38f, Casting(base)}, {0.7f, base}}));
}

ClipPtr RopeTrick(int index) {
    const Stance flat = Soaring(RopeFlightHeight);
    const std::string name = "RopeTrick" + std::to_string(index);
    if (index == 0) {
        const auto balled = [](float pitch) { return Diving({pitch, 0, 0}).BothLegs(115, 135).BothArms(55, 80); };
        Stance unrolled = flat;
        // Angles are blended as plain numbers, so 360 more is the same pose reached through a full
        // turn. The gaze needs it too, or the head would unwind against the body.
        unrolled.Pelvis.x += 360;
        unrolled.Gaze.x += 360;
        // The linear keys add 75 degrees every 0.1 s, which keeps the spin even while the body is
        // balled up.
        return Share(Keyed(name, {{0, flat},
                                  {0.2f, balled(150), Easing::In},
                                  {0.3f, balled(225), Easing::Linear},
                                  {0.4f, balled(300), Easing::Linear},
                                  {0.5f, balled(375), Easing::Linear},
                                  {0.75f, unrolled, Easing::Out}}));
    }
    // Index 1 takes the first shape; any other index that gets here takes the second.
    const Stance shape = index == 1
                             ? Diving({70, 0, 0}).Look({10, 0, 0}).BothLegs(-10, 25, 16, 55).BothArms(-15, 10, 85)
                             : Diving({-25, 0, 0})
                                   .Look({})
                                   .Leg(Left, 65, 5, 3, 0)
                                   .Leg(Right, 70, 115)
                                   .Arm(Right, 75, 10)
                                   .Arm(Left, -20, 30, 60);
    const Stance between =
        index == 1 ? BlendKeys(flat, shape, 0.5f) : Diving({35, 0, 0}).Look({}).BothLegs(45, 70).Arm(Right, 120, 10);
    return Share(Keyed(name, {{0, flat},
                              {0.15f, between, Easing::In},
                              {0.3f, shape, Easing::Out},
                              {0.55f, shape},
                              {0.7f, between, Easing::In},
                              {0.85f, flat, Easing::Out}}));
}

ClipPtr SuperKick() {
    const Stance gathering =
        Braced({0, 0.84f, -0.1f}, {14, 40, 0}, {10, 10, 0}).Arm(Left, 70, 60).Arm(Right, -40, 70, 25);
    const Stance chambered = Braced({-0.08f, 0.96f, 0.12f}, {-6, -5, 0}, {18, 10, 0})
                                 .Foot(Right, {0.08f, 0.82f, 0.36f}, {-20, 0, 0})
                                 .BothArms(45, 100, 25);
    const Stance striking = Braced({-0.06f, 0.93f, 0.36f}, {-36, -22, 0}, {16, 20, 0})
                                .Foot(Right, {0.02f, 1.18f, 1.2f}, {-85, 0, 0})
                                .Arm(Left, 40, 90, 35)
                                .Arm(Right, -45, 25, 35);
    // The chambered pose stands on both sides of the strike, so the foot folds back the way it
    // came. The strike itself is held from 0.5 to 0.62.
    return Share(Keyed("SuperKick", {{0, Ready()},
                                     {0.22f, gathering},
                                     {0.41f, chambered},
                                     {0.5f, striking, Easing::In},
                                     {0.62f, striking},
                                     {0.78f, chambered},
                                     {1, Ready()}}));
}

AnimationClip GroundSmash() {
    const Stance raised = Stance()
                              .Body({0, 1.22f, 0}, {-8, 0, 0}, {-16, 0, 0})
                              .Leg(Left, 20, 55, 9)
                              .Leg(Right, 5, 45, 9)
                              .BothArms(165, 55, 8, 25);
    // Body moves the hips but leaves the feet where Squat put them. The hands come last because
    // their place is converted with the final chest rotation.
    Stance pounding = Squat(1).Body({0, 0.47f, -0.12f}, {52, 0, 0}, {26, 0, 0}).Look({45, 0, 0});
    pounding.BothHands({0.09f, 0.14f, 0.52f});
    return Keyed("GroundSmash", {{0, Proud()},
                                 {0.15f, Squat(0.45f).BothArms(50, 70)},
                                 {0.4f, raised, Easing::Out},
                                 {SmashTime, pounding, Easing::In},
                                 {0.75f, pounding},
                                 {1.15f, Proud()}});
}

}
