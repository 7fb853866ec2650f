#pragma once

#include "content/modelling/Outline.h"
#include "content/modelling/Shape.h"

// The solids that models are put together from. All are white, closed and right side out however their outlines run.
// Boxes and extrusions are shaded flat; round things are smooth, with creases where they bend sharply.
namespace Content {

/// Centred on the origin. 12 triangles, or 44 with a bevel.
Shape Box(Vec3 size, float bevel = 0);
Shape BoxBetween(Vec3 corner, Vec3 oppositeCorner, float bevel = 0);
/// A box that stands on the origin.
Shape Block(Vec3 size, float bevel = 0);
/// A ramp that stands on the origin and rises towards +z.
Shape Wedge(Vec3 size);
/// A bar of square section.
Shape Beam(Vec3 from, Vec3 to, float thickness);

/// Stands on the origin.
Shape Cylinder(float radius, float height, int sides = 12, float bevel = 0);
/// Stands on the origin.
Shape Cone(float bottomRadius, float topRadius, float height, int sides = 12);
/// A round bar, which tapers if it is given a second radius.
Shape Rod(Vec3 from, Vec3 to, float radius, int sides = 8);
Shape Rod(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides);
/// Centred on the origin.
Shape Sphere(float radius, int sides = 12, int rings = 8);
Shape Ellipsoid(Vec3 radii, int sides = 12, int rings = 8);
/// The upper half of a sphere, standing on the origin.
Shape Dome(float radius, int sides = 12, int rings = 4);
/// Upright and centred on the origin; `height` includes the caps.
Shape Capsule(float radius, float height, int sides = 10, int capRings = 3);
/// Lies flat round the origin.
Shape Torus(float radius, float tubeRadius, int sides = 16, int tubeSides = 6);
/// A twenty-faced ball, shaded flat; each subdivision has four times the faces.
Shape Icosphere(float radius, int subdivisions = 0);

/// Spins a profile of (radius, height) points round y. Its ends stay open unless their radius is 0.
Shape Lathe(const Outline& profile, int sides = 12);

/// A rim of (x, y) points given a depth along z, centred on z = 0.
Shape Extrude(const Outline& front, float depth, float bevel = 0);
/// A rim of (z, y) points given a width along x, centred on x = 0: a weapon or a vehicle from its side view.
Shape ExtrudeSide(const Outline& side, float width, float bevel = 0);
/// A rim of (x, z) points raised from y = 0.
Shape ExtrudeUp(const Outline& plan, float height, float bevel = 0);

/// A one-sided sheet of (x, y) points that faces −z.
Shape Panel(const Outline& rim);
Shape Panel(Vec2 size);
/// A one-sided sheet of (x, z) points that faces up.
Shape Floor(const Outline& plan);

/// One cross-section of a loft. Every section of a loft has as many points, in the same order.
struct Section {
    std::vector<Vec3> Points;
    Color Tint{};  ///< Of the band from here to the next section.
};

/// A rim of (x, z) points laid level round `centre`: limbs, torsos, towers.
Section Level(const Outline& plan, Vec3 centre, Color tint = Colors::White);
/// A rim of (x, y) points stood across z round `centre`: hulls, barrels, shoes.
Section Upright(const Outline& front, Vec3 centre, Color tint = Colors::White);

enum class Ends { Capped, Open };

/// Stretches a skin over the sections.
Shape Loft(const std::vector<Section>& sections, Ends ends = Ends::Capped);
/// Carries a rim along a path without twisting it; the rim's y starts out as near to up as it can be.
Shape Sweep(const Outline& rim, const std::vector<Vec3>& path, Ends ends = Ends::Capped);
Shape Tube(const std::vector<Vec3>& path, float radius, int sides = 6);

}
