/*
 * Models the tank's parts, its wreck and the tread picture in code, and keeps the finished set for
 * the life of the program. Rigid parts are painted solids joined into one Shape and then built.
 * The tracks go another way: BeltLoop traces the belt's middle line, TrackMesh sweeps a band along
 * it, and Weigh ties the band's points to bones so that it can follow the wheels. Bone 0 is the
 * belt's own object and bone i + 1 belongs to wheel i, with WheelZ running from rear to front; the
 * weights, the bind poses and TrackBoneRest all depend on that order.
 */
#include "content/vehicles/tanks/TankMeshes.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/modelling/Canvas.h"
#include "content/modelling/Outline.h"
#include "content/modelling/Palette.h"
#include "content/modelling/Solids.h"
#include "engine/render/Material.h"

namespace Content::TankMeshes {
namespace {

constexpr Color Drab = Palette::Olive;
constexpr Color DrabDark = Palette::Olive.Shaded(0.72f);
constexpr Color Steel = Palette::Iron;
constexpr Color Soot{0.2f, 0.19f, 0.18f};
constexpr float RoadWheelRadius = 0.31f;
constexpr float LoopStep = 0.2f;  ///< Metres between the belt's sections on its straight runs.

/// A sandy stripe and blotch pattern over the drab, in the tank's space.
Color Camouflage(Vec3 p) {
    // The sum of two sines lies between -2 and 2, and only places above 0.9 turn sandy. At the
    // origin it is 0 + sin(1.7) = 0.99, so that point is sand. The unequal factors keep the
    // stripes from repeating in an obvious grid.
    const float wave = std::sin(p.z * 1.3f + p.x * 0.9f) + std::sin(p.z * 0.55f - p.y * 2.1f + 1.7f);
    return wave > 0.9f ? Lerp(Drab, Palette::Sand, 0.45f) : Drab;
}

Shape HullShape() {
    // Between the tracks, down to the belly.
    Shape lower = ExtrudeSide({{-3.05f, 0.48f}, {2.45f, 0.48f}, {3.15f, 0.96f}, {-3.15f, 0.96f}}, 2.0f, 0.03f);
    // Over the tracks: the deck, the sloped front plate and the fenders.
    Shape upper = ExtrudeSide(
        {{-3.2f, 0.95f}, {3.3f, 0.95f}, {3.05f, 1.22f}, {1.05f, 1.55f}, {-3.05f, 1.55f}, {-3.2f, 1.4f}}, Width, 0.04f);
    Shape hull = std::move(lower);
    // PaintPoints recolours what the shape holds so far, so it has to run before the fittings with
    // their own paints are added. The two solids overlap between heights 0.95 and 0.96, which
    // leaves no slit between them.
    hull.Add(upper).PaintPoints(Camouflage);
    // The driver's hatch and vision blocks on the front plate.
    hull.Add(Cylinder(0.28f, 0.08f, 12, 0.02f).Move({-0.7f, 1.6f, 1.45f}).Paint(DrabDark));
    hull.Add(
        Box({0.5f, 0.06f, 0.04f}).Move({-0.7f, 1.5f, 1.85f}).Turn(Vec3{-25, 0, 0}).Paint(Palette::Glass).Gloss(0.8f));
    // Engine deck grilles and exhausts at the back.
    for (const float x : {-0.8f, 0.8f}) {
        hull.Add(Box({0.9f, 0.04f, 1.1f}).Move({x, 1.57f, -2.3f}).Paint(Palette::Charcoal));
        // The pipes begin at the hull's rear face, z = -3.2, and stick out 0.22 m behind it.
        hull.Add(Rod({x * 1.1f, 1.3f, -3.2f}, {x * 1.1f, 1.32f, -3.42f}, 0.09f).Paint(Soot));
    }
    // Tow hooks, head lamps and a tool box on the fender.
    for (const float x : {-1.1f, 1.1f}) {
        hull.Add(Torus(0.09f, 0.03f, 10, 5).Turn(Vec3{0, 90, 0}).Move({x, 0.85f, 3.2f}).Paint(Palette::Charcoal));
        hull.Add(Cylinder(0.1f, 0.12f, 10)
                     .Turn(Vec3{90, 0, 0})
                     .Move({x * 1.2f, 1.32f, 3.02f})
                     .Paint(Palette::Lamplight)
                     .Glow(0.6f));
    }
    hull.Add(Box({0.45f, 0.3f, 1.4f}, 0.02f).Move({1.35f, 1.12f, -1.4f}).Paint(DrabDark));
    // A yellow bumper plate with the number, so that it reads from behind.
    hull.Add(Box({0.7f, 0.22f, 0.04f}).Move({-0.9f, 1.2f, -3.22f}).Paint(Palette::Yellow));
    // Comes last so that the shading covers the fittings too.
    return hull.ShadeBase(0.9f, 0.25f);
}

Shape TurretShape() {
    const Outline plan{{-1.0f, -1.25f}, {1.0f, -1.25f}, {1.2f, 0.15f}, {0.75f, 1.15f}, {-0.75f, 1.15f}, {-1.2f, 0.15f}};
    // The turret is modelled about its ring, so the ring's place is added back before asking for
    // the colour. The pattern then runs on from the hull without a break while the turret faces
    // forward.
    Shape turret = ExtrudeUp(plan, 0.68f, 0.04f).Taper({0.82f, 0.82f}).PaintPoints([](Vec3 p) {
        return Camouflage(p + TurretRing);
    });
    // The commander's cupola with its hatch, and the loader's hatch.
    turret.Add(Cylinder(0.3f, 0.22f, 14, 0.02f).Move({-0.45f, 0.68f, -0.35f}).Paint(DrabDark));
    // Squashed to 0.35 of its height, about 9 cm, and set at 0.9, the top of the cupola: 0.68 +
    // 0.22.
    turret.Add(Dome(0.27f, 14, 3).Scale(Vec3{1, 0.35f, 1}).Move({-0.45f, 0.9f, -0.35f}).Paint(Drab));
    turret.Add(Cylinder(0.24f, 0.05f, 12).Move({0.45f, 0.68f, -0.5f}).Paint(DrabDark));
    // The mantlet round the barrel's root.
    turret.Add(Box({0.8f, 0.5f, 0.32f}, 0.05f).Move(Trunnion - Vec3{0, 0, 0.05f}).Paint(DrabDark));
    // The bustle, an aerial and a smoke-launcher rack either side.
    turret.Add(Box({1.6f, 0.4f, 0.5f}, 0.03f).Move({0, 0.32f, -1.45f}).Paint(Palette::Charcoal.Shaded(1.3f)));
    turret.Add(Beam({-0.75f, 0.6f, -1.3f}, {-0.85f, 2.4f, -1.55f}, 0.02f).Paint(Palette::Charcoal));
    for (const float side : {-1.f, 1.f}) {
        for (int i = 0; i < 3; ++i) {
            // The tubes step back along the turret's side, which widens towards the rear: from x =
            // 1, z = 0.55 for the first to x = 1.04, z = 0.23 for the third, mirrored on the left.
            const Vec3 at{side * (1.0f + 0.02f * i), 0.42f, 0.55f - 0.16f * i};
            turret.Add(Rod(at, at + Vec3{side * 0.12f, 0.1f, 0.12f}, 0.05f, 8).Paint(Palette::Charcoal));
        }
    }
    return turret.ShadeBase(0.5f, 0.2f);
}

Shape BarrelShape() {
    // The origin is the trunnion, so pitching the part swings it about the right point. It starts
    // 0.1 m behind that, inside the mantlet, so no gap opens at the root.
    Shape barrel = Rod({0, 0, -0.1f}, {0, 0, BarrelLength}, 0.13f, 0.1f, 12).Paint(Drab);
    // The fume extractor halfway and the muzzle brake at the end.
    barrel.Add(Rod({0, 0, 1.7f}, {0, 0, 2.2f}, 0.16f, 0.16f, 12).Paint(DrabDark));
    barrel.Add(Box({0.34f, 0.2f, 0.36f}, 0.03f).Move({0, 0, BarrelLength - 0.05f}).Paint(Palette::Charcoal));
    return barrel.Smooth(40);
}

Shape WheelShape(float radius, bool toothed) {
    const auto disc = [](float r, float width, int sides, float bevel) {
        return Cylinder(r, width, sides, bevel).Turn(Vec3{0, 0, 90});
    };
    Shape wheel = disc(radius, 0.5f, 14, 0.02f).Paint(Palette::Rubber);
    wheel.Add(disc(radius * 0.82f, 0.54f, 14, 0).Paint(DrabDark));
    // Five holes round the hub, so that the turn shows.
    for (int i = 0; i < 5; ++i) {
        // Steps of 360 / 5 = 72 degrees. On a road wheel of radius 0.31 the second hole is at y =
        // 0.147, z = 0.048. The holes are dark discs laid on, nothing is cut.
        const float angle = i * 72 * DegToRad;
        const Vec3 at{0, std::sin(angle) * radius * 0.5f, std::cos(angle) * radius * 0.5f};
        wheel.Add(disc(radius * 0.12f, 0.56f, 6, 0).Move(at).Paint(Palette::Charcoal));
    }
    wheel.Add(disc(radius * 0.22f, 0.6f, 8, 0).Paint(Steel));
    if (toothed) {
        // A tooth reaches from 0.025 below the rim to 0.065 above it, so it is rooted in the disc.
        // Twelve copies stand 30 degrees apart.
        Shape tooth = Box({0.44f, 0.09f, 0.1f}).Move({0, radius + 0.02f, 0}).Paint(Steel);
        wheel.Add(tooth.RepeatAround(12, Axis::Right));
    }
    return wheel;
}

/// Dark links with a raised cleat on each, and the guide horns down the middle. One tile is `TreadTile` long.
MaterialPtr TreadMaterial() {
    constexpr int Links = 40;
    constexpr Vec2 Tile{512, 64};
    Canvas tread(glm::ivec2(Tile), Tile);
    tread.Tiling().Fill(Palette::Charcoal.Shaded(0.8f));
    // 512 / 40 = 12.8 pixels. A link fills 11 of them and the dark ground shows through the rest.
    // A whole number of links, each centred in its share, puts the tile's seam in a gap.
    const float link = Tile.x / Links;
    for (int i = 0; i < Links; ++i) {
        const float x = (i + 0.5f) * link;
        tread.Fill(Figures::Box({x, Tile.y / 2}, {link * 0.86f, Tile.y * 0.94f}, 1.5f), Steel.Shaded(0.85f));
        tread.Fill(Figures::Box({x - link * 0.18f, Tile.y / 2}, {link * 0.28f, Tile.y * 0.9f}, 1), Steel.Shaded(1.35f));
        // Runs along the middle of the picture's height, which TrackMesh maps to the middle of the
        // belt's width.
        tread.Fill(Figures::Box({x + link * 0.2f, Tile.y / 2}, {link * 0.3f, Tile.y * 0.16f}, 1), Steel.Shaded(1.6f));
    }
    tread.Mottle(20, 0.08f);
    return Share(Material{.Name = "Tread", .Gloss = 0.12f, .Picture = tread.Build()});
}

struct Section {
    Vec2 At;          ///< (z, y) of the belt's middle.
    Vec2 Out;         ///< Away from the wheels.
    float Along = 0;  ///< Metres from the start.
};

/// The point where a belt leaving `from` first touches a circle it wraps from below, going forward.
Vec2 TangentFrom(Vec2 from, Vec2 centre, float radius, float sign) {
    // The centre, the touching point and `from` make a right triangle, so the angle at the centre
    // is acos(radius / distance): 60 degrees at twice the radius. `sign` picks one of the two
    // tangents. `from` must lie outside the circle, or acos gets a value above 1 and yields NaN.
    const Vec2 away = from - centre;
    const float spread = std::acos(radius / glm::length(away));
    const float angle = std::atan2(away.y, away.x) + sign * spread;
    return centre + radius * Vec2{std::cos(angle), std::sin(angle)};
}

/// The belt's middle line, counter-clockwise as seen from the right: forward along the ground, round the idler, back
/// over the wheels and round the sprocket.
std::vector<Section> BeltLoop() {
    // The middle line runs half a thickness outside the gears, so the belt's inner face just
    // touches them. On the ground the same half thickness puts the outer face at y = 0.
    const float middle = TreadThickness / 2, around = GearRadius + middle;
    const Vec2 front{FrontGear.z, FrontGear.y}, rear{RearGear.z, RearGear.y};
    const Vec2 bottomRear{WheelZ.front(), middle}, bottomFront{WheelZ.back(), middle};
    std::vector<Vec2> points;
    // Leaves out its end point, because the next piece starts there. A doubled point would give a
    // section of no length, whose direction cannot be normalised. The count is rounded down, so
    // 1.1 m gives 5 steps of 0.22 m, and a short run still gets one.
    const auto line = [&](Vec2 from, Vec2 to) {
        const int steps = std::max(1, static_cast<int>(glm::length(to - from) / LoopStep));
        for (int i = 0; i < steps; ++i) points.push_back(glm::mix(from, to, static_cast<float>(i) / steps));
    };
    const auto arc = [&](Vec2 centre, float fromAngle, float toAngle) {
        constexpr int Steps = 10;
        for (int i = 0; i < Steps; ++i) {
            const float angle = glm::mix(fromAngle, toAngle, static_cast<float>(i) / Steps);
            points.push_back(centre + around * Vec2{std::cos(angle), std::sin(angle)});
        }
    };
    const auto angleOf = [](Vec2 centre, Vec2 point) { return std::atan2(point.y - centre.y, point.x - centre.x); };
    const Vec2 onFront = TangentFrom(bottomFront, front, around, 1);
    const Vec2 onRear = TangentFrom(bottomRear, rear, around, -1);
    line(bottomRear, bottomFront);
    line(bottomFront, onFront);
    arc(front, angleOf(front, onFront), Pi / 2);
    line(front + Vec2{0, around}, rear + Vec2{0, around});
    float rearFrom = Pi / 2, rearTo = angleOf(rear, onRear);
    // atan2 returns at most Pi, so a touching point below the rear gear comes out negative, say
    // -105 degrees. Adding a full turn makes it 255, and the arc goes from 90 round the back.
    // Without it the belt would double back through the front of the gear.
    if (rearTo < rearFrom) rearTo += 2 * Pi;
    arc(rear, rearFrom, rearTo);
    line(onRear, bottomRear);
    // Repeats the first point to close the belt. It stays a section of its own because its
    // distance along is the full length, not 0, and the picture needs that.
    points.push_back(bottomRear);

    std::vector<Section> loop;
    float along = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) along += glm::length(points[i] - points[i - 1]);
        // The direction to the next point, except at the last one, which has none and looks back
        // to the one before.
        const Vec2 ahead =
            points[std::min(i + 1, points.size() - 1)] - points[i > 0 && i + 1 == points.size() ? i - 1 : i];
        const Vec2 tangent = glm::normalize(ahead);
        // A quarter turn clockwise from the direction of travel: forward along the ground, (1, 0),
        // gives (0, -1), down and away from the wheels.
        loop.push_back({points[i], {tangent.y, -tangent.x}, along});
    }
    return loop;
}

/// Which bones carry a point of the belt: the run on the ground follows the wheels above it and the rises hand over
/// to the belt's own object, which keeps the upper run and the gears' wraps still.
void Weigh(Shape::Point& point, Vec2 at) {
    // 0 on the ground and 1 from the height of the front gear's axle upwards.
    const float rise = Clamp(at.y / FrontGear.y, 0.f, 1.f);
    const int last = static_cast<int>(WheelZ.size()) - 1;
    // Ahead of the first wheel or behind the last, the nearest wheel's bone fades into bone 0 as
    // the belt climbs. The wraps round the gears thus stay still while the foot of the rise moves
    // with its wheel.
    if (at.x <= WheelZ.front() || at.x >= WheelZ.back()) {
        point.Bones = {at.x <= WheelZ.front() ? 1 : last + 1, 0};
        point.SecondBoneWeight = rise;
        return;
    }
    // Between the outer wheels, anything above half the axle's height is the upper run, which no
    // wheel may pull along.
    if (rise > 0.5f) {
        point.Bones = {0, 0};
        point.SecondBoneWeight = 0;
        return;
    }
    // Stops at the last pair at most, so that `segment + 1` is always a valid wheel.
    int segment = 0;
    while (segment < last - 1 && at.x > WheelZ[segment + 1]) ++segment;
    point.Bones = {segment + 1, segment + 2};
    // A point a quarter of the way from wheel 2 to wheel 3 gets bones 3 and 4, with 0.25 on the
    // second, so the belt bends evenly between the wheels.
    point.SecondBoneWeight = (at.x - WheelZ[segment]) / (WheelZ[segment + 1] - WheelZ[segment]);
}

// Each quad has four points of its own, since neighbours differ in normal and picture coordinates.
void AddQuad(Shape& shape, std::array<Vec3, 4> corners, std::array<Vec2, 4> uvs, Vec3 normal) {
    const auto first = static_cast<std::uint32_t>(shape.Points.size());
    for (int i = 0; i < 4; ++i)
        shape.Points.push_back(
            {.Position = corners[i], .Normal = normal, .Uv = uvs[i], .Tint = Colors::White, .Gloss = 0.1f});
    // Compares the corners' winding with the wanted normal and flips the triangles if they
    // disagree. Callers may therefore list corners in either direction, as TrackMesh does for its
    // inner and side faces.
    const bool outward = Dot(Cross(corners[1] - corners[0], corners[2] - corners[0]), normal) > 0;
    const std::array<std::uint32_t, 6> order =
        outward ? std::array<std::uint32_t, 6>{0, 1, 2, 0, 2, 3} : std::array<std::uint32_t, 6>{0, 2, 1, 0, 3, 2};
    for (const std::uint32_t i : order) shape.Indices.push_back(first + i);
}

MeshPtr TrackMesh(float side) {
    const std::vector<Section> loop = BeltLoop();
    const float middleX = side * TrackX, half = TrackWidth / 2, skin = TreadThickness / 2;
    Shape belt;
    for (std::size_t i = 0; i + 1 < loop.size(); ++i) {
        const Section &a = loop[i], &b = loop[i + 1];
        // Runs on past 1 as the belt goes round, so the tread's picture has to repeat.
        const float ua = a.Along / TreadTile, ub = b.Along / TreadTile;
        const auto at = [&](const Section& s, float x, float depth) {
            const Vec2 p = s.At + s.Out * depth;
            return Vec3{middleX + x, p.y, p.x};
        };
        // One normal for the whole quad, halfway between those of its two ends.
        const Vec2 out = glm::normalize(a.Out + b.Out);
        const Vec3 outward{0, out.y, out.x};
        AddQuad(belt, {at(a, -half, skin), at(a, half, skin), at(b, half, skin), at(b, -half, skin)},
                {Vec2{ua, 0}, {ua, 1}, {ub, 1}, {ub, 0}}, outward);
        // The inner face shows only the middle two fifths of the picture, where the guide horns
        // are.
        AddQuad(belt, {at(a, -half, -skin), at(a, half, -skin), at(b, half, -skin), at(b, -half, -skin)},
                {Vec2{ua, 0.3f}, {ua, 0.7f}, {ub, 0.7f}, {ub, 0.3f}}, -outward);
        // The belt's thin edges take their colour from a single row near the picture's border, at
        // 0.02. The links begin at 0.03, so the edges stay dark.
        for (const float x : {-half, half}) {
            AddQuad(belt, {at(a, x, skin), at(a, x, -skin), at(b, x, -skin), at(b, x, skin)},
                    {Vec2{ua, 0.02f}, {ua, 0.02f}, {ub, 0.02f}, {ub, 0.02f}}, {x > 0 ? 1.f : -1.f, 0, 0});
        }
    }
    belt.Bind(0);
    for (Shape::Point& point : belt.Points) Weigh(point, {point.Position.z, point.Position.y});
    // One entry per bone in the order Weigh uses: the belt's object first, then the wheels from
    // the rear. Each undoes the bone's rest place, so the belt keeps its modelled form while the
    // bones are at rest.
    std::vector<Mat4> inverseBindPoses{Mat4{1}};
    for (int i = 0; i < static_cast<int>(WheelZ.size()); ++i)
        inverseBindPoses.push_back(glm::translate(Mat4{1}, -TrackBoneRest(side, i)));
    return belt.Build(inverseBindPoses);
}

Shape WreckShape() {
    Shape wreck = HullShape();
    wreck.Add(TurretShape().Turn(Vec3{0, 24, 0}).Move(TurretRing));
    wreck.Add(BarrelShape().Turn(Vec3{9, 0, 0}).Move(TurretRing + Euler(0, 24, 0) * Trunnion));
    for (const float side : {-1.f, 1.f}) {
        for (const float z : WheelZ)
            wreck.Add(WheelShape(RoadWheelRadius, false).Move({side * TrackX, WheelRadius, z}));
        // The wreck's tracks never move, so a flat strip reaching 0.3 m past the end wheels stands
        // in for the skinned belt.
        Shape run = Box({TrackWidth, TreadThickness, WheelZ.back() - WheelZ.front() + 0.6f});
        wreck.Add(run.Move({side * TrackX, TreadThickness / 2, 0}).Paint(Palette::Charcoal));
    }
    // Painted after everything is joined, so soot replaces the parts' own colours.
    return wreck
        .PaintPoints([](Vec3 p) {
            // Swings between 0.3 and 0.8, so the blend below runs from pure soot to at most half
            // dark olive.
            const float char_ = 0.55f + 0.25f * std::sin(p.x * 3.1f + p.z * 1.7f);
            return Lerp(Soot, Palette::Olive.Shaded(0.5f), Clamp(char_ - 0.3f, 0.f, 1.f));
        })
        .Roughen(0.03f, 7);
}

}

// On the ground below the wheel, not at its hub. Whoever creates the track's bones must place them
// here, or the belt is distorted even at rest.
Vec3 TrackBoneRest(float side, int index) {
    return {side * TrackX, 0, WheelZ.at(static_cast<std::size_t>(index))};
}

const Meshes& Bulwark() {
    // Built on the first call only; later calls return the same set, so references to it stay
    // valid.
    static const Meshes meshes = [] {
        Meshes made;
        made.Hull = HullShape().Build();
        made.Turret = TurretShape().Build();
        made.Barrel = BarrelShape().Build();
        made.MuzzleCover =
            Cylinder(0.16f, 0.18f, 12, 0.03f).Turn(Vec3{90, 0, 0}).Paint(Palette::Sand.Shaded(0.8f)).Build();
        made.RoadWheel = WheelShape(RoadWheelRadius, false).Build();
        // Made 0.04 m smaller so that the disc stays clear of the belt while the teeth, 0.065 m
        // beyond its rim, reach 0.025 m past the belt's inner face.
        made.Sprocket = WheelShape(GearRadius - 0.04f, true).Build();
        made.Idler = WheelShape(GearRadius, false).Build();
        made.Wreck = WreckShape().Build();
        // The track on the negative x side comes first.
        made.Track = {TrackMesh(-1), TrackMesh(1)};
        made.Tread = TreadMaterial();
        return made;
    }();
    return meshes;
}

}
