/*
 * Builds whole-body key poses, each as one chain of calls on a fresh standing `Stance`. A chain
 * sets the body first, then the gaze where it differs, then the limbs. Poses that rest on the feet
 * plant both at height 0, while the lying and airborne ones set free legs by their joints. Nothing
 * is kept between calls, so a caller may go on changing the pose it gets.
 */
#include "content/clips/Stances.h"

namespace Content::Stances {

using enum Side;

Stance Proud() {
    return Stance()
        .Body({0, 0.991f, 0}, {2, 4, 0}, {-4, -2, 0})
        .Plant(Left, {-0.16f, 0, 0.04f}, -8)
        .Plant(Right, {0.16f, 0, -0.04f}, 14)
        .BothArms(-9, 22, 16, 4);
}

Stance Braced(Vec3 hips, Vec3 pelvis, Vec3 torso) {
    // The rear heel rises as the hips travel forward over planted feet: 10 degrees at z = 0, 30 at
    // 0.125 and 50 at 0.25.
    const float heel = 10 + 40 * InverseLerp(0, 0.25f, hips.z);
    return Stance()
        .Body(hips, pelvis, torso)
        .Plant(Left, {-0.15f, 0, 0.22f}, 8)
        .Plant(Right, {0.16f, 0, -0.26f}, 32, heel);
}

Stance Ready() {
    return Braced({0, 0.93f, 0}, {4, 24, 0}, {4, -8, 0}).BothArms(5, 45, 14, 25);
}

// Depth moves everything but the feet. At 1 the hips are 0.52 m high and 0.17 m back, with the
// trunk leaning 34 + 16 = 50 degrees over the feet.
Stance Squat(float depth) {
    return Stance()
        .Body({0, 0.98f - 0.46f * depth, -0.17f * depth}, {34 * depth, 0, 0}, {16 * depth, 0, 0})
        .Look({14 * depth, 0, 0})
        .Plant(Left, {-0.16f, 0, 0.04f}, -14)
        .Plant(Right, {0.16f, 0, -0.04f}, 14)
        .BothArms(45 * depth, 20 + 40 * depth, 16);
}

Stance Kneeling() {
    return Stance()
        .Body({0, 0.53f, -0.2f}, {28, 0, 0}, {14, 0, 0})
        .Look({15, 0, 0})
        .Plant(Left, {-0.125f, 0, 0}, -9)
        .Plant(Right, {0.13f, 0, -0.55f}, 5, 62)
        .Hand(Left, {-0.15f, 0.6f, 0.2f}, 30)
        .Arm(Right, 30, 25, 14);
}

Stance OnAllFours() {
    return Stance()
        .Body({0, 0.47f, -0.2f}, {72, 0, 0}, {6, 0, 0})
        .Look({55, 0, 0})
        .Plant(Left, {-0.13f, 0, -0.6f}, -5, 65)
        .Plant(Right, {0.13f, 0, -0.55f}, 5, 62)
        .BothHands({0.26f, 0.1f, 0.32f});
}

Stance OnBack() {
    return Stance()
        .Body({0, 0.125f, -0.42f}, {-90, 0, 0})
        .Look({-85, 0, 0})
        .Leg(Left, 6, 14, 7)
        .Leg(Right, 3, 8, 8)
        .BothArms(-6, 14, 24);
}

Stance OnChest() {
    return Stance()
        .Body({0, 0.13f, 0}, {90, 0, 0})
        .Look({70, 25, 0})
        .BothLegs(2, 6, 5, 55)
        .BothHands({0.38f, 0.07f, 0.42f}, 30);
}

Stance Hovering() {
    return Stance()
        .Body({0, 1.15f, 0}, {4, 6, 0}, {-7, -6, 0})
        .Leg(Left, 38, 78, 4, 45)
        .Leg(Right, 0, 12, 1, 55)
        .BothArms(-12, 32, 24, 15);
}

// The right arm swings 166 degrees up from hanging, which on a body pitched this flat points it
// ahead.
Stance Soaring(float height) {
    return Stance()
        .Body({0, height, -0.1f}, {86, 0, 0}, {-12, 0, 4})
        .Look({12, 0, 0})
        .Leg(Left, 14, 42, 2, 55)
        .Leg(Right, -2, 4, 0, 60)
        .Arm(Left, -8, 12, 10)
        .Arm(Right, 166, 4, 0);
}

Stance ThreePointLanding() {
    return Stance()
        .Body({0, 0.42f, -0.12f}, {48, -8, 0}, {22, -14, 0})
        .Look({45, 0, 0})
        .Plant(Left, {-0.27f, 0, 0.14f}, -22)
        .Plant(Right, {0.2f, 0, -0.5f}, 10, 62)
        .Hand(Right, {0.14f, 0.115f, 0.36f})
        .Arm(Left, -45, 15, 48);
}

}
