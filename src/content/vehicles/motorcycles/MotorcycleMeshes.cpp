/*
 * Models the motorcycles from simple solids in code and keeps the finished meshes by model name.
 * Body joins what stays fixed to the frame, Steering what turns with the bars, and Build combines
 * them into the whole, the separate moving pieces and the wreck. Shapes are in the motorcycle's
 * axes, y up and +z forward, except the steering, which is made round its pivot, and the wheel,
 * round its hub. Painted surfaces are kept apart from trim throughout, so that one mesh can be
 * drawn in several paints.
 */
#include "content/vehicles/motorcycles/MotorcycleMeshes.h"

#include <map>

#include "content/modelling/Palette.h"
#include "content/modelling/Solids.h"
#include "engine/render/Material.h"
#include "engine/render/meshes/MeshRenderer.h"

namespace Content {
namespace {

using enum MotorcycleStyle;

// Paint is left without a colour of its own, because the material tints it; Trim carries its
// colours in the shape.
struct Parts {
    Shape Paint;
    Shape Trim;

    // Joins paint to paint and trim to trim, and returns itself so that calls can be chained.
    Parts& Add(const Parts& other) {
        Paint.Add(other.Paint);
        Trim.Add(other.Trim);
        return *this;
    }
};

MeshPtr BuildParts(const Parts& parts) {
    // The order sets the material slots: paint is the first and trim the second, as AddPainted
    // expects.
    return BuildInParts({&parts.Paint, &parts.Trim});
}

/// Cross-sections stood across z: (z, half width, bottom, top).
Shape Hull(std::initializer_list<Vec4> sections) {
    // Sections are listed from back to front. {0.05, 0.17, 0.7, 1.0} becomes an oval 0.17 to
    // either side and 0.15 up and down, centred at y = 0.85 and standing at z = 0.05.
    std::vector<Section> loft;
    for (const Vec4& s : sections) {
        const float height = s.w - s.z;
        loft.push_back(Upright(Outlines::Oval({s.y, height / 2}, 0.55f, 12), {0, (s.z + s.w) / 2, s.x}));
    }
    return Loft(loft).Smooth(40);
}

Shape Tank(const MotorcycleModel& model) {
    if (model.Style == Sport)
        return Hull({{-0.08f, 0.12f, 0.74f, 0.9f},
                     {0.05f, 0.17f, 0.7f, 1.0f},
                     {0.28f, 0.18f, 0.72f, 1.04f},
                     {0.42f, 0.12f, 0.8f, 1.02f}});
    return Hull({{-0.1f, 0.1f, 0.76f, 0.9f},
                 {0.02f, 0.15f, 0.74f, 1.0f},
                 {0.26f, 0.14f, 0.76f, 1.02f},
                 {0.38f, 0.08f, 0.8f, 0.97f}});
}

/// The seat and the tail behind it. The tail light sits at its end.
Parts Saddle(const MotorcycleModel& model) {
    const bool sport = model.Style == Sport;
    Parts parts;
    parts.Paint = sport ? Hull({{-0.84f, 0.05f, 0.9f, 0.98f},
                                {-0.7f, 0.1f, 0.8f, 0.98f},
                                {-0.45f, 0.13f, 0.74f, 0.88f},
                                {-0.15f, 0.14f, 0.7f, 0.82f}})
                        : Hull({{-0.8f, 0.07f, 0.78f, 0.86f},
                                {-0.65f, 0.1f, 0.74f, 0.86f},
                                {-0.4f, 0.12f, 0.72f, 0.84f},
                                {-0.12f, 0.12f, 0.7f, 0.8f}});
    // The seat ends short of the painted tail, at -0.68 against -0.84 on the sport model, so the
    // paint shows behind it.
    const float back = sport ? -0.68f : -0.72f;
    parts.Trim = Hull({{back, 0.1f, 0.84f, 0.93f}, {-0.4f, 0.15f, 0.8f, 0.95f}, {-0.05f, 0.14f, 0.84f, 0.93f}})
                     .Paint(Palette::Black)
                     .Gloss(0.15f);
    return parts;
}

Parts Fairing(const MotorcycleModel& model) {
    Parts parts;
    if (model.Style == Sport) {
        // The nose is paint, while the screen and lamp go to the trim because they need their own
        // colours.
        parts.Paint = Hull({{0.36f, 0.2f, 0.52f, 1.06f}, {0.56f, 0.17f, 0.6f, 1.12f}, {0.72f, 0.06f, 0.74f, 1.0f}});
        // The screen, tinted dark, and the lamp in the nose.
        parts.Trim.Add(Hull({{0.5f, 0.12f, 1.05f, 1.14f}, {0.62f, 0.1f, 1.08f, 1.2f}, {0.66f, 0.05f, 1.12f, 1.18f}})
                           .Paint(Palette::DarkGlass)
                           .Gloss(0.8f));
        parts.Trim.Add(
            Sphere(0.08f, 10, 6).Scale({1.1f, 0.7f, 0.6f}).Move({0, 0.9f, 0.7f}).Paint(Palette::Lamplight).Glow(0.8f));
        // Side panels down to the belly pan, with the engine's black showing at the bottom.
        parts.Paint.Add(
            Hull({{-0.04f, 0.13f, 0.46f, 0.72f}, {0.2f, 0.17f, 0.42f, 0.78f}, {0.38f, 0.16f, 0.56f, 0.9f}}));
    } else {
        // A number board on either side, in the paint.
        parts.Paint.Add(Box({0.02f, 0.18f, 0.24f}).Move({0.16f, 0.66f, -0.55f}));
        parts.Paint.Add(Box({0.02f, 0.18f, 0.24f}).Move({-0.16f, 0.66f, -0.55f}));
    }
    return parts;
}

Shape Engine(const MotorcycleModel& model) {
    const bool sport = model.Style == Sport;
    Shape engine = BoxBetween({-0.17f, 0.26f, -0.22f}, {0.17f, 0.62f, 0.26f}, 0.04f).Paint(Palette::Iron);
    // Cylinders with their fins, leaning forward.
    for (int fin = 0; fin < 5; ++fin) {
        // Five fins, climbing from y = 0.6 to 0.74 while z goes from 0.12 to 0.2, which gives the
        // lean.
        const float y = 0.6f + 0.035f * static_cast<float>(fin);
        engine.Add(Box({sport ? 0.3f : 0.26f, 0.018f, 0.22f})
                       .Move({0, y, 0.12f + 0.02f * static_cast<float>(fin)})
                       .Paint(Palette::Steel));
    }
    engine.Add(
        Cylinder(0.1f, 0.05f, 12).Turn(Vec3{0, 0, 90}).Move({-0.17f, 0.38f, -0.05f}).Paint(Palette::Steel).Gloss(0.4f));
    // The exhaust: down from the cylinders, under the engine and up to a silencer by the rear wheel.
    const float side = 0.17f;
    // Starts inside the cylinders, so no open end shows, and swings out to the right of the centre
    // line before it runs back.
    engine.Add(Tube({{0.05f, 0.6f, 0.28f}, {side, 0.3f, 0.3f}, {side, 0.22f, 0}, {side, 0.3f, -0.3f}}, 0.035f, 8)
                   .Paint(Palette::Chrome)
                   .Gloss(0.6f));
    // Begins slightly ahead of the pipe's end, z = -0.28 against -0.3, and is thicker, so it
    // swallows the end and leaves no gap.
    const Vec3 silencerFrom{side + 0.02f, 0.32f, -0.28f};
    const Vec3 silencerTo{side + 0.03f, sport ? 0.55f : 0.45f, -0.78f};
    engine.Add(
        Rod(silencerFrom, silencerTo, 0.06f, 0.05f, 10).Paint(sport ? Palette::Charcoal : Palette::Chrome).Gloss(0.5f));
    return engine;
}

/// An arc over the wheel, from behind its top round to the front.
Shape Mudguard(const MotorcycleModel& model, bool front) {
    // Leaves 0.035 of clearance over the tread.
    const float r = model.WheelRadius + 0.035f;
    const Outline arc = Outlines::Arc({0, 0}, r, front ? 35 : 50, front ? 125 : 165, 8);
    Outline rim = arc;
    // Walks the arc backwards, pushed out by 0.03, to close the outline into a thin band. With a
    // wheel of 0.34 the inner edge is at 0.375 and the outer at 0.405.
    for (auto point = arc.rbegin(); point != arc.rend(); ++point) rim.push_back(*point * (r + 0.03f) / r);
    // The arc runs in (x, y); turned, x becomes -z, so the guard covers the back of the wheel unless it is mirrored.
    Shape guard = Extrude(rim, front ? 0.12f : 0.15f).Turn(Vec3{0, 90, 0});
    // Mirrored while still centred on the origin; after the move to the hub, the hub's own z would
    // be flipped too.
    if (front) guard.Scale({1, 1, -1});
    return guard.Move(model.Hub(front)).Paint(Palette::Black).Gloss(0.2f);
}

Shape Chassis(const MotorcycleModel& model) {
    const Vec3 pivot = model.Pivot(), rear = model.Hub(false);
    // Fixed for both styles, while the steering pivot and the rear hub come from the model, so the
    // beams stretch to fit its wheelbase.
    const Vec3 swingPivot{0, 0.42f, -0.2f};
    Shape chassis;
    // The frame from the head down to the swingarm's pivot, and the swingarm on both sides of the rear wheel.
    for (const float side : {-1.f, 1.f}) {
        chassis.Add(Beam(pivot + Vec3{0.06f * side, -0.08f, -0.02f}, swingPivot + Vec3{0.12f * side, 0.2f, 0}, 0.05f));
        // At 0.1 from the centre the arms pass outside the tyre, whose half width is 0.075 at
        // most.
        chassis.Add(Beam(swingPivot + Vec3{0.1f * side, 0, 0}, rear + Vec3{0.1f * side, 0, 0}, 0.045f));
        chassis.Add(Beam({0.07f * side, 0.78f, -0.25f}, {0.07f * side, 0.86f, -0.7f}, 0.03f));
        // A footpeg either side.
        chassis.Add(Rod({0.12f * side, 0.36f, -0.23f}, {0.22f * side, 0.36f, -0.23f}, 0.018f, 6).Paint(Palette::Steel));
    }
    chassis.Paint(Palette::Charcoal);
    return chassis.Add(Mudguard(model, false));
}

/// What turns with the handlebar, in the motorcycle's axes round the pivot: bars, grips, levers, mirrors, the fork
/// and the front mudguard.
Shape Steering(const MotorcycleModel& model) {
    // Positions become relative to the pivot here, so that the mesh can be turned about its own
    // origin. Build adds the pivot back when it needs the bars in place.
    const Vec3 pivot = model.Pivot(), grip = model.Grip() - pivot;
    // The bend in the bar, at 40% of the grip's rise and reach.
    const Vec3 inner{0.1f, grip.y * 0.4f, grip.z * 0.4f};
    Shape bars;
    for (const float side : {-1.f, 1.f}) {
        // The fork's legs, chrome above and black where they slide.
        const Vec3 top{0.09f * side, 0, 0}, hub = model.Hub(true) - pivot + top;
        // The chrome ends and the black begins at the same point, 55% of the way down, so the leg
        // has no break.
        bars.Add(Rod(top, Lerp(top, hub, 0.55f), 0.028f, 8).Paint(Palette::Chrome).Gloss(0.6f));
        bars.Add(Rod(Lerp(top, hub, 0.55f), hub, 0.036f, 8).Paint(Palette::Charcoal));
    }
    bars.Add(Box({0.24f, 0.05f, 0.08f}).Paint(Palette::Charcoal));
    if (model.Style == Scrambler) {
        // A round lamp on the fork, turning with it.
        const Vec3 lamp{0, -0.06f, 0.1f};
        bars.Add(Cylinder(0.1f, 0.1f, 12).Turn(Vec3{90, 0, 0}).Move(lamp).Paint(Palette::Chrome).Gloss(0.5f));
        // The lens starts 0.001 in front of the housing, whose depth is 0.1, so that the two faces
        // don't flicker through each other.
        bars.Add(Cylinder(0.085f, 0.01f, 12)
                     .Turn(Vec3{90, 0, 0})
                     .Move(lamp + Vec3{0, 0, 0.101f})
                     .Paint(Palette::Lamplight)
                     .Glow(0.8f));
    }
    // Mudguard returns its shape already at the hub in the motorcycle's axes, so the pivot has to
    // be taken off.
    bars.Add(Mudguard(model, true).Move(-pivot));
    for (const float side : {-1.f, 1.f}) {
        // The points are worked out for the +x side and multiplied by this for the other. Offsets
        // added after the flip, as for the mirrors, need the side put in by hand.
        const Vec3 flip{side, 1, 1};
        // The chrome stops 0.1 short of the grip point, just where the rubber begins.
        bars.Add(Tube({Vec3{0, 0.02f, 0}, inner * flip, (grip - Vec3{0.1f, 0, 0}) * flip}, 0.016f, 6)
                     .Paint(Palette::Chrome)
                     .Gloss(0.5f));
        bars.Add(
            Rod((grip - Vec3{0.1f, 0, 0}) * flip, (grip + Vec3{0.02f, 0, 0}) * flip, 0.024f, 8).Paint(Palette::Rubber));
        bars.Add(Beam((grip - Vec3{0.12f, 0, -0.02f}) * flip, (grip + Vec3{-0.02f, -0.02f, 0.08f}) * flip, 0.012f)
                     .Paint(Palette::Steel));
        const Vec3 stalk = (grip - Vec3{0.12f, 0, 0}) * flip;
        bars.Add(Rod(stalk, stalk + Vec3{0.04f * side, 0.16f, -0.02f}, 0.008f, 5).Paint(Palette::Steel));
        bars.Add(Ellipsoid({0.045f, 0.03f, 0.012f}, 8, 4)
                     .Move(stalk + Vec3{0.05f * side, 0.18f, -0.02f})
                     .Paint(Palette::Charcoal));
    }
    return bars;
}

// The wheel is modelled lying flat, with its axle along y, and only the last step turns the axle
// to x. New pieces belong before that turn.
Shape ShapeWheel(const MotorcycleModel& model) {
    constexpr int Sides = 16;
    const float tread = model.WheelRadius, width = model.Style == Sport ? 0.075f : 0.06f;
    // The rim sits inside the tread by the tyre's depth: a wheel of 0.34 on the scrambler has its
    // rim at 0.25.
    const float rim = tread - (model.Style == Sport ? 0.07f : 0.09f);
    Shape wheel = Lathe({{rim, -width * 0.8f},
                         {tread - 0.025f, -width},
                         {tread, -width * 0.4f},
                         {tread, width * 0.4f},
                         {tread - 0.025f, width},
                         {rim, width * 0.8f}},
                        Sides)
                      .Paint(Palette::Rubber);
    wheel.Add(Lathe({{rim + 0.005f, width * 0.8f},
                     {rim, 0.02f},
                     {0.04f, 0.03f},
                     {0.04f, -0.03f},
                     {rim, -0.02f},
                     {rim + 0.005f, -width * 0.8f}},
                    Sides)
                  .InsideOut()
                  .Paint(Palette::Black));
    const Color metal = model.Style == Sport ? Palette::Gold : Palette::Chrome;
    const int spokes = model.Style == Sport ? 5 : 12;
    const float thickness = model.Style == Sport ? 0.03f : 0.006f;
    // One spoke from the hub to the rim, repeated around the axle: five thick gold ones for the
    // sport model, twelve thin chrome ones for the scrambler.
    wheel.Add(Beam({0, 0, 0}, {0, 0, rim}, thickness).RepeatAround(spokes).Paint(metal).Gloss(0.4f));
    // Moved down by half its length to centre it on the wheel.
    wheel.Add(Cylinder(0.05f, 0.1f, 10).Move({0, -0.05f, 0}).Paint(Palette::Steel));
    // The brake disc.
    wheel.Add(Cylinder(rim * 0.42f, 0.006f, Sides).Move({0, width * 0.6f, 0}).Paint(Palette::Steel).Gloss(0.6f));
    return wheel.Turn(Vec3{0, 0, -90});
}

/// Lit, it stands a little proud of the unlit one.
Shape TailLight(const MotorcycleModel& model, bool lit) {
    const float z = model.Style == Sport ? -0.86f : -0.82f, y = model.Style == Sport ? 0.93f : 0.82f;
    // The unlit light is part of the body. At 8% larger the lit one encloses it, so their faces
    // never coincide when both are drawn.
    const float grow = lit ? 1.08f : 1;
    return Box(Vec3{0.12f, 0.05f, 0.03f} * grow, 0.01f).Move({0, y, z}).Paint(Palette::Red).Glow(lit ? 1 : 0.3f);
}

// Holds nothing that turns: the front mudguard, fork and bars are left to Steering, and the wheels
// are separate.
Parts Body(const MotorcycleModel& model) {
    Parts parts;
    parts.Paint = Tank(model);
    parts.Add(Saddle(model)).Add(Fairing(model));
    parts.Trim.Add(Engine(model)).Add(Chassis(model)).Add(TailLight(model, false));
    return parts;
}

/// Burnt: the paint gone to soot and rust, the seat burnt away, the bars bent.
MeshPtr BuildWreck(const MotorcycleModel& model, Shape whole) {
    // The shape came by value, so the caller's stays whole. Gloss and glow go first, or the lamps
    // would still shine on a burnt wreck.
    whole.Gloss(0).Glow(0);
    whole.Deform([](Vec3 point) {
        // Shifts a point by at most 0.02 along each axis, then lets whatever is above 0.7 sag: a
        // point at 1.2 drops by 0.03. It depends on position alone, so a model's wreck looks the
        // same each time.
        const Vec3 buckle{std::sin(point.z * 6 + point.y * 4), std::sin(point.z * 5), std::sin(point.x * 8)};
        return point + buckle * 0.02f + Vec3{0, -0.06f, 0} * std::max(point.y - 0.7f, 0.f);
    });
    whole.PaintPoints([](Vec3 point) {
        const float rust = std::sin(point.z * 7 + point.x * 3) * std::sin(point.y * 9);
        return Lerp(Palette::Black.Shaded(1.5f), Palette::Rust.Shaded(0.75f), rust);
    });
    (void)model;
    return whole.Build();
}

MotorcycleMeshes Build(const MotorcycleModel& model) {
    const Parts body = Body(model);
    const Shape bars = Steering(model);
    Parts whole = body;
    // Copies the bars before moving them, because the unmoved shape is still needed for the
    // handlebar mesh.
    whole.Trim.Add(Shape(bars).Move(model.Pivot()));
    const Shape wheel = ShapeWheel(model);
    // Paint and trim merge into one shape here, so the wreck has no paint slot and takes its
    // colours from BuildWreck.
    Shape burnt = Shape(whole.Paint).Add(whole.Trim);
    burnt.Add(Shape(wheel).Move(model.Hub(true))).Add(Shape(wheel).Move(model.Hub(false)));

    MotorcycleMeshes meshes{.Whole = BuildParts(whole),
                            .Frame = BuildParts(body),
                            .Handlebar = bars.Build(),
                            .Wheel = wheel.Build(),
                            .BrakeLight = TailLight(model, true).Build(),
                            .Wreck = BuildWreck(model, burnt)};
    for (const Color& paint : model.Paints) meshes.Paints.push_back(Share(Material{.Name = "Body", .Tint = paint}));
    return meshes;
}

}

const MotorcycleMeshes& MotorcycleMeshes::Of(const MotorcycleModel& model) {
    // Keyed by name alone, so two models must not share one. A map keeps its entries in place, so
    // references handed out earlier survive later additions.
    static std::map<VehicleList, MotorcycleMeshes> made;
    if (!made.contains(model.Name)) made.emplace(model.Name, Build(model));
    return made.at(model.Name);
}

MeshRenderer& MotorcycleMeshes::AddPainted(SceneObject& object, const MeshPtr& mesh) const {
    MeshRenderer& renderer = object.Add<MeshRenderer>(mesh);
    // The first paint is the default, so a model needs at least one. The null leaves the trim to
    // its own colours. Only the meshes made in two parts, Whole and Frame, fit these slots.
    renderer.Materials = {Paints.front(), nullptr};
    return renderer;
}

}
