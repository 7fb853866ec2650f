/*
 * Models the helicopter from lofts, rods and boxes and packs the results into one set of meshes.
 * The body is modelled in the helicopter's axes, while the door, the rotors, the minigun and the
 * rocket pod are modelled round their own origins and have to be moved to the places in Osprey.
 * Build makes each part once, then joins copies of them into the whole helicopter and the wreck.
 * Get keeps the finished set for the rest of the program.
 */
#include "content/vehicles/helicopters/HelicopterMeshes.h"

#include "content/modelling/Palette.h"
#include "content/modelling/Solids.h"

namespace Content {
namespace {

using namespace Osprey;

constexpr Color Paint = Palette::Orange;
constexpr Color Belly = Palette::Charcoal;
constexpr Color Trim = Palette::Charcoal;
/// The door's height and length.
constexpr Vec2 DoorSize{1.15f, 1.35f};

/// Cross-sections stood across z: (z, half width, bottom, top).
Shape Hull(std::initializer_list<Vec4> sections, float squareness) {
    // A section's x is its place along z, y its half width, z its bottom and w its top. So {1.2,
    // 1.02, 0.7, 2.6} is 1.9 high and becomes an oval of half sizes 1.02 and 0.95, centred at y =
    // 1.65. The lists run from front to back.
    std::vector<Section> loft;
    for (const Vec4& s : sections) {
        const float height = s.w - s.z;
        loft.push_back(Upright(Outlines::Oval({s.y, height / 2}, squareness, 16), {0, (s.z + s.w) / 2, s.x}));
    }
    return Loft(loft).Smooth(40);
}

/// Orange above the belt line, white below it.
Shape TwoTone(Shape shape, float beltLine) {
    // A point exactly on the line takes Belly, which is charcoal. A line under the whole shape
    // leaves it all orange, as with the 0 given for the engine's hump, whose lowest point is at
    // 2.4.
    return shape.PaintPoints([beltLine](Vec3 point) { return point.y > beltLine ? Paint : Belly; });
}

Shape Fuselage() {
    Shape body = TwoTone(Hull({{3.3f, 0.2f, 1.15f, 1.45f},
                               {3.05f, 0.68f, 0.82f, 2.0f},
                               {2.45f, 0.96f, 0.7f, 2.42f},
                               {1.2f, 1.02f, 0.7f, 2.6f},
                               {-0.6f, 1.0f, 0.72f, 2.6f},
                               {-1.45f, 0.78f, 1.0f, 2.5f},
                               {-2.25f, 0.4f, 1.6f, 2.3f}},
                              0.62f),
                         1.15f);
    // The windscreen's bubble, and a window on the right where the door has its own.
    body.Add(Ellipsoid({0.9f, 0.62f, 1.05f}, 16, 10).Move({0, 1.86f, 2.3f}).Paint(Palette::DarkGlass).Gloss(0.85f));
    body.Add(Box({0.06f, 0.55f, 1.1f}, 0.04f).Move({1.0f, 1.95f, 0.35f}).Paint(Palette::DarkGlass).Gloss(0.85f));
    // The engine's hump and its exhausts.
    body.Add(TwoTone(Hull({{0.7f, 0.2f, 2.5f, 2.62f},
                           {0.3f, 0.55f, 2.45f, 2.95f},
                           {-1.5f, 0.5f, 2.4f, 2.9f},
                           {-2.0f, 0.25f, 2.4f, 2.7f}},
                          0.7f),
                     0));
    for (const float side : {-1.f, 1.f}) {
        body.Add(Rod({0.42f * side, 2.7f, -1.4f}, {0.5f * side, 2.72f, -1.95f}, 0.12f, 0.1f, 8).Paint(Palette::Iron));
    }
    // The mast joins the hump to the rotor: 3.05 - 2.85 = 0.2 tall, so its top follows MainHub
    // when that is changed.
    body.Add(Cylinder(0.13f, MainHub.y - 2.85f, 10).Move({MainHub.x, 2.85f, MainHub.z}).Paint(Palette::Steel));
    return body;
}

Shape Tail() {
    // The boom starts at z = -2.1, inside the fuselage that ends at -2.25, so no gap shows at the
    // joint.
    Shape tail = Rod({0, 1.95f, -2.1f}, {0, 2.42f, -6.45f}, 0.36f, 0.15f, 10).Smooth(50).Paint(Paint);
    // A swept fin above, a small one below, and the stabiliser across.
    tail.Add(ExtrudeSide({{-6.1f, 2.3f}, {-6.95f, 2.3f}, {-7.2f, 3.55f}, {-6.8f, 3.6f}}, 0.1f, 0.02f).Paint(Paint));
    tail.Add(ExtrudeSide({{-6.3f, 2.3f}, {-6.85f, 2.3f}, {-7.0f, 1.75f}, {-6.75f, 1.75f}}, 0.08f).Paint(Trim));
    // 2.1 wide, which puts the end plates, at 1.05 to either side, on its tips.
    tail.Add(Box({2.1f, 0.06f, 0.5f}, 0.02f).Move({0, 2.3f, -5.55f}).Paint(Paint));
    for (const float side : {-1.f, 1.f})
        tail.Add(Box({0.06f, 0.36f, 0.42f}).Move({1.05f * side, 2.38f, -5.55f}).Paint(Trim));
    // The tail rotor's gearbox.
    tail.Add(Cylinder(0.12f, 0.22f, 8).Turn(Vec3{0, 0, -90}).Move({0.06f, TailHub.y, TailHub.z}).Paint(Palette::Iron));
    return tail;
}

Shape Skids() {
    Shape skids;
    for (const float side : {-1.f, 1.f}) {
        const float x = 1.12f * side;
        skids.Add(Tube({{x, 0.08f, -1.75f}, {x, 0.08f, 1.55f}, {x, 0.22f, 2.05f}, {x, 0.42f, 2.2f}}, 0.07f, 8));
        // Two struts a side lean inwards, from the runner at x = 1.12 to 0.72, and end at y =
        // 0.78, above the belly's lowest point of 0.7.
        for (const float z : {-1.0f, 1.05f}) skids.Add(Rod({x, 0.08f, z}, {0.72f * side, 0.78f, z}, 0.055f, 8));
    }
    return skids.Paint(Trim).Gloss(0.3f);
}

/// The short wings that carry the rocket pods, and the minigun's chin mount.
Shape Mounts() {
    // Height and depth follow RocketPods, but the width is a number of its own: 2.9 reaches the
    // pods at x = -1.45 and 1.45, and has to change with them.
    Shape mounts = Box({2.9f, 0.08f, 0.55f}, 0.02f).Move({0, RocketPods[0].y + 0.18f, RocketPods[0].z - 0.45f});
    mounts.Add(BoxBetween({-0.16f, MinigunMount.y + 0.08f, MinigunMount.z - 0.35f},
                          {0.16f, 0.86f, MinigunMount.z + 0.12f}, 0.03f));
    return mounts.Paint(Trim);
}

/// Red under the tail boom, green on the right, white on the tail: the lights that every aircraft shows.
Shape NavigationLights() {
    // Red sits on the left wing tip and green on the right, both just beyond the wing's ends at
    // 1.45; white goes on top of the fin.
    Shape lights = Sphere(0.07f, 8, 5).Move({-1.48f, RocketPods[0].y + 0.18f, 0.3f}).Paint(Palette::Red).Glow();
    lights.Add(Sphere(0.07f, 8, 5).Move({1.48f, RocketPods[0].y + 0.18f, 0.3f}).Paint(Palette::Green).Glow());
    lights.Add(Sphere(0.06f, 8, 5).Move({0, 3.6f, -6.8f}).Paint(Palette::White).Glow());
    return lights;
}

Shape Door() {
    // The origin is the rear lower corner and the panel reaches up and forward from it, so placing
    // it at DoorHinge shuts it.
    Shape door = BoxBetween({-0.03f, 0, 0}, {0.03f, DoorSize.x, DoorSize.y}, 0.02f);
    // The belt line is counted from the door's own origin: 1.15 - 0.98 = 0.17, which meets the
    // fuselage's line at 1.15 once the door is in place.
    door = TwoTone(std::move(door), 1.15f - DoorHinge.y);
    door.Add(BoxBetween({-0.05f, 0.5f, 0.15f}, {0.01f, 1.0f, DoorSize.y - 0.15f}, 0.03f)
                 .Paint(Palette::DarkGlass)
                 .Gloss(0.85f));
    door.Add(Box({0.05f, 0.05f, 0.22f}).Move({-0.06f, 0.4f, DoorSize.y - 0.3f}).Paint(Palette::Chrome));
    return door;
}

Shape MainRotor() {
    // One blade along z, from 0.2 to 5.5. Its root lies within the hub's radius of 0.32, so the
    // two join without a gap.
    Shape rotor = Box({0.34f, 0.05f, RotorRadius}, 0.01f).Move({0, 0.02f, RotorRadius / 2 + 0.2f});
    rotor.Add(Box({0.36f, 0.055f, 0.25f}).Move({0, 0.02f, RotorRadius + 0.05f}).Paint(Palette::Yellow));
    rotor.RepeatAround(4).Paint(Trim);
    // The hub and its cap come after the repeat, so they stay single.
    rotor.Add(Cylinder(0.32f, 0.22f, 12, 0.04f).Move({0, -0.08f, 0}).Paint(Palette::Steel).Gloss(0.4f));
    rotor.Add(Dome(0.18f, 10, 3).Move({0, 0.14f, 0}).Paint(Paint));
    return rotor;
}

Shape TailRotor() {
    Shape rotor = Box({0.03f, 0.8f, 0.14f}).Move({0, 0.42f, 0}).Paint(Trim);
    rotor.Add(Box({0.032f, 0.12f, 0.15f}).Move({0, 0.76f, 0}).Paint(Palette::Yellow));
    // The blades go round x, the axle of the tail rotor, and the hub is added afterwards so that
    // it is not repeated.
    rotor.RepeatAround(3, {1, 0, 0});
    rotor.Add(Cylinder(0.08f, 0.14f, 8).Turn(Vec3{0, 0, -90}).Move({-0.07f, 0, 0}).Paint(Palette::Steel));
    return rotor;
}

Shape Minigun() {
    Shape gun = Cylinder(0.11f, 0.4f, 10).Turn(Vec3{-90, 0, 0}).Move({0, 0, -0.35f}).Paint(Palette::Iron);
    // One barrel 0.045 off the axis, copied round z into a bundle of six.
    gun.Add(Rod({0.045f, 0, 0.05f}, {0.045f, 0, 0.75f}, 0.022f, 6).RepeatAround(6, {0, 0, 1}).Paint(Palette::Steel));
    gun.Add(Cylinder(0.085f, 0.05f, 10).Turn(Vec3{-90, 0, 0}).Move({0, 0, 0.6f}).Paint(Palette::Iron));
    gun.Add(Box({0.1f, 0.22f, 0.12f}).Move({0, 0.12f, -0.3f}).Paint(Trim));
    // The barrels end at z = 0.75 until here, so this brings their mouths to the origin. The gun's
    // Muzzle relies on it and has no offset.
    return gun.Move({0, 0, -0.75f});
}

Shape RocketPod() {
    constexpr float Radius = 0.2f, Depth = 1.25f;
    // The pod lies behind the origin, from z = -1.25 to 0, so its front face is what lands on a
    // point of RocketPods.
    Shape pod = Cylinder(Radius, Depth, 12, 0.03f).Turn(Vec3{-90, 0, 0}).Move({0, 0, -Depth}).Paint(Palette::Olive);
    pod.Add(Cone(Radius, 0.08f, 0.3f, 12).Turn(Vec3{90, 0, 0}).Move({0, 0, -Depth}).Paint(Palette::Olive));
    // The tubes' mouths, in a ring round one in the middle.
    Shape mouths = Cylinder(0.04f, 0.02f, 8).Turn(Vec3{-90, 0, 0}).Move({0, 0.12f, 0});
    // The middle mouth is added after the ring is made; it lies on the axis, where a repeat would
    // only stack copies.
    mouths.RepeatAround(6, {0, 0, 1}).Add(Cylinder(0.04f, 0.02f, 8).Turn(Vec3{-90, 0, 0}));
    pod.Add(mouths.Paint(Palette::Black));
    pod.Add(Box({0.05f, 0.16f, 0.3f}).Move({0, Radius + 0.05f, -0.6f}).Paint(Trim));
    return pod;
}

/// Burnt: the paint gone to soot and rust, the tail bent down, two stumps of blades left.
Shape Burnt(Shape whole) {
    whole.Gloss(0).Glow(0);
    whole.Deform([](Vec3 point) {
        // Sines of the position shift a point by at most 0.04 along each axis. Points at the same
        // place get the same shift, so faces that meet there stay together.
        const Vec3 buckle{std::sin(point.z * 3 + point.y * 2), std::sin(point.z * 2.5f), std::sin(point.x * 4)};
        // Nothing droops ahead of z = -2. Behind it the drop grows by 0.08 for each metre: at z =
        // -7 it is (7 - 2) * 0.08 = 0.4.
        const float droop = std::max(-point.z - 2, 0.f) * 0.08f;
        return point + buckle * 0.04f + Vec3{0, -droop, 0};
    });
    // Runs after the bending, so the patches of rust are laid out by the bent points.
    whole.PaintPoints([](Vec3 point) {
        const float rust = std::sin(point.z * 3 + point.x * 2) * std::sin(point.y * 5);
        return Lerp(Palette::Black.Shaded(1.5f), Palette::Rust.Shaded(0.75f), rust);
    });
    return whole;
}

HelicopterMeshes Build() {
    Shape body = Fuselage();
    body.Add(Tail()).Add(Skids()).Add(Mounts()).Add(NavigationLights());
    const Shape door = Door(), main = MainRotor(), tail = TailRotor(), minigun = Minigun(), pod = RocketPod();

    Shape whole = body;
    // Shape(...) copies a part before it is moved, so the originals stay round their own origins
    // for the separate meshes below.
    whole.Add(Shape(door).Move(DoorHinge)).Add(Shape(main).Move(MainHub)).Add(Shape(tail).Move(TailHub));
    whole.Add(Shape(minigun).Move(MinigunMount));
    for (const Vec3& place : RocketPods) whole.Add(Shape(pod).Move(place));

    Shape wreck = body;
    wreck.Add(Shape(door).Move(DoorHinge));
    // The stumps reach from 0.2 to 1.8 out from the hub. The guns, the pods and the tail rotor are
    // left off the wreck.
    wreck.Add(Box({0.3f, 0.06f, 1.6f}).Move({0, 0, 1}).RepeatAround(2).Move(MainHub));
    return {.Body = body.Build(),
            .Door = door.Build(),
            .MainRotor = main.Build(),
            .TailRotor = tail.Build(),
            .Minigun = minigun.Build(),
            .RocketPod = pod.Build(),
            .Wreck = Burnt(std::move(wreck)).Build(),
            .Whole = whole.Build()};
}

}

const HelicopterMeshes& HelicopterMeshes::Get() {
    // Built on the first call, and only once even if several threads arrive together; the
    // reference stays good until the program's statics are destroyed.
    static const HelicopterMeshes meshes = Build();
    return meshes;
}

}
