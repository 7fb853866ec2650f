/*
 * Turns a car model into finished meshes and materials, once per model name, and hangs them on
 * scene objects. Build shapes the panels, adds the fittings, and derives from them the whole car,
 * the body without doors, the separate doors, the wheels and the wreck. The two Add methods then
 * make renderers from the stored result, so cars of one model share their meshes.
 */
#include "content/vehicles/CarMeshes.h"

#include <cmath>
#include <map>

#include "content/modelling/Canvas.h"
#include "content/modelling/Palette.h"
#include "content/modelling/Simplified.h"
#include "content/vehicles/CarShapes.h"
#include "content/vehicles/VehicleKit.h"
#include "engine/render/Material.h"
#include "engine/render/meshes/MeshRenderer.h"

namespace Content {
namespace {

// The order of paint, trim and glass must match the materials listed in AddPainted.
MeshPtr BuildParts(const CarPart& part) {
    return BuildInParts({&part.Paint, &part.Trim, &part.Glass});
}

CarPart MirroredPart(CarPart part) {
    return part.Change([](Shape& shape) { shape.Scale({-1, 1, 1}); });
}

/// Burnt out: no glass, the roof caved in, and soot over rust.
MeshPtr BuildWreck(const CarModel& model, const CarPart& whole) {
    const float waist = model.Outline.WaistAt(0);
    Shape wreck = Shape(whole.Paint).Add(whole.Trim).Gloss(0).Glow(0);
    wreck.Deform([&](Vec3 point) {
        // Only points above the waist cave in, and more so the higher they are. One 0.5 above it
        // at x = 0 shifts 0.1 sideways and 0.15 down, and at x = 1 it drops 0.225. The rest merely
        // buckle, by up to 0.035 along each axis.
        const float above = std::max(point.y - waist, 0.f);
        const Vec3 buckle{std::sin(point.z * 4 + point.y * 5), std::sin(point.z * 5 + point.x * 3),
                          std::sin(point.x * 6)};
        return point + buckle * 0.035f + Vec3{0.2f, -0.3f - 0.15f * point.x, 0} * above;
    });
    wreck.PaintPoints(BurntPaint);
    return wreck.Build();
}

/// The name's picture: its letters fill this many of its rows.
constexpr int LetteringRows = 64, LetterRows = 42;

/// How far a thing of this height stays at least a pixel high, at 720 rows and the driver's view of 60 degrees.
float SeenWithin(float height) {
    constexpr float Rows = 720, ViewAngle = 60;
    // Comes to about 623.5 times the height: the taxi's letters, 0.16 * 42 / 64 = 0.105 high, are
    // drawn up to some 65 away.
    return height * Rows / (2 * std::tan(ViewAngle / 2 * DegToRad));
}

MaterialPtr LetteringOf(CarDress dress) {
    const auto [text, colour] = dress == CarDress::Police ? std::pair{"POLICE", Palette::White}
                                : dress == CarDress::Taxi ? std::pair{"TAXI", Palette::Black}
                                                          : std::pair{"CARGO", Palette::Charcoal};
    Canvas canvas(4 * LetteringRows, LetteringRows);
    canvas.Fill(Figures::Lettering(text, {2 * LetteringRows, LetteringRows / 2}, LetterRows, 0.22f), colour);
    return Share(Material{.Name = text, .Blend = Blending::Alpha, .Picture = canvas.Build(), .Decal = true});
}

CarMeshes Build(const CarModel& model) {
    CarShapes shapes = ShapePanels(model);
    AddFittings(model, shapes);
    // Put together while the door is still in its place on the car; the next line shifts it so
    // that its hinge is the origin. The left door is mirrored from the shifted one and so turns
    // about its own hinge too.
    const CarPart whole = CarPart(shapes.Body).Add(shapes.RightDoor).Add(MirroredPart(shapes.RightDoor));
    const CarPart door = shapes.RightDoor.Change([&](Shape& shape) { shape.Move(-shapes.RightHinge); });
    Shape wheel = ShapeWheel(model);

    // The initializers run from top to bottom, and the wheels depend on it: Scale mirrors `wheel`
    // itself, so RightWheel has to be built first.
    CarMeshes meshes{.Whole = BuildParts(whole),
                     .WithoutDoors = BuildParts(shapes.Body),
                     .RightDoor = BuildParts(door),
                     .LeftDoor = BuildParts(MirroredPart(door)),
                     .RightHinge = shapes.RightHinge,
                     .RightWheel = wheel.Build(),
                     .LeftWheel = wheel.Scale({-1, 1, 1}).Build(),
                     .DistantWheel = Simplified(ShapeDistantWheel(model).Build(), 64),
                     .BrakeLights = shapes.BrakeLights.Build(),
                     .Wreck = BuildWreck(model, whole)};
    // A car without lettering keeps a null mesh, which AddLettering tests for.
    if (shapes.Lettering.TriangleCount() > 0) {
        meshes.Lettering = shapes.Lettering.Build();
        meshes.LetteringMaterial = LetteringOf(model.Dress);
        meshes.LetteringSeenWithin = SeenWithin(shapes.LetteringHeight * LetterRows / LetteringRows);
    }
    for (const Color& paint : model.Paints) meshes.Paints.push_back(Share(Material{.Name = "Body", .Tint = paint}));
    return meshes;
}

}

const CarMeshes& CarMeshes::Of(const CarModel& model) {
    // Keyed by name alone, so a second model of the same name would get the first one's meshes.
    // References into the map stay valid as it grows.
    static std::map<VehicleList, CarMeshes> made;
    if (!made.contains(model.Name)) made.emplace(model.Name, Build(model));
    return made.at(model.Name);
}

MeshRenderer& CarMeshes::AddPainted(SceneObject& object, const MeshPtr& mesh) const {
    static const MaterialPtr glass = Share(Material{.Name = "Glass",
                                                    .Blend = Blending::Alpha,
                                                    .Tint = Palette::DarkGlass.WithAlpha(0.45f),
                                                    .Gloss = 0.7f,
                                                    .TwoSided = true});
    MeshRenderer& renderer = object.Add<MeshRenderer>(mesh);
    // Starts with the model's first paint, so a model needs at least one.
    renderer.Materials = {Paints.front(), nullptr, glass};
    return renderer;
}

void CarMeshes::AddLettering(SceneObject& parent) const {
    if (!Lettering) return;
    MeshRenderer& renderer = parent.AddChild("Lettering").Add<MeshRenderer>(Lettering, LetteringMaterial);
    renderer.CastsShadow = false;
    renderer.DrawDistance = LetteringSeenWithin;
}

}
