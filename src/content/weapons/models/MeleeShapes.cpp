/*
 * Builds the bodies of the melee weapons from painted solids and pairs each with a tip, leaving
 * Foregrip empty. MeleeShape picks the builder by name, and the builders share Shaft, Wrap and
 * Blade for poles, banded grips and flat profiles. The fist closes near the origin and y runs up
 * the weapon, so an outline point (a, b) lies at z = a, y = b. Body and tip must keep the same
 * units, because LookOf enlarges both by one factor.
 */
#include "content/weapons/models/WeaponShapes.h"

// These stand upright in the fist, with their edges toward +z.
namespace Content::Weapons {
namespace {

using namespace Palette;

Shape Shaft(float from, float to, float radius, Color color) {
    return Rod({0, from, 0}, {0, to, 0}, radius).Paint(color);
}

/// A grip with raised bands.
Shape Wrap(float from, int bands, float radius, Color color) {
    // There is one band more than `bands`, so that both ends carry one. Wrap(-0.08, 5, ...) runs
    // from -0.08 to 0.07 with six bands, the last reaching 0.078 and covering the joint with a
    // shaft that starts at 0.07.
    constexpr float Pitch = 0.03f;
    return Shaft(from, from + Pitch * bands, radius, color)
        .Add(Shaft(from, from + 0.008f, radius + 0.002f, color.Shaded(1.5f)).Repeat(bands + 1, {0, Pitch, 0}));
}

/// A side view of (forward, up) points.
Shape Blade(const Outline& side, Color color, float thickness = 0.01f) {
    return ExtrudeSide(side, thickness, thickness * 0.4f).Paint(color).Gloss(0.5f);
}

/// Only for pictures.
WeaponShape Fist() {
    constexpr Color Skin = Color::Hex(0xEDB48C);
    Shape fist = BoxBetween({-0.026f, 0, -0.054f}, {0.026f, 0.1f, 0.054f}, 0.016f).Smooth().Paint(Skin.Shaded(0.85f));
    for (int finger = 0; finger < 4; ++finger) {
        // Gives heights of 0.078, 0.082, 0.086 and 0.082, so the third finger towards +z stands
        // highest.
        const float knuckle = 0.086f - 0.004f * std::abs(finger - 2);
        fist.Add(Capsule(0.0155f, 0.068f, 8)
                     .Scale({1.7f, 1, 1})
                     .Move({0.02f, knuckle, -0.044f + 0.029f * finger})
                     .Paint(Skin));
    }
    fist.Add(Capsule(0.017f, 0.08f, 8).Turn(Vec3{-80, 0, 0}).Move({0.046f, 0.046f, 0.028f}).Paint(Skin));
    fist.Add(Ellipsoid({0.028f, 0.036f, 0.024f}).Move({0.022f, 0.03f, 0.046f}).Paint(Skin));
    fist.Add(BoxBetween({-0.032f, -0.04f, -0.046f}, {0.034f, 0.004f, 0.046f}, 0.01f).Paint(Amber));
    return {fist, {0, 0.05f, 0}};
}

WeaponShape Baton() {
    Shape baton = Wrap(-0.08f, 5, 0.018f, Rubber).Add(Shaft(0.07f, 0.5f, 0.017f, Slate));
    baton.Add(Rod({0, 0.11f, 0}, {0, 0.11f, 0.11f}, 0.015f).Paint(Rubber))
        .Add(Sphere(0.022f, 8, 5).Move({0, 0.11f, 0.115f}).Paint(Slate));
    return {baton.Add(Shaft(0.42f, 0.45f, 0.018f, White)).Add(Dome(0.017f, 8, 2).Move({0, 0.5f, 0}).Paint(Slate)),
            {0, 0.5f, 0}};
}

WeaponShape Bat() {
    // The points are (radius, height); radius 0 at both ends closes the solid on its axis.
    Shape bat = Lathe({{0, -0.19f},
                       {0.028f, -0.185f},
                       {0.028f, -0.17f},
                       {0.016f, -0.155f},
                       {0.018f, 0.14f},
                       {0.038f, 0.42f},
                       {0.042f, 0.66f},
                       {0.03f, 0.695f},
                       {0, 0.7f}},
                      10)
                    .Paint(Wood)
                    .Gloss(0.2f);
    // Grip and rings need radii above the wood's at their heights, about 0.018 and 0.040 at most,
    // or they would sink into it.
    return {bat.Add(Wrap(-0.15f, 8, 0.019f, Navy)).Add(Shaft(0.46f, 0.485f, 0.0425f, Red).Repeat(2, {0, 0.045f, 0})),
            {0, 0.7f, 0}};
}

WeaponShape FlickKnife() {
    Shape knife =
        Blade(Outlines::Rounded({{-0.018f, -0.065f}, {0.018f, -0.065f}, {0.015f, 0.06f}, {-0.015f, 0.06f}}, 0.01f, 2),
              Red, 0.02f);
    knife.Add(Box({0.022f, 0.014f, 0.044f}).Move({0, 0.06f, 0}).Paint(Steel));
    knife.Add(Rod({-0.012f, 0.03f, 0}, {0.012f, 0.03f, 0}, 0.005f, 6).Paint(Chrome).Repeat(2, {0, -0.07f, 0}));
    return {knife.Add(Blade({{-0.012f, 0.06f}, {0.015f, 0.06f}, {0.015f, 0.16f}, {-0.008f, 0.21f}}, Chrome, 0.007f)),
            {0, 0.21f, 0}};
}

WeaponShape CombatKnife() {
    Shape knife = Wrap(-0.065f, 4, 0.017f, Olive).Add(Shaft(-0.082f, -0.065f, 0.021f, Steel));
    knife.Add(Box({0.02f, 0.014f, 0.095f}, 0.004f).Move({0, 0.066f, 0.004f}).Paint(Gold));
    const Outline blade = Pen({-0.02f, 0.07f}, 4)
                              .LineTo({0.028f, 0.07f})
                              .LineTo({0.03f, 0.24f})
                              .CurveTo({0.026f, 0.31f}, {-0.018f, 0.35f})
                              .LineTo({-0.01f, 0.29f})
                              .LineTo({-0.02f, 0.25f});
    // Cubes turned by 45 degrees and centred on the blade's back edge at z = -0.02, so that one
    // corner of each stands out as a tooth, by about 0.01. Repeat comes after Turn, which keeps
    // the row, from 0.11 to 0.22, parallel to the edge.
    knife.Add(Box({0.006f, 0.014f, 0.014f})
                  .Turn(Vec3{45, 0, 0})
                  .Move({0, 0.11f, -0.02f})
                  .Paint(Steel)
                  .Repeat(6, {0, 0.022f, 0}));
    // The dark strip is 0.011 wide against a blade 0.01 thick, so it shows on both faces.
    return {knife.Add(Blade(blade, Chrome)).Add(Box({0.011f, 0.14f, 0.007f}).Move({0, 0.16f, -0.002f}).Paint(Slate)),
            {0, 0.35f, 0}};
}

WeaponShape Crowbar() {
    Shape bar = Tube({{0, -0.17f, 0}, {0, 0.55f, 0}, {0, 0.62f, 0.015f}, {0, 0.655f, 0.06f}, {0, 0.64f, 0.11f}}, 0.016f)
                    .Paint(Red)
                    .Gloss(0.3f);
    bar.Add(Blade({{0.095f, 0.63f}, {0.115f, 0.655f}, {0.165f, 0.565f}}, Chrome, 0.034f));
    return {bar.Add(Blade({{-0.016f, -0.165f}, {0.016f, -0.165f}, {-0.03f, -0.26f}}, Chrome, 0.034f)),
            {0, 0.65f, 0.04f}};
}

WeaponShape GolfClub() {
    Shape club = Wrap(-0.17f, 9, 0.015f, Green.Shaded(0.7f)).Add(Shaft(0.1f, 0.82f, 0.009f, Chrome));
    club.Add(Blade(
        Outlines::Rounded({{-0.012f, 0.8f}, {0.015f, 0.8f}, {0.115f, 0.79f}, {0.14f, 0.89f}, {0, 0.86f}}, 0.016f, 2),
        Chrome, 0.026f));
    // Three bars at heights 0.818, 0.834 and 0.85, wider than the head's 0.026 so that they show
    // on its faces.
    return {club.Add(Box({0.028f, 0.004f, 0.07f}).Move({0, 0.818f, 0.07f}).Paint(Slate).Repeat(3, {0, 0.016f, 0})),
            {0, 0.86f, 0.04f}};
}

WeaponShape FireAxe() {
    Shape axe = Tube({{0, -0.2f, 0.02f}, {0, -0.12f, 0}, {0, 0.2f, 0}, {0, 0.45f, 0.008f}, {0, 0.7f, 0}}, 0.019f, 8)
                    .Paint(Yellow);
    // The grip is straight, so it has to stay where the handle is too: it spans -0.11 to 0.07,
    // inside the stretch from -0.12 to 0.2 that runs along z = 0.
    axe.Add(Wrap(-0.11f, 6, 0.021f, Rubber));
    axe.Add(Blade({{-0.15f, 0.6f},
                   {-0.03f, 0.575f},
                   {0.05f, 0.58f},
                   {0.14f, 0.515f},
                   {0.15f, 0.705f},
                   {0.04f, 0.675f},
                   {-0.04f, 0.665f}},
                  Red, 0.042f));
    // Starts at z = 0.13, inside the red head, so that no gap shows between the two.
    return {axe.Add(Blade({{0.13f, 0.522f}, {0.175f, 0.49f}, {0.2f, 0.61f}, {0.19f, 0.72f}, {0.14f, 0.7f}}, Chrome,
                          0.024f)),
            {0, 0.7f, 0.08f}};
}

WeaponShape PlasmaBlades() {
    Shape hilt = Wrap(-0.065f, 4, 0.019f, Charcoal).Add(Shaft(-0.085f, -0.065f, 0.022f, Gems).Glow());
    hilt.Add(
        Blade({{-0.03f, 0.055f}, {0.03f, 0.055f}, {0.085f, 0.13f}, {0, 0.105f}, {-0.085f, 0.13f}}, Chrome, 0.036f));
    // Drawn wholly on the +z side, from 0.014 outwards, so that mirroring leaves a gap between the
    // two blades. The white core is thicker than the coloured part, 0.015 against 0.012, and so
    // shows through on both faces. Only this shape glows below, not the hilt's grip or guard.
    Shape edge = Blade({{0.014f, 0.1f}, {0.062f, 0.115f}, {0.068f, 0.42f}, {0.016f, 0.68f}}, Gems, 0.012f);
    edge.Add(Blade({{0.026f, 0.11f}, {0.046f, 0.115f}, {0.048f, 0.41f}, {0.025f, 0.56f}}, White, 0.015f));
    return {hilt.Add(edge.Glow().MirrorZ()), {0, 0.68f, 0}};
}

}

WeaponShape MeleeShape(WeaponNameList name) {
    // LookOf sends each name that FindMelee knows here, so a weapon added to that table needs its
    // own case.
    switch (name) {
        case WeaponNameList::Fists: return Fist();
        case WeaponNameList::Baton: return Baton();
        case WeaponNameList::Bat: return Bat();
        case WeaponNameList::SmallKnife: return FlickKnife();
        case WeaponNameList::Knife: return CombatKnife();
        case WeaponNameList::Crowbar: return Crowbar();
        case WeaponNameList::GolfClub: return GolfClub();
        case WeaponNameList::Axe: return FireAxe();
        case WeaponNameList::PlasmaBlades: return PlasmaBlades();
        default: Fail("That weapon has no model");
    }
}

}
