/*
 * Builds each gun's mesh from plates, boxes and tubes, and returns it with its muzzle point and,
 * for guns held in both hands, the place of the left hand. GunShape picks the builder by weapon
 * name; small helpers turn side-view measures into solid parts, and many builders end in Finished
 * and HeldAt. Parts overlap in depth and differ slightly in width, so that seams are hidden and
 * faces do not coincide. Muzzle and hand points are mostly typed as numbers, so they must be moved
 * along with the parts they belong to.
 */
#include "content/weapons/models/WeaponShapes.h"

// Guns are drawn from the side: a point is (forward, up) from the middle of the fist.
namespace Content::Weapons {
namespace {

using namespace Palette;

constexpr Color Gunmetal = Color::Hex(0x667183);
constexpr Color Polymer = Color::Hex(0x414857);
constexpr Color Tan = Color::Hex(0xC2A572);
constexpr Color Walnut = Color::Hex(0xA5602F);
constexpr float Bevel = 0.005f;

// Width is the full thickness from side to side, centred on the fist.
Shape Plate(const Outline& side, float width, Color color) {
    return ExtrudeSide(side, width, Bevel).Paint(color);
}

Shape Slab(Vec2 from, Vec2 to, float width, Color color) {
    // Thin boxes keep sharp edges, since a bevel would eat too much of them. The Sidearm's frame
    // is 0.028 high and gets one; the plate under its magazine is 0.016 high and does not.
    const float thinnest = std::min({width, std::abs(to.x - from.x), std::abs(to.y - from.y)});
    // Side-view x becomes z and side-view y stays y, while the width is split evenly about x = 0.
    return BoxBetween({-width / 2, from.y, from.x}, {width / 2, to.y, to.x}, thinnest > 0.025f ? Bevel : 0)
        .Paint(color);
}

Shape Pipe(float from, float to, float height, float radius, Color color) {
    // Thicker pipes get ten sides so that they still look round. The test is strict: the
    // Six-Shooter's drum at 0.031 gets ten, a Thumper chamber at 0.03 gets eight.
    return Rod({0, height, from}, {0, height, to}, radius, radius > 0.03f ? 10 : 8).Paint(color);
}

/// A profile of (radius, forward) points spun round a level axis.
Shape Turned(const Outline& profile, float height, Color color) {
    // The lathe spins its profile round the upright axis, so the turn lays it forward. It has to
    // come before the move, or the height would be turned into a forward shift.
    return Lathe(profile, 10).Turn(Vec3{90, 0, 0}).Move({0, height, 0}).Paint(color);
}

/// The dark mouth of a barrel.
Shape Bore(Vec3 tip, float radius) {
    // The disc starts at the tip and stands 0.002 out of it, so it is not lost in the barrel's end
    // face.
    return Rod(tip, tip + Vec3{0, 0, 0.002f}, radius, 8).Paint(Black);
}

/// A row of grooves or vents that show on both sides.
Shape Vents(Vec2 first, Vec2 size, int count, float spacing, float width, Color color = Black) {
    // Pass the width of the part that is being marked: the extra 0.002 lets the boxes show 0.001
    // on either side. Spacing counts from start to start, so the Ranger's 0.026 slots at 0.039
    // leave 0.013 between them.
    return Slab(first, first + size, width + 0.002f, color).Repeat(count, {0, 0, spacing});
}

// The guard is open at the top and ends at about 0.05, as does the trigger, so whatever is added
// above must reach down that far to close it.
Shape Trigger() {
    Shape guard = Sweep(Outlines::Rectangle({0.014f, 0.007f}),
                        {{0, 0.004f, 0.02f}, {0, 0, 0.065f}, {0, 0.018f, 0.082f}, {0, 0.052f, 0.082f}});
    return guard.Paint(Polymer).Add(Beam({0, 0.05f, 0.042f}, {0, 0.018f, 0.05f}, 0.008f).Paint(Chrome));
}

// The top at 0.055 runs into the body above, which starts between 0.046 and 0.05 on the guns that
// use this grip. The foot lies 0.03 further back than the top, which gives the slant.
Shape Grip(Color color) {
    return Plate({{-0.022f, 0.055f}, {0.034f, 0.055f}, {0.01f, -0.07f}, {-0.052f, -0.064f}}, 0.036f, color)
        .Add(Trigger());
}

// It always ends at -0.06, level with the fist. Guns that have one therefore put the left hand at
// height 0 and at the same `at`.
Shape Foregrip(float at, float top, Color color) {
    return Plate({{at - 0.022f, top}, {at + 0.022f, top}, {at + 0.016f, -0.06f}, {at - 0.02f, -0.06f}}, 0.034f, color);
}

// Both distances mark where a block begins, and base is the surface they stand on. The front post
// is narrower than the rear one, so it shows between eye and target.
Shape Sights(float rear, float front, float base, float height = 0.014f) {
    return Slab({rear, base}, {rear + 0.014f, base + height}, 0.02f, Black)
        .Add(Slab({front, base}, {front + 0.012f, base + height}, 0.008f, Orange));
}

Shape Scope(float from, float to, float height, Color lens) {
    Shape scope =
        Turned({{0, from}, {0.023f, from}, {0.015f, from + 0.03f}, {0.015f, to - 0.05f}, {0.027f, to}, {0, to}}, height,
               Polymer);
    // One glowing rod makes both lenses. At radius 0.014 it hides inside the 0.015 tube and shows
    // only where it sticks out 0.002 at either end.
    scope.Add(Pipe(from - 0.002f, to + 0.002f, height, 0.014f, lens).Glow());
    // The mount reaches 0.04 below the axis, so height must be no more than that above the gun.
    // The Ranger's scope at 0.162 puts the foot at 0.122, just inside a receiver that ends at
    // 0.124.
    return scope.Add(Slab({from + 0.04f, height - 0.04f}, {to - 0.06f, height - 0.01f}, 0.016f, Black));
}

/// A shoulder stock that joins the receiver at `front`.
Shape Stock(float front, Color color) {
    // Callers place `front` 0.01 to 0.02 inside the receiver's rear, which hides the joint. The
    // butt stays at -0.245 whatever the front is, and the rubber pad overlaps it slightly.
    return Plate({{front, 0.112f}, {front, 0.055f}, {-0.245f, -0.022f}, {-0.245f, 0.1f}}, 0.04f, color)
        .Add(Slab({-0.262f, -0.026f}, {-0.243f, 0.104f}, 0.044f, Rubber));
}

// The tip serves twice, as the place of the dark bore and as the muzzle point that is returned, so
// the two cannot drift apart. Gloss comes last so that it covers the parts added before it. Guns
// with a glowing or multiple muzzle fill in the WeaponShape themselves.
WeaponShape Finished(Shape& gun, Vec3 tip, float calibre) {
    return {gun.Add(Bore(tip, calibre)).Gloss(0.2f), tip};
}

// Kept apart from Finished because one-handed guns, such as the Sidearm and the Hornet, leave the
// foregrip unset.
WeaponShape HeldAt(WeaponShape shape, Vec3 foregrip) {
    shape.Foregrip = foregrip;
    return shape;
}

WeaponShape Sidearm() {
    Shape gun = Grip(Polymer);
    gun.Add(Slab({-0.035f, 0.046f}, {0.165f, 0.074f}, 0.036f, Polymer));
    // The slide is 0.002 wider than the frame and overlaps it from 0.07 to 0.074, so their sides
    // do not lie in one plane.
    gun.Add(Slab({-0.048f, 0.07f}, {0.18f, 0.112f}, 0.038f, Steel));
    gun.Add(Vents({-0.036f, 0.078f}, {0.005f, 0.026f}, 4, 0.011f, 0.038f, Polymer));
    gun.Add(Slab({0.05f, 0.096f}, {0.09f, 0.113f}, 0.04f, Polymer));
    gun.Add(Slab({-0.058f, -0.078f}, {0.016f, -0.062f}, 0.04f, Black)).Add(Sights(-0.04f, 0.16f, 0.11f));
    // The barrel starts inside the slide, which ends at 0.18, and peeps out to 0.19, where the
    // muzzle point is.
    return Finished(gun.Add(Pipe(0.17f, 0.19f, 0.092f, 0.012f, Gunmetal)), {0, 0.092f, 0.19f}, 0.008f);
}

WeaponShape SixShooter() {
    const Outline butt = Pen({0.022f, 0.055f}, 4)
                             .CurveTo({0.015f, -0.01f}, {0, -0.072f})
                             .LineTo({-0.066f, -0.066f})
                             .CurveTo({-0.06f, 0.03f}, {-0.025f, 0.06f});
    Shape gun = Plate(butt, 0.038f, Walnut).Add(Trigger());
    gun.Add(Plate({{-0.035f, 0.048f}, {0.108f, 0.044f}, {0.108f, 0.126f}, {0.012f, 0.126f}, {-0.012f, 0.09f}}, 0.026f,
                  Chrome));
    // At radius 0.031 the drum bulges out of a frame that is only 0.026 wide.
    gun.Add(Pipe(0.028f, 0.092f, 0.086f, 0.031f, Gunmetal));
    // The chambers are set round the origin first and raised to the drum's axis afterwards; the
    // other way round they would circle the fist. They end 0.002 in front of the drum and reach
    // 0.034 from its axis against 0.031, so they also show as dark lines along its side.
    gun.Add(Pipe(0.045f, 0.094f, 0.027f, 0.007f, Black).RepeatAround(6, Axis::Forward).Move({0, 0.086f, 0}));
    gun.Add(Pipe(0.1f, 0.27f, 0.106f, 0.015f, Chrome)).Add(Pipe(0.1f, 0.21f, 0.082f, 0.01f, Steel));
    gun.Add(Beam({0, 0.095f, 0}, {0, 0.128f, -0.028f}, 0.011f).Paint(Polymer)).Add(Sights(0.014f, 0.25f, 0.12f));
    return Finished(gun, {0, 0.106f, 0.27f}, 0.01f);
}

WeaponShape HandCannon() {
    Shape gun = Grip(Black);
    gun.Add(Plate({{-0.062f, 0.06f}, {-0.02f, 0.046f}, {0.2f, 0.046f}, {0.24f, 0.078f}, {-0.04f, 0.078f}}, 0.04f,
                  Gunmetal));
    gun.Add(Plate({{-0.052f, 0.074f}, {0.245f, 0.074f}, {0.245f, 0.128f}, {-0.034f, 0.128f}}, 0.046f, Gold));
    gun.Add(Vents({-0.026f, 0.084f}, {0.006f, 0.034f}, 4, 0.013f, 0.046f, DarkWood));
    gun.Add(Vents({0.175f, 0.108f}, {0.014f, 0.012f}, 3, 0.021f, 0.046f)).Add(Sights(-0.026f, 0.225f, 0.126f));
    return Finished(gun, {0, 0.104f, 0.245f}, 0.013f);
}

WeaponShape Hornet() {
    Shape gun = Slab({-0.03f, -0.06f}, {0.024f, 0.055f}, 0.04f, Polymer).Add(Trigger());
    // The magazine runs through the grip: it starts just inside the foot at -0.055 and hangs down
    // to -0.17.
    gun.Add(Slab({-0.022f, -0.17f}, {0.016f, -0.055f}, 0.028f, Steel));
    gun.Add(Slab({-0.11f, 0.05f}, {0.17f, 0.122f}, 0.05f, Gunmetal));
    gun.Add(Slab({0.09f, 0.038f}, {0.172f, 0.088f}, 0.056f, Yellow))
        .Add(Vents({0.1f, 0.044f}, {0.011f, 0.038f}, 3, 0.024f, 0.056f));
    gun.Add(Slab({-0.09f, 0.094f}, {0.06f, 0.102f}, 0.052f, Black)).Add(Pipe(0.16f, 0.19f, 0.096f, 0.02f, Polymer));
    gun.Add(Pipe(0.18f, 0.245f, 0.096f, 0.011f, Steel)).Add(Sights(-0.1f, 0.15f, 0.12f, 0.022f));
    return Finished(gun, {0, 0.096f, 0.245f}, 0.007f);
}

WeaponShape Partisan() {
    Shape gun = Grip(Walnut).Add(Stock(-0.05f, Walnut));
    gun.Add(Plate({{-0.06f, 0.05f}, {0.21f, 0.05f}, {0.21f, 0.126f}, {-0.03f, 0.126f}, {-0.06f, 0.108f}}, 0.048f,
                  Gunmetal));
    const Outline magazine = Pen({0.095f, 0.055f}, 4)
                                 .CurveTo({0.1f, -0.06f}, {0.165f, -0.135f})
                                 .LineTo({0.22f, -0.095f})
                                 .CurveTo({0.165f, -0.035f}, {0.162f, 0.055f});
    gun.Add(Plate(magazine, 0.03f, Rust));
    gun.Add(Plate({{0.21f, 0.036f}, {0.37f, 0.056f}, {0.37f, 0.1f}, {0.21f, 0.1f}}, 0.052f, Walnut));
    gun.Add(Pipe(0.23f, 0.35f, 0.116f, 0.018f, Walnut)).Add(Pipe(0.34f, 0.45f, 0.114f, 0.01f, Gunmetal));
    gun.Add(Pipe(0.36f, 0.6f, 0.086f, 0.011f, Gunmetal)).Add(Slab({0.435f, 0.08f}, {0.455f, 0.122f}, 0.02f, Polymer));
    gun.Add(Slab({0.54f, 0.08f}, {0.558f, 0.14f}, 0.014f, Polymer)).Add(Pipe(0.57f, 0.62f, 0.086f, 0.016f, Polymer));
    // The left hand goes to the middle of the wooden handguard, which runs from 0.21 to 0.37,
    // hence 0.29.
    return HeldAt(Finished(gun.Add(Slab({0.07f, 0.098f}, {0.16f, 0.11f}, 0.052f, Steel)), {0, 0.086f, 0.62f}, 0.009f),
                  {0, 0.07f, 0.29f});
}

WeaponShape Ranger() {
    Shape gun = Grip(Tan).Add(Pipe(-0.16f, -0.04f, 0.094f, 0.016f, Polymer));
    gun.Add(Plate(
        {{-0.12f, 0.118f}, {-0.12f, 0.068f}, {-0.2f, 0.05f}, {-0.235f, -0.01f}, {-0.26f, -0.01f}, {-0.26f, 0.118f}},
        0.042f, Tan));
    gun.Add(Slab({-0.055f, 0.05f}, {0.19f, 0.124f}, 0.046f, Polymer))
        .Add(Slab({0.09f, 0.012f}, {0.17f, 0.06f}, 0.042f, Polymer));
    gun.Add(Plate({{0.098f, 0.02f}, {0.162f, 0.02f}, {0.182f, -0.095f}, {0.118f, -0.108f}}, 0.028f, Steel));
    gun.Add(Slab({0.19f, 0.056f}, {0.41f, 0.122f}, 0.052f, Tan))
        .Add(Vents({0.21f, 0.082f}, {0.026f, 0.014f}, 5, 0.039f, 0.052f));
    // Used for the foregrip's mesh and for the hand, so moving it keeps the two together.
    constexpr float HandHold = 0.26f;
    gun.Add(Foregrip(HandHold, 0.06f, Polymer)).Add(Scope(-0.02f, 0.14f, 0.162f, CoilBlue));
    gun.Add(Pipe(0.4f, 0.53f, 0.09f, 0.011f, Gunmetal)).Add(Pipe(0.51f, 0.57f, 0.09f, 0.017f, Polymer));
    return HeldAt(Finished(gun, {0, 0.09f, 0.57f}, 0.009f), {0, 0, HandHold});
}

WeaponShape Harvester() {
    Shape gun = Grip(Polymer).Add(Stock(-0.05f, DarkWood));
    gun.Add(Slab({-0.06f, 0.046f}, {0.3f, 0.126f}, 0.06f, Gunmetal));
    gun.Add(Plate({{-0.02f, 0.12f}, {0.22f, 0.12f}, {0.2f, 0.156f}, {0.02f, 0.148f}}, 0.066f, Polymer));
    gun.Add(Slab({0.095f, -0.095f}, {0.225f, 0.046f}, 0.13f, Olive))
        .Add(Slab({0.11f, -0.035f}, {0.21f, -0.018f}, 0.133f, Yellow));
    // Five rounds make the belt. Each sits 0.016 higher and 0.005 further in than the last, from
    // (0.058, 0.052) to (0.038, 0.116), so they climb from the top of the ammunition box to the
    // feed cover.
    gun.Add(Pipe(0.12f, 0.2f, 0, 0.008f, Gold).Move({0.058f, 0.052f, 0}).Repeat(5, {-0.005f, 0.016f, 0}));
    gun.Add(Pipe(0.3f, 0.54f, 0.096f, 0.026f, Polymer))
        .Add(Vents({0.32f, 0.089f}, {0.02f, 0.014f}, 6, 0.036f, 0.052f, Steel));
    gun.Add(Pipe(0.53f, 0.72f, 0.096f, 0.013f, Gunmetal))
        .Add(Turned({{0, 0.7f}, {0.014f, 0.7f}, {0.026f, 0.77f}, {0, 0.77f}}, 0.096f, Polymer));
    // One folded bipod leg, running back from the barrel; the mirror adds the other.
    gun.Add(Beam({0.012f, 0.075f, 0.6f}, {0.05f, -0.035f, 0.47f}, 0.012f).Paint(Steel).MirrorX());
    gun.Add(Tube({{0, 0.12f, 0.34f}, {0, 0.19f, 0.31f}, {0, 0.19f, 0.22f}}, 0.009f).Paint(DarkWood));
    return HeldAt(Finished(gun, {0, 0.096f, 0.77f}, 0.018f), {0, 0.096f, 0.36f});
}

WeaponShape SawnOff() {
    const Outline butt = Pen({0.04f, 0.1f}, 4)
                             .LineTo({0.04f, 0.048f})
                             .CurveTo({0.005f, 0.02f}, {-0.02f, -0.066f})
                             .LineTo({-0.088f, -0.05f})
                             .CurveTo({-0.06f, 0.07f}, {0, 0.1f});
    Shape gun = Plate(butt, 0.042f, Walnut).Add(Trigger()).Add(Slab({0.02f, 0.046f}, {0.12f, 0.112f}, 0.066f, Chrome));
    gun.Add(Plate({{0.12f, 0.04f}, {0.27f, 0.044f}, {0.3f, 0.08f}, {0.12f, 0.08f}}, 0.062f, Walnut));
    // One barrel is made on the centre line with its own bore and hammer, so that the mirror below
    // doubles all three.
    Shape barrel = Pipe(0.11f, 0.39f, 0.092f, 0.02f, Gunmetal).Add(Bore({0, 0.092f, 0.39f}, 0.015f));
    barrel.Add(Beam({0, 0.1f, 0.04f}, {0, 0.135f, 0.012f}, 0.01f).Paint(Polymer));
    // Shifting by 0.019, less than the radius of 0.02, makes the two barrels meet in the middle.
    // The muzzle point stays between them at x = 0, where Finished would have drawn a third bore.
    return {gun.Add(barrel.Move({0.019f, 0, 0}).MirrorX()).Gloss(0.2f), {0, 0.092f, 0.39f}, Vec3{0, 0.06f, 0.22f}};
}

WeaponShape PumpGun() {
    Shape gun = Plate({{0.03f, 0.104f},
                       {0.03f, 0.046f},
                       {-0.015f, -0.02f},
                       {-0.06f, 0.004f},
                       {-0.25f, -0.05f},
                       {-0.25f, 0.074f},
                       {-0.07f, 0.072f},
                       {-0.04f, 0.064f}},
                      0.042f, Wood)
                    .Add(Trigger());
    gun.Add(Slab({-0.268f, -0.054f}, {-0.248f, 0.078f}, 0.046f, Red))
        .Add(Slab({0.02f, 0.046f}, {0.19f, 0.118f}, 0.048f, Polymer));
    gun.Add(Slab({0.09f, 0.084f}, {0.16f, 0.106f}, 0.05f, Chrome));
    // The upper pipe is the barrel and sets the muzzle; the shorter one below is the magazine tube
    // that the wooden pump surrounds.
    gun.Add(Pipe(0.18f, 0.64f, 0.1f, 0.016f, Gunmetal)).Add(Pipe(0.18f, 0.55f, 0.064f, 0.014f, Polymer));
    gun.Add(Pipe(0.225f, 0.39f, 0.058f, 0.03f, Wood))
        .Add(Pipe(0.245f, 0.252f, 0.058f, 0.0305f, DarkWood).Repeat(5, {0, 0, 0.029f}));
    gun.Add(Slab({0.51f, 0.05f}, {0.53f, 0.118f}, 0.034f, Steel)).Add(Sights(0.04f, 0.615f, 0.114f));
    return HeldAt(Finished(gun, {0, 0.1f, 0.64f}, 0.012f), {0, 0.058f, 0.31f});
}

WeaponShape RiotSweeper() {
    Shape gun = Grip(Polymer).Add(Slab({-0.06f, 0.048f}, {0.2f, 0.128f}, 0.052f, Gunmetal));
    // A bent tube for a stock: both ends lie at -0.05, inside the receiver that begins at -0.06,
    // so the loop looks closed.
    gun.Add(
        Tube({{0, 0.11f, -0.05f}, {0, 0.1f, -0.25f}, {0, -0.02f, -0.25f}, {0, 0.06f, -0.05f}}, 0.012f).Paint(Polymer));
    gun.Add(Slab({0.2f, 0.086f}, {0.47f, 0.132f}, 0.05f, Polymer))
        .Add(Vents({0.22f, 0.102f}, {0.022f, 0.014f}, 7, 0.035f, 0.05f, Steel));
    gun.Add(Slab({0.21f, 0.022f}, {0.41f, 0.088f}, 0.064f, Orange))
        .Add(Vents({0.228f, 0.03f}, {0.008f, 0.05f}, 7, 0.026f, 0.064f, Rust));
    // Spare shells on the receiver. Its side is at 0.026 and the shells reach from 0.02 to 0.04,
    // so they are partly sunk in; four a side make eight.
    gun.Add(
        Rod({0.03f, 0.062f, 0.02f}, {0.03f, 0.116f, 0.02f}, 0.01f, 6).Paint(Red).Repeat(4, {0, 0, 0.025f}).MirrorX());
    gun.Add(Pipe(0.4f, 0.56f, 0.066f, 0.016f, Gunmetal)).Add(Pipe(0.46f, 0.6f, 0.106f, 0.018f, Gunmetal));
    return HeldAt(Finished(gun.Add(Sights(-0.04f, 0.45f, 0.128f, 0.02f)), {0, 0.106f, 0.6f}, 0.013f),
                  {0, 0.055f, 0.31f});
}

WeaponShape IonBlaster() {
    Shape gun = Grip(Teal);
    gun.Add(Turned({{0, -0.075f}, {0.03f, -0.06f}, {0.046f, -0.01f}, {0.046f, 0.05f}, {0.026f, 0.115f}, {0, 0.115f}},
                   0.092f, White));
    gun.Add(Pipe(0.005f, 0.03f, 0.092f, 0.048f, Teal)).Add(Pipe(0.11f, 0.22f, 0.092f, 0.011f, Steel));
    gun.Add(Plate({{-0.075f, 0.17f}, {-0.04f, 0.12f}, {0.05f, 0.13f}}, 0.014f, Teal));
    // The rings shrink toward the muzzle: the first spans 0.128 to 0.138 with radius 0.036, the
    // third 0.184 to 0.194 with radius 0.024.
    for (int i = 0; i < 3; ++i)
        gun.Add(Pipe(0.128f + 0.028f * i, 0.138f + 0.028f * i, 0.092f, 0.036f - 0.006f * i, IonGreen).Glow());
    // The muzzle is a glowing ball that reaches 0.242, so Finished is not used: its black bore
    // would sit on the glow.
    return {gun.Add(Sphere(0.017f, 8, 5).Move({0, 0.092f, 0.225f}).Paint(IonGreen).Glow()).Gloss(0.4f),
            {0, 0.092f, 0.24f}};
}

WeaponShape Sunlance() {
    Shape gun = Grip(Polymer).Add(Stock(-0.05f, White));
    gun.Add(Plate({{-0.07f, 0.048f},
                   {0.17f, 0.048f},
                   {0.21f, 0.014f},
                   {0.38f, 0.03f},
                   {0.46f, 0.085f},
                   {0.4f, 0.132f},
                   {0.06f, 0.156f},
                   {-0.07f, 0.12f}},
                  0.058f, White));
    // Slightly wider than the 0.058 body, so one slab shows as a glowing stripe on both sides.
    gun.Add(Slab({0.02f, 0.088f}, {0.38f, 0.104f}, 0.061f, LaserRed).Glow())
        .Add(Vents({0.22f, 0.038f}, {0.012f, 0.03f}, 5, 0.028f, 0.058f, Polymer));
    gun.Add(Plate({{0.02f, 0.145f}, {0.24f, 0.135f}, {0.2f, 0.182f}, {0.07f, 0.182f}}, 0.024f, Red));
    gun.Add(Pipe(0.42f, 0.6f, 0.088f, 0.014f, LaserRed).Glow())
        .Add(Pipe(0.47f, 0.485f, 0.088f, 0.028f, Polymer).Repeat(3, {0, 0, 0.04f}));
    // The glowing cone closes to a point at 0.65, which is also the muzzle point.
    return {gun.Add(Turned({{0, 0.59f}, {0.024f, 0.59f}, {0, 0.65f}}, 0.088f, Spark).Glow()).Gloss(0.4f),
            {0, 0.088f, 0.65f},
            Vec3{0, 0.06f, 0.3f}};
}

WeaponShape CoilRifle() {
    Shape gun = Grip(Polymer).Add(Stock(-0.05f, Navy));
    gun.Add(Plate({{-0.07f, 0.046f}, {0.2f, 0.046f}, {0.22f, 0.02f}, {0.33f, 0.02f}, {0.33f, 0.15f}, {-0.04f, 0.14f}},
                  0.062f, Navy));
    // This rail and the next mirror each other about the height 0.092, their inner edges 0.018
    // from it. The glowing core of radius 0.008 runs in the gap, and the muzzle lies on the same
    // line at the rails' end.
    gun.Add(Plate({{0.32f, 0.11f}, {0.8f, 0.11f}, {0.75f, 0.138f}, {0.32f, 0.146f}}, 0.036f, Chrome));
    gun.Add(Plate({{0.32f, 0.074f}, {0.8f, 0.074f}, {0.75f, 0.046f}, {0.32f, 0.038f}}, 0.036f, Chrome));
    // The coils' radius of 0.058 exceeds the rails' outermost 0.054, so they wrap round the
    // outside.
    gun.Add(Pipe(0.32f, 0.72f, 0.092f, 0.008f, CoilBlue).Glow())
        .Add(Pipe(0.37f, 0.395f, 0.092f, 0.058f, Terracotta).Repeat(3, {0, 0, 0.075f}));
    gun.Add(Vents({0.03f, 0.076f}, {0.03f, 0.036f}, 4, 0.044f, 0.062f, CoilBlue).Glow());
    return {gun.Add(Scope(0, 0.24f, 0.184f, CoilBlue)).Gloss(0.4f), {0, 0.092f, 0.8f}, Vec3{0, 0.06f, 0.28f}};
}

WeaponShape Thumper() {
    Shape gun = Grip(Polymer).Add(Stock(-0.04f, Olive)).Add(Slab({-0.05f, 0.048f}, {0.09f, 0.15f}, 0.05f, Polymer));
    // Each chamber carries its yellow round with it when it is repeated. Chambers sit 0.054 from
    // the drum's axis, which is then raised to 0.062, so the top one ends at 0.116, in line with
    // the barrel. Neighbours are also 0.054 apart, less than two radii, so the drum has no gaps.
    gun.Add(Pipe(0.09f, 0.225f, 0.054f, 0.03f, Olive)
                .Add(Pipe(0.2f, 0.23f, 0.054f, 0.024f, Yellow))
                .RepeatAround(6, Axis::Forward)
                .Move({0, 0.062f, 0}));
    constexpr float HandHold = 0.265f;
    gun.Add(Slab({0.06f, 0.144f}, {0.27f, 0.162f}, 0.03f, Polymer)).Add(Foregrip(HandHold, 0.15f, Polymer));
    gun.Add(Pipe(0.23f, 0.5f, 0.116f, 0.034f, Gunmetal)).Add(Pipe(0.46f, 0.52f, 0.116f, 0.041f, Polymer));
    return HeldAt(Finished(gun.Add(Sights(0.06f, 0.48f, 0.155f, 0.035f)), {0, 0.116f, 0.52f}, 0.03f), {0, 0, HandHold});
}

// Height of the rocket launcher's tube above the fist; the grip hangs below it.
constexpr float OverShoulder = 0.17f;

// Shared by the handle's mesh and by both launchers' results, so the left hand stays on the grip.
constexpr Vec3 LauncherForegrip{0, 0, 0.22f};

// The handles end at 0.135, just inside both bodies: the Wrecker's tube begins at 0.134 and the
// Firestorm's box at 0.13. Lowering this top would leave the tubes floating.
Shape LauncherHandles() {
    return Grip(Polymer)
        .Add(Slab({-0.03f, 0.05f}, {0.09f, 0.135f}, 0.034f, Polymer))
        .Add(Foregrip(LauncherForegrip.z, 0.135f, Polymer));
}

WeaponShape Wrecker() {
    Shape gun = LauncherHandles().Add(Pipe(-0.5f, 0.36f, OverShoulder, 0.036f, Gunmetal));
    // The step of 0.325 puts the two dark bands over the ends of the wooden sleeve, at -0.36 and
    // -0.04.
    gun.Add(Pipe(-0.36f, -0.04f, OverShoulder, 0.05f, Walnut))
        .Add(Pipe(-0.375f, -0.355f, OverShoulder, 0.053f, Polymer).Repeat(2, {0, 0, 0.325f}));
    gun.Add(Turned({{0, -0.6f}, {0.068f, -0.62f}, {0.036f, -0.49f}, {0, -0.49f}}, OverShoulder, Polymer));
    // The loaded rocket begins inside the tube, which ends at 0.36. The muzzle point is its nose
    // at 0.71 and not the tube's mouth.
    gun.Add(Turned(
        {{0, 0.35f}, {0.028f, 0.35f}, {0.03f, 0.41f}, {0.068f, 0.48f}, {0.068f, 0.53f}, {0.016f, 0.68f}, {0, 0.71f}},
        OverShoulder, Olive));
    gun.Add(Pipe(0.49f, 0.52f, OverShoulder, 0.07f, Red)).Add(Scope(0.02f, 0.17f, 0.245f, Amber));
    return {gun.Gloss(0.2f), {0, OverShoulder, 0.71f}, LauncherForegrip};
}

WeaponShape Firestorm() {
    constexpr float Middle = OverShoulder + 0.04f;
    Shape gun = LauncherHandles().Add(Slab({-0.4f, Middle - 0.08f}, {0.42f, Middle + 0.08f}, 0.16f, Red));
    // One frame for each end of the box: the repeat carries the rear one from -0.42 to 0.37.
    gun.Add(Slab({-0.42f, Middle - 0.088f}, {-0.35f, Middle + 0.088f}, 0.176f, Polymer).Repeat(2, {0, 0, 0.79f}));
    gun.Add(Vents({0.12f, Middle - 0.081f}, {0.035f, 0.162f}, 3, 0.07f, 0.16f, Yellow));
    Shape tube = Pipe(-0.5f, 0.48f, 0, 0.036f, Gunmetal).Add(Pipe(0.47f, 0.483f, 0, 0.027f, Fire).Glow());
    // Moving the tube to (0.04, 0.04) before four quarter turns makes a two by two block, and only
    // then is it raised to the box's middle. The other order would swing the tubes round the fist.
    gun.Add(tube.Move({0.04f, 0.04f, 0}).RepeatAround(4, Axis::Forward).Move({0, Middle, 0}));
    gun.Add(Tube({{0, Middle + 0.07f, -0.16f},
                  {0, Middle + 0.125f, -0.13f},
                  {0, Middle + 0.125f, 0},
                  {0, Middle + 0.07f, 0.03f}},
                 0.011f)
                .Paint(Polymer));
    // One muzzle point serves all four tubes: on the centre line, 0.117 in front of their glowing
    // mouths at 0.483.
    return {gun.Gloss(0.2f), {0, Middle, 0.6f}, LauncherForegrip};
}

WeaponShape Cyclone() {
    // The body is built round the hub's height, so it stays in line with the barrels when the hub
    // is moved.
    const float axis = BarrelClusterHub.y;
    Shape gun = Rod({0, -0.06f, -0.005f}, {0, 0.07f, 0.005f}, 0.02f).Paint(Rubber);
    gun.Add(Tube({{0, 0.07f, 0}, {0, 0.07f, 0.07f}, {0, 0, 0.12f}}, 0.012f).Paint(Steel))
        .Add(Slab({-0.03f, -0.09f}, {0.08f, -0.055f}, 0.04f, Polymer));
    // The housing ends at 0.34. The barrels are not part of this shape: BarrelCluster makes them
    // separately, and the muzzle point at 0.86 allows for them.
    gun.Add(Turned({{0, 0.05f}, {0.06f, 0.05f}, {0.08f, 0.08f}, {0.08f, 0.3f}, {0.066f, 0.34f}, {0, 0.34f}}, axis,
                   Gunmetal));
    gun.Add(Pipe(0.2f, 0.25f, axis, 0.083f, Amber));
    gun.Add(Tube({{-0.07f, axis, 0.3f}, {-0.075f, 0.1f, 0.3f}, {0.075f, 0.1f, 0.3f}, {0.07f, axis, 0.3f}}, 0.013f)
                .Paint(Rubber));
    gun.Add(Rod({-0.075f, axis - 0.14f, 0.18f}, {0.075f, axis - 0.14f, 0.18f}, 0.095f, 12).Paint(Olive));
    gun.Add(Rod({-0.08f, axis - 0.14f, 0.18f}, {0.08f, axis - 0.14f, 0.18f}, 0.035f).Paint(Gold));
    // The left hand takes the carrying handle.
    return {gun.Gloss(0.25f), {0, axis, 0.86f}, Vec3{-0.03f, 0.1f, 0.3f}};
}

/// Never held: it stands for the power in the shop and on the HUD.
WeaponShape HeatVision() {
    Shape head = Ellipsoid({0.085f, 0.115f, 0.1f}, 14, 10).Paint(Slate);
    head.Add(Ellipsoid({0.066f, 0.06f, 0.06f}).Move({0, -0.058f, 0.04f}).Paint(Rose));
    head.Add(Ellipsoid({0.02f, 0.125f, 0.112f}).Move({0, 0.004f, -0.012f}).Paint(Amber));
    head.Add(Ellipsoid({0.088f, 0.026f, 0.085f}).Move({0, 0.01f, 0.03f}).Paint(Fire).Glow());
    // The beams start level, and from the side one eye hides the other. So the beam at x = -0.035
    // rises by 0.035 and the other falls by as much, which keeps both in view.
    for (const float side : {-1.f, 1.f}) {
        const Vec3 eye{side * 0.035f, 0.01f, 0.1f};
        head.Add(Rod(eye, eye + Vec3{0, -side * 0.035f, 0.27f}, 0.007f, 0.018f, 6).Paint(LaserRed).Glow());
        head.Add(Sphere(0.02f, 8, 5).Move(eye).Paint(Lamplight).Glow());
    }
    // There is no barrel, so the muzzle point is left at its default and no bore is drawn.
    return {head, {}};
}

}

// The six barrels lie round the z axis and start at z = 0, so the cluster can spin in place about
// its own origin. Each bore is added before the repeat and so comes with its barrel. The two
// clamps, at 0.24 and 0.48, have a radius of 0.062 and enclose barrels that reach 0.054.
Shape BarrelCluster() {
    Shape barrels =
        Pipe(0, 0.55f, 0.04f, 0.014f, Steel).Add(Bore({0, 0.04f, 0.55f}, 0.009f)).RepeatAround(6, Axis::Forward);
    return barrels.Add(Pipe(0.24f, 0.27f, 0, 0.062f, Polymer).Repeat(2, {0, 0, 0.24f})).Gloss(0.3f);
}

// Every row of the gun table has its case here, and a new gun needs one too. Melee names share the
// enum, so the default stops with an error when one of them, or a forgotten gun, is asked for.
WeaponShape GunShape(WeaponNameList name) {
    switch (name) {
        case WeaponNameList::Glock: return Sidearm();
        case WeaponNameList::Magnum: return SixShooter();
        case WeaponNameList::DesertEagle: return HandCannon();
        case WeaponNameList::Uzi: return Hornet();
        case WeaponNameList::Ak74: return Partisan();
        case WeaponNameList::M4A1: return Ranger();
        case WeaponNameList::PKM: return Harvester();
        case WeaponNameList::ShortShotgun: return SawnOff();
        case WeaponNameList::Shotgun: return PumpGun();
        case WeaponNameList::SPAS: return RiotSweeper();
        case WeaponNameList::Blaster: return IonBlaster();
        case WeaponNameList::Lasergun: return Sunlance();
        case WeaponNameList::Railgun: return CoilRifle();
        case WeaponNameList::Launcher: return Thumper();
        case WeaponNameList::RPG: return Wrecker();
        case WeaponNameList::FLASH: return Firestorm();
        case WeaponNameList::Minigun: return Cyclone();
        case WeaponNameList::Ability: return HeatVision();
        default: Fail("That weapon has no model");
    }
}

}
