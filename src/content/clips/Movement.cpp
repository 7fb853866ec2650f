/*
 * Makes the clips for idling, falling, landing, vaulting, water, climbing and getting up. One kind
 * runs through poses at set times in seconds; the other computes a pose from a phase that goes
 * from 0 to 1. In the second kind, phase enters the waves in whole multiples, since anything else
 * would make the loop jump where it closes. Poses on the ground come from the shared stances, so
 * that clips can begin and end in the same ones.
 */
#include "content/clips/Movement.h"

#include "content/clips/Stances.h"

namespace Content::Clips {
namespace {

using enum Side;
using namespace Stances;

// Climbing measures from this: hands stop 0.07 m short of the wall and feet 0.19 m short, and both
// draw back another 0.08 m at mid-reach.
constexpr float WallDistance = 0.36f;
// Height of the surface above the clip's origin. The hips are placed down from it, at about 1.16 m
// when treading water and 1.51 m when swimming.
constexpr float WaterLine = 1.6f;

/// `stance` leads with its left knee.
ClipPtr InTheAir(const std::string& name, Stance stance, Side leading) {
    // The side goes into the name, as in "RisingLeft", and the right-hand version is the mirror
    // image, so just one needs posing.
    return Breathing(name + EnumName(leading), leading == Left ? stance : stance.Mirror(), 0.8f);
}

Stance Airborne(float lean) {
    return Stance().Body({0, 1, 0}, {lean, 0, 0}, {lean / 2, 0, 0});
}

Stance Tucked() {
    return Stance().Body({0, 0.72f, -0.1f}, {30, 0, 0}, {22, 0, 0}).Look({20, 0, 0});
}

/// A limb's place along the way, -0.5..0.5, and how far it is off the wall, 0..1.
Vec2 Scramble(float phase, float contact) {
    // With a contact of 0.34, phase 0 is the middle of the hold and gives {0, 0}. At 0.17 the limb
    // lets go at -0.5, and at 0.5 it is halfway through its reach, fully off the wall. Both
    // branches agree at the ends, so the limb never jumps.
    const float sinceGrip = Repeat(phase + contact / 2, 1);
    if (sinceGrip < contact) return {0.5f - sinceGrip / contact, 0};
    const float t = InverseLerp(contact, 1, sinceGrip);
    return {SmoothStep(-0.5f, 0.5f, t), std::sin(Pi * t)};
}

}

ClipPtr Loitering() {
    // The hips shift 4 cm over the standing leg, and the torso rolls against the pelvis. A share
    // of the gaze goes into the torso: looking 42 degrees round turns it by 6.3 more.
    const auto restingOn = [](Side side, float gaze) {
        const float out = Outward(side);
        return Stance()
            .Body({0.04f * out, 0.99f, 0}, {0, -4 * out, 3.5f * out}, {0, 3 * out + gaze * 0.15f, -5 * out})
            .Look({3, gaze, 0});
    };
    const Stance checkingTime = restingOn(Right, -15).Look({28, -15, 0}).Arm(Left, 35, 105, 20, 60);
    // Begins and ends on the left leg with the gaze ahead, so that the loop closes. Each glance
    // drifts back a few degrees before the next move, and the look at the wrist is held for a
    // second.
    return Looped("Loitering", {{0, restingOn(Left, 0)},
                                {1.6f, restingOn(Left, 4)},
                                {2.4f, restingOn(Left, 42)},
                                {3.6f, restingOn(Left, 36)},
                                {4.8f, restingOn(Right, -30)},
                                {6.2f, restingOn(Right, -24)},
                                {6.9f, checkingTime},
                                {7.9f, checkingTime},
                                {8.7f, restingOn(Right, 0)},
                                {10.5f, restingOn(Left, 0)}});
}

ClipPtr Rising(Side leading) {
    return InTheAir(
        "Rising",
        Airborne(6).Leg(Left, 78, 98).Leg(Right, -14, 22, 3, 50).Arm(Left, -42, 50, 20).Arm(Right, 72, 85, 12),
        leading);
}

ClipPtr AtTheTop(Side leading) {
    return InTheAir(
        "AtTheTop",
        Airborne(10).Leg(Left, 82, 92, 6).Leg(Right, 18, 100, 5, 40).Arm(Left, -22, 50, 48).Arm(Right, 42, 62, 42),
        leading);
}

ClipPtr Dropping(Side leading) {
    return InTheAir("Dropping",
                    Airborne(5)
                        .Look({14, 0, 0})
                        .Leg(Left, 36, 32, 6, 15)
                        .Leg(Right, 8, 48, 6)
                        .Arm(Left, 0, 42, 70)
                        .Arm(Right, 22, 42, 66),
                    leading);
}

ClipPtr Flailing() {
    return Cycle("Flailing", 0.8f, [](float phase) {
        Stance stance = Airborne(12).Look({25, 0, 0});
        for (const Side side : BothSides) {
            // The right limbs run half a cycle behind the left. The knee's wave is a quarter cycle
            // off the thigh's, which makes the legs pedal instead of swinging stiffly.
            const float own = side == Left ? phase : phase + 0.5f;
            stance.Leg(side, 32 + 24 * Wave(own), 55 + 28 * Wave(own + 0.25f), 9);
            stance.Arm(side, 20 - 25 * Wave(own), 40, 100 + 20 * Wave(own + 0.25f));
        }
        return stance;
    });
}

ClipPtr Landing() {
    return Share(
        Keyed("Landing", {{0, Squat(0.15f).BothArms(10, 40, 50)}, {0.1f, Squat(0.6f), Easing::Out}, {0.45f, Proud()}}));
}

ClipPtr HeroLanding() {
    // Drops into the three-point pose within 0.07 s, then stays down until 0.55 s while just the
    // head comes level.
    return Share(Keyed("HeroLanding", {{0, Squat(0.5f).BothArms(0, 40, 60)},
                                       {0.07f, ThreePointLanding(), Easing::Out},
                                       {0.55f, ThreePointLanding().Look({0, 0, 0})},
                                       {1, Proud()}}));
}

ClipPtr Collapse() {
    // Ends in the pose that `GetUpFromChest` starts from.
    return Share(Keyed("Collapse", {{0, Stance()},
                                    {0.35f, Squat(0.7f).Look({40, 0, 0})},
                                    {0.6f, OnAllFours(), Easing::In},
                                    {0.9f, OnChest(), Easing::Out}}));
}

AnimationClip LowVault() {
    const Stance over = Tucked()
                            .Body({0.05f, 0.72f, 0}, {18, -15, 28}, {20, 10, -6})
                            .BothLegs(85, 80)
                            .Hand(Left, {-0.38f, 0.45f, 0.3f})
                            .Arm(Right, 30, 40, 70);
    // The keys fit `VaultLiftStart` and `VaultLiftEnd`: of 0.6 s they are 0.09 s, the deep crouch
    // before the jump, and 0.43 s, about when the feet come down. Changing the length or these
    // keys puts the pose out of step with the lift.
    return Keyed("LowVault", {{0, Squat(0.2f)},
                              {0.09f, Squat(0.5f).BothArms(-25, 30)},
                              {0.26f, over},
                              {0.44f, Squat(0.5f)},
                              {0.6f, Proud()}});
}

AnimationClip MediumVault() {
    const Stance reaching = Airborne(14).Leg(Left, 70, 95).Leg(Right, -5, 25).BothArms(125, 25, 14);
    const Stance mantling =
        Tucked().Move({0, -0.15f, -0.1f}).Leg(Left, 125, 135, 14).Leg(Right, 35, 75).BothHands({0.3f, 0.35f, 0.3f});
    // Timed to the same lift shares: 0.15 and 0.72 of 0.78 s are about 0.12 s and 0.56 s, the
    // crouch before the jump and the one on top.
    return Keyed("MediumVault", {{0, Squat(0.2f)},
                                 {0.11f, Squat(0.6f).BothArms(-30, 30)},
                                 {0.23f, reaching},
                                 {0.4f, mantling},
                                 {0.56f, Squat(0.75f)},
                                 {0.78f, Proud()}});
}

ClipPtr TreadingWater() {
    return Cycle("TreadingWater", 1.5f, [](float phase) {
        Stance stance;
        stance.Body({0, WaterLine - 0.44f + 0.025f * Wave(phase), 0}, {12, 0, 0})
            .BothArms(42, 48 - 20 * Wave(phase + 0.2f), 48 + 22 * Wave(phase), 40);
        return stance.Leg(Left, 40 + 20 * Wave(phase), 62 + 28 * Wave(phase + 0.25f), 12)
            .Leg(Right, 40 - 20 * Wave(phase), 62 - 28 * Wave(phase + 0.25f), 12);
    });
}

ClipPtr Swimming(std::string name, float speed) {
    const auto crawl = [](float phase) {
        Stance stance;
        stance.Body({0, WaterLine - 0.09f, -0.15f}, {80, 0, 0}, {-6, 28 * Wave(phase), 0}).Look({30, 0, 0});
        for (const Side side : BothSides) {
            // The pull runs under the body, and the arm comes back over the water, wide and bent.
            const float stroke = side == Right ? phase : phase + 0.5f;
            // The wave is split by its sign, so at most one of the two is above zero at a time.
            const float recovery = std::max(0.f, Wave(stroke));
            const float pull = std::max(0.f, -Wave(stroke));
            // In the chest's space, which lies nearly flat here: +y points ahead and +z down. From
            // stroke 0 to 0.5 the hand goes from the hip to 0.5 m ahead, out to the side and
            // raised; from 0.5 to 1 it comes back up to 0.38 m deep.
            const Vec3 reach{Outward(side) * (0.04f + 0.26f * recovery), -0.5f * Wave(stroke + 0.25f),
                             0.38f * pull - 0.14f * recovery};
            // Shoulder and chest are read from the pose, so the body has to be set before this.
            stance.Hand(side, stance.Shoulder(side) + stance.ChestRotation() * reach, 35);
            // Each leg kicks twice per arm cycle, and the offsets of a quarter either way set the
            // legs half a kick apart.
            stance.Leg(side, 2 + 13 * Wave(2 * phase + Outward(side) * 0.25f),
                       20 + 16 * Wave(2 * phase + Outward(side) * 0.25f + 0.2f), 3, 55);
        }
        return stance;
    };
    // Faster swimming strokes faster: at 2 m/s a cycle takes 1.36 s. The speed must stay below 10,
    // where the period would reach zero.
    return Cycle(std::move(name), 1.7f - 0.17f * speed, crawl, {0, 0, speed});
}

ClipPtr Climbing(std::string name, Vec2 velocity) {
    constexpr float Contact = 0.34f;
    const bool hangs = velocity == Vec2{};
    const float period = hangs ? 2.4f : 0.46f;
    // How far the body climbs during one hold. A gripping limb moves back by just this much, so it
    // stays put on the wall: at 2 m/s, 2 * 0.46 * 0.34 = 0.31 m.
    const Vec3 travel{velocity * period * Contact, 0};
    const auto scrambling = [&](float phase) {
        const float effort = hangs ? 0.15f : 1;
        Stance stance;
        stance.Body({0.03f * effort * Wave(phase), 1.02f, -0.03f}, {6, 0, 7 * effort * Wave(phase)},
                    {-4, 0, -12 * effort * Wave(phase)});
        stance.Look({-12 - 6 * velocity.y, 18 * velocity.x, 0});
        for (const Side side : BothSides) {
            const float out = Outward(side);
            const float own = side == Left ? phase : phase + 0.5f;
            const Vec2 hand = hangs ? Vec2{} : Scramble(own, Contact);
            // Half a cycle from the hand on the same side, so the left hand moves with the right
            // foot.
            const Vec2 foot = hangs ? Vec2{} : Scramble(own + 0.5f, Contact);
            // Without this a hanging body would have its limbs level. It puts the left hand at
            // 1.49 m and the right at 1.75 m, with the left foot the higher one.
            const float stagger = hangs ? 0.13f * out : 0;
            stance.Hand(
                side, Vec3{0.36f * out, 1.62f + stagger, WallDistance - 0.07f - 0.08f * hand.y} + travel * hand.x, 25);
            stance.Foot(side,
                        Vec3{0.25f * out, 0.5f - stagger, WallDistance - 0.19f - 0.08f * foot.y} + travel * foot.x,
                        {-10, 30 * out, 0}, 45);
        }
        return stance;
    };
    return Cycle(std::move(name), period, scrambling, {velocity, 0});
}

AnimationClip GetUpFromBack() {
    // Plants the feet at the same two spots in each pose that uses it, so they don't slide while
    // the hips come forward over them.
    const auto feetIn = [](Stance stance) {
        return stance.Plant(Left, {-0.125f, 0, 0}, -9).Plant(Right, {0.125f, 0, 0}, 9);
    };
    const Stance sitting = feetIn(
        Stance().Body({0, 0.14f, -0.42f}, {-42, 0, 0}, {26, 0, 0}).Look({5, 0, 0}).BothHands({0.3f, 0.08f, -0.66f}));
    const Stance pushing = feetIn(Stance().Body({0.04f, 0.38f, -0.26f}, {14, 14, -8}, {28, 8, -8}).Look({15, 0, 0}))
                               .Hand(Right, {0.36f, 0.2f, -0.3f})
                               .Arm(Left, 85, 30);
    return Keyed("GetUpFromBack", {{0, OnBack()},
                                   {0.15f, OnBack()},
                                   {0.62f, sitting},
                                   {0.95f, pushing},
                                   {1.25f, feetIn(Squat(0.55f)), Easing::Linear},
                                   {1.65f, Stance(), Easing::Out}});
}

AnimationClip GetUpFromChest() {
    return Keyed("GetUpFromChest",
                 {{0, OnChest()}, {0.15f, OnChest()}, {0.65f, OnAllFours()}, {1.05f, Kneeling()}, {1.65f, Stance()}});
}

}
