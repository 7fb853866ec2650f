/*
 * Builds solids as triangle shapes, mostly by two routes. Lathe spins a profile round y and gives
 * the round solids; Skin stretches bands over a row of sections and gives extrusions, lofts and
 * sweeps. Boxes and the icosphere are instead put together face by face round the origin. Callers
 * may pass outlines that run either way, so the winding is settled here: by the signed area of a
 * profile or sheet, the signed volume of a skin, or a test against the origin. Solids between two
 * points are built upright and then turned into place.
 */
#include "content/modelling/Solids.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace Content {
namespace {

constexpr float LoftCreaseDegrees = 65;
// About the cosine of 40 degrees; pieces of a profile that meet at a wider angle keep a crease.
constexpr float LatheCreaseCosine = 0.76f;

/// Adds a face of a convex solid that surrounds the origin, whichever way its corners run.
void AddOutwardFace(Shape& shape, std::vector<Vec3> corners) {
    // The triple product is positive when the face's normal points away from the origin, so a
    // negative one means that the corners run the wrong way.
    if (glm::dot(corners[0], glm::cross(corners[1], corners[2])) < 0) std::ranges::reverse(corners);
    shape.AddFace(corners);
}

/// Twice the area of a ring, along the normal of the side from which it runs clockwise.
Vec3 AreaOf(const std::vector<Vec3>& ring) {
    Vec3 area{0};
    // A fan from the first point also works for a concave ring, since triangles outside it count
    // negatively and cancel.
    for (size_t i = 1; i + 1 < ring.size(); ++i) area += glm::cross(ring[i] - ring[0], ring[i + 1] - ring[0]);
    return area;
}

/// A sheet over a ring that may be concave.
Shape Lid(const Section& ring) {
    Shape lid;
    const Vec3 area = AreaOf(ring.Points);
    // A ring drawn together to a point or a line has no normal and needs no lid.
    if (area == Vec3{0}) return lid;
    const Vec3 normal = glm::normalize(area);
    const Quat flatten = Inverse(LookRotation(normal));
    Outline rim;
    for (Vec3 point : ring.Points) {
        // Rim points and lid points are added in step, so the triangulation's indices fit the lid
        // unchanged.
        rim.emplace_back(flatten * point);
        lid.Points.push_back({.Position = point, .Normal = normal, .Tint = ring.Tint});
    }
    for (int index : Outlines::Triangulate(rim)) lid.Indices.push_back(index);
    return lid;
}

// Sums the tetrahedra between the triangles and the first point. The sum is positive if the faces
// of a closed shape point outwards, and for a closed shape the choice of reference point does not
// alter it. One taken from the shape keeps the terms small far from the origin.
float SignedVolume(const Shape& shape) {
    float volume = 0;
    for (size_t i = 0; i < shape.Indices.size(); i += 3) {
        const auto corner = [&](size_t n) {
            return shape.Points[shape.Indices[i + n]].Position - shape.Points[0].Position;
        };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2)));
    }
    return volume / 6;
}

Shape Skin(const std::vector<Section>& sections, Ends ends, float creaseDegrees) {
    Shape skin;
    for (size_t band = 0; band + 1 < sections.size(); ++band) {
        const std::vector<Vec3>&near = sections[band].Points, &far = sections[band + 1].Points;
        if (near.size() != far.size())
            throw std::invalid_argument("The sections of a loft differ in their point count");
        for (size_t i = 0; i < near.size(); ++i) {
            const size_t next = (i + 1) % near.size();
            // The band takes the tint of the section it starts from, so the last section's tint
            // shows on its lid alone.
            skin.AddFace({near[i], near[next], far[next], far[i]}, sections[band].Tint);
        }
    }
    if (creaseDegrees > 0) skin.Smooth(creaseDegrees);

    // At least one section is needed. The first lid is turned over because the two ends face
    // opposite ways. Lids join after the smoothing, which keeps their rims sharp, and they count
    // in the volume even for open ends, as the sign means little for a surface with holes. If it
    // is negative, the whole skin is turned over.
    const Shape lids = Lid(sections.front()).InsideOut().Add(Lid(sections.back()));
    const bool insideOut = SignedVolume(Shape(skin).Add(lids)) < 0;
    if (ends == Ends::Capped) skin.Add(lids);
    return insideOut ? skin.InsideOut() : skin;
}

Shape Prism(const Outline& rim, float from, float to, float bevel,
            const std::function<Vec3(Vec2 point, float depth)>& lift) {
    const auto section = [&](const Outline& outline, float depth) {
        Section ring;
        for (Vec2 point : outline) ring.Points.push_back(lift(point, depth));
        return ring;
    };
    if (bevel <= 0) return Skin({section(rim, from), section(rim, to)}, Ends::Capped, 0);
    const Outline face = Outlines::Inset(rim, bevel);
    // The end faces shrink by the bevel while the full rim starts that much further in. From -0.5
    // to 0.5 with a bevel of 0.1, the sections lie at -0.5, -0.4, 0.4 and 0.5, the outer two
    // inset.
    return Skin({section(face, from), section(rim, from + bevel), section(rim, to - bevel), section(face, to)},
                Ends::Capped, 0);
}

/// Lays a shape that was built along +y from the origin between two points.
Shape Spanning(Shape upright, Vec3 from, Vec3 to) {
    // The quarter turn brings +y to +z, the axis that LookRotation then points along the span. The
    // move comes last because the turns go round the origin.
    return upright.Turn(Vec3{90, 0, 0}).Turn(LookRotation(to - from)).Move(from);
}

/// The normal of a lathe profile at one end of a piece, blended with the adjoining piece unless they meet sharply.
Vec2 ProfileNormal(const Outline& profile, int piece, int adjoining) {
    const auto normalOf = [&](int i) {
        const Vec2 along = profile[i + 1] - profile[i];
        return glm::normalize(Vec2{along.y, -along.x});
    };
    const Vec2 own = normalOf(piece);
    // Piece i runs from point i to point i + 1, so the first and last pieces lack a neighbour on
    // one side and keep their own normal there.
    if (adjoining < 0 || adjoining + 1 >= std::ssize(profile)) return own;
    const Vec2 other = normalOf(adjoining);
    return glm::dot(own, other) > LatheCreaseCosine ? glm::normalize(own + other) : own;
}

}

Shape Box(Vec3 size, float bevel) {
    const Vec3 half = size / 2.f;
    // Each corner of the box is split into three points, one per face that meets there. With size
    // 2 and bevel 0.25, `half` is 1 and `inner` 0.75, so the x face has its corner at (1, 0.75,
    // 0.75). Without a bevel the three coincide.
    const Vec3 inner = glm::max(half - bevel, Vec3{0});
    // The corner of the face across `axis` that lies in the octant `signs`.
    const auto corner = [&](Vec3 signs, int axis) {
        Vec3 point = inner;
        point[axis] = half[axis];
        return point * signs;
    };
    Shape box;
    for (int a = 0; a < 3; ++a) {
        const int b = (a + 1) % 3, c = (a + 2) % 3;
        const auto octant = [&](float alongA, float alongB, float alongC) {
            Vec3 signs;
            signs[a] = alongA, signs[b] = alongB, signs[c] = alongC;
            return signs;
        };
        for (float s : {-1.f, 1.f}) {
            AddOutwardFace(box, {corner(octant(s, -1, -1), a), corner(octant(s, 1, -1), a), corner(octant(s, 1, 1), a),
                                 corner(octant(s, -1, 1), a)});
            if (bevel <= 0) continue;
            for (float t : {-1.f, 1.f}) {
                // The strip between the faces across a and b. Pairing an axis with the next one
                // alone reaches the 12 edges once each; the corner triangles are added for the
                // first axis only, or the 8 corners would be filled three times.
                const Vec3 low = octant(s, t, -1), high = octant(s, t, 1);
                AddOutwardFace(box, {corner(low, a), corner(high, a), corner(high, b), corner(low, b)});
                if (a != 0) continue;
                for (Vec3 signs : {low, high})
                    AddOutwardFace(box, {corner(signs, 0), corner(signs, 1), corner(signs, 2)});
            }
        }
    }
    return box;
}

Shape BoxBetween(Vec3 corner, Vec3 oppositeCorner, float bevel) {
    return Box(glm::abs(oppositeCorner - corner), bevel).Move((corner + oppositeCorner) / 2.f);
}

Shape Block(Vec3 size, float bevel) {
    return Box(size, bevel).Move({0, size.y / 2, 0});
}

Shape Wedge(Vec3 size) {
    return ExtrudeSide({{-size.z / 2, 0}, {size.z / 2, 0}, {size.z / 2, size.y}}, size.x);
}

Shape Beam(Vec3 from, Vec3 to, float thickness) {
    return Spanning(Block({thickness, glm::distance(from, to), thickness}), from, to);
}

Shape Cylinder(float radius, float height, int sides, float bevel) {
    const float face = radius - bevel;
    // Without a bevel, neighbouring points of this profile coincide, and Lathe drops the repeats.
    return Lathe({{0, 0}, {face, 0}, {radius, bevel}, {radius, height - bevel}, {face, height}, {0, height}}, sides);
}

Shape Cone(float bottomRadius, float topRadius, float height, int sides) {
    return Lathe({{0, 0}, {bottomRadius, 0}, {topRadius, height}, {0, height}}, sides);
}

Shape Rod(Vec3 from, Vec3 to, float radius, int sides) {
    return Rod(from, to, radius, radius, sides);
}

Shape Rod(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    return Spanning(Cone(fromRadius, toRadius, glm::distance(from, to), sides), from, to);
}

Shape Sphere(float radius, int sides, int rings) {
    return Ellipsoid(Vec3{radius}, sides, rings);
}

Shape Ellipsoid(Vec3 radii, int sides, int rings) {
    Shape ball = Lathe(Outlines::Arc({0, 0}, 1, -90, 90, rings), sides);
    // On a unit ball round the origin, a point's position is also its normal. This holds only
    // before the scaling.
    for (Shape::Point& point : ball.Points) point.Normal = point.Position;
    return ball.Scale(radii);
}

Shape Dome(float radius, int sides, int rings) {
    return Lathe(Pen({0, 0}, rings).Arc({0, 0}, radius, 0, 90), sides);
}

Shape Capsule(float radius, float height, int sides, int capRings) {
    // Half the length of the straight part. Radius 0.5 and height 2 give 0.5, so the caps end at
    // -1 and 1. A height below twice the radius gives a full ball, taller than asked.
    const float shaft = std::max(height / 2 - radius, 0.f);
    return Lathe(Pen({0, -shaft - radius}, capRings).Arc({0, -shaft}, radius, -90, 0).Arc({0, shaft}, radius, 0, 90),
                 sides);
}

Shape Torus(float radius, float tubeRadius, int sides, int tubeSides) {
    // The profile is a closed ring, but Lathe does not blend its last piece with its first; the
    // smoothing hides that seam.
    return Lathe(Outlines::Arc({radius, 0}, tubeRadius, 0, 360, tubeSides), sides).Smooth(100);
}

Shape Icosphere(float radius, int subdivisions) {
    using Triangle = std::array<Vec3, 3>;
    // Ten points zigzag round the ball, even ones above the middle and odd ones below. Radius 2 at
    // height 1 is the proportion that makes the triangles equilateral once the poles are added.
    const auto rim = [](int i) {
        const Vec2 round = Outlines::OnCircle(36.f * i, 2);
        return glm::normalize(Vec3{round.x, i % 2 ? -1 : 1, round.y});
    };
    std::vector<Triangle> faces;
    for (int i = 0; i < 10; ++i) {
        faces.push_back({rim(i), rim((i + 1) % 10), rim((i + 2) % 10)});
        faces.push_back({rim(i), rim((i + 2) % 10), Vec3{0, i % 2 ? -1 : 1, 0}});
    }
    for (int pass = 0; pass < subdivisions; ++pass) {
        std::vector<Triangle> finer;
        for (const auto& [a, b, c] : faces) {
            const Vec3 ab = glm::normalize(a + b), bc = glm::normalize(b + c), ca = glm::normalize(c + a);
            finer.insert(finer.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
        }
        faces = std::move(finer);
    }
    Shape ball;
    for (const auto& [a, b, c] : faces) AddOutwardFace(ball, {a * radius, b * radius, c * radius});
    return ball;
}

Shape Lathe(const Outline& givenProfile, int sides) {
    constexpr float OnAxis = 1e-6f;
    Outline profile = givenProfile;
    profile.erase(std::unique(profile.begin(), profile.end()), profile.end());
    Outline enclosed = profile;
    enclosed.insert(enclosed.end(), {{0, profile.back().y}, {0, profile.front().y}});
    // Closed off along the axis, the profile must run anticlockwise, because ProfileNormal takes
    // the outside to be on the right of its direction. An upward piece (0, 1) then gets the normal
    // (1, 0), away from the axis.
    if (Outlines::SignedArea(enclosed) < 0) std::ranges::reverse(profile);

    const Outline round = Outlines::Circle(1, sides);
    Shape solid;
    for (int piece = 0; piece + 1 < std::ssize(profile); ++piece) {
        const auto first = static_cast<uint32_t>(solid.Points.size());
        const auto spin = [](Vec2 v, Vec2 to) { return Vec3{v.x * to.x, v.y, v.x * to.y}; };
        for (Vec2 to : round) {
            // Pieces do not share points, so that one ring can carry two normals at a crease. Even
            // offsets from `first` are the start of the piece and odd ones its end.
            solid.Points.push_back({spin(profile[piece], to), spin(ProfileNormal(profile, piece, piece - 1), to)});
            solid.Points.push_back({spin(profile[piece + 1], to), spin(ProfileNormal(profile, piece, piece + 1), to)});
        }
        for (int side = 0; side < sides; ++side) {
            const uint32_t here = first + 2 * side, next = first + 2 * ((side + 1) % sides);
            // A ring on the axis is a single position, where one triangle of the quad would have
            // no area. A cone's side that ends in a tip thus takes one triangle per side, not two.
            if (profile[piece].x > OnAxis) solid.Indices.insert(solid.Indices.end(), {here, here + 1, next});
            if (profile[piece + 1].x > OnAxis) solid.Indices.insert(solid.Indices.end(), {next, here + 1, next + 1});
        }
    }
    return solid;
}

Shape Extrude(const Outline& front, float depth, float bevel) {
    return Prism(front, -depth / 2, depth / 2, bevel, [](Vec2 p, float z) { return Vec3{p, z}; });
}

Shape ExtrudeSide(const Outline& side, float width, float bevel) {
    // Swapping the axes mirrors the rim, which Skin puts right by its volume test.
    return Prism(side, -width / 2, width / 2, bevel, [](Vec2 p, float x) { return Vec3{x, p.y, p.x}; });
}

Shape ExtrudeUp(const Outline& plan, float height, float bevel) {
    return Prism(plan, 0, height, bevel, [](Vec2 p, float y) { return Vec3{p.x, y, p.y}; });
}

Shape Panel(const Outline& rim) {
    Shape sheet = Lid(Upright(rim, Vec3{0}));
    return Outlines::SignedArea(rim) > 0 ? sheet.InsideOut() : sheet;
}

Shape Panel(Vec2 size) {
    return Panel(Outlines::Rectangle(size));
}

Shape Floor(const Outline& plan) {
    Shape sheet = Lid(Level(plan, Vec3{0}));
    return Outlines::SignedArea(plan) > 0 ? sheet.InsideOut() : sheet;
}

Section Level(const Outline& plan, Vec3 centre, Color tint) {
    Section section{{}, tint};
    for (Vec2 point : plan) section.Points.push_back(centre + Vec3{point.x, 0, point.y});
    return section;
}

Section Upright(const Outline& front, Vec3 centre, Color tint) {
    Section section{{}, tint};
    for (Vec2 point : front) section.Points.push_back(centre + Vec3{point, 0});
    return section;
}

Shape Loft(const std::vector<Section>& sections, Ends ends) {
    return Skin(sections, ends, LoftCreaseDegrees);
}

Shape Sweep(const Outline& rim, const std::vector<Vec3>& path, Ends ends) {
    std::vector<Section> sections;
    Vec3 up{0, 1, 0};
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 in = i > 0 ? Normalized(path[i] - path[i - 1]) : Vec3{0};
        const Vec3 out = i + 1 < path.size() ? Normalized(path[i + 1] - path[i]) : Vec3{0};
        // The sum of both directions faces the section halfway round a bend; at the ends one of
        // them is zero. Handing the previous frame's up to the next keeps the rim from spinning
        // where the path turns steeply. The path must not double straight back, which would leave
        // no direction.
        const Quat frame = LookRotation(in + out, up);
        up = frame * Vec3{0, 1, 0};
        Section& section = sections.emplace_back();
        for (Vec2 point : rim) section.Points.push_back(path[i] + frame * Vec3{point, 0});
    }
    return Loft(sections, ends);
}

Shape Tube(const std::vector<Vec3>& path, float radius, int sides) {
    return Sweep(Outlines::Circle(radius, sides), path);
}

}
