/*
 * Turns stacks of rings into lofted body shapes and lays patches of colour on finished ones. The
 * editing methods change the rings in place and return the profile for chaining, and Loft makes
 * each ring one section of a mesh. At searches by height, and Between and Cover rest on it, so the
 * rings must be there and sorted from the lowest up. Decal reads a finished mesh, so it comes
 * after Loft.
 */
#include "content/characters/body/Profile.h"

#include <algorithm>
#include <cmath>

namespace Content {
namespace {

constexpr float Roundness = 0.8f;  // 1 is an ellipse; less is squarer.
constexpr float CreaseDegrees = 78;
constexpr float CoatThickness = 0.002f;
constexpr float GrazingCosine = 0.15f;

// An exponent below 1 pushes the ellipse out at its diagonals: 0.5 becomes about 0.57, while 0 and
// 1 stay put. The sign is set aside because a negative base with a fractional exponent gives NaN.
float Squared(float unit) {
    return std::copysign(std::pow(std::abs(unit), Roundness), unit);
}

Vec3 NormalOf(Facing facing) {
    return facing == Facing::Front ? Axis::Forward : facing == Facing::Back ? Axis::Back : Axis::Right;
}

Vec2 Seen(Vec3 point, Facing facing) {
    return {facing == Facing::Right ? point.z : point.x, point.y};
}

/// Keeps the part of a polygon where `depth` is not negative.
std::vector<Shape::Point> Clipped(const std::vector<Shape::Point>& polygon, const auto& depth) {
    std::vector<Shape::Point> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Shape::Point& from = polygon[i];
        const Shape::Point& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = depth(from.Position);
        const float toDepth = depth(to.Position);
        if (fromDepth >= 0) kept.push_back(from);
        // Only a strict change of sign adds a cut point, so a corner exactly on the line is kept
        // once and the division below is not by zero. Depths of 3 and -1 give t = 0.75.
        if (fromDepth * toDepth >= 0) continue;
        const float t = fromDepth / (fromDepth - toDepth);
        kept.push_back({Lerp(from.Position, to.Position, t), Normalized(Lerp(from.Normal, to.Normal, t))});
    }
    return kept;
}

}

Ring Ring::Widened(float by) const {
    return {Y, Width + by, Front + by, Back + by, Centre, Tint};
}

Vec3 Ring::Corner(int index, int sides) const {
    // The half step puts 12 corners at 15 to 345 degrees; an odd count would put one on the middle
    // line, at 180.
    const float angle = 2 * Pi * (static_cast<float>(index) + 0.5f) / static_cast<float>(sides);
    const float ahead = Squared(std::cos(angle));
    return {Centre.x + Width * Squared(std::sin(angle)), Y, Centre.y + ahead * (ahead > 0 ? Front : Back)};
}

Ring Profile::At(float y) const {
    const auto above = std::ranges::upper_bound(Rings, y, {}, &Ring::Y);
    // Beyond either end the end ring comes back with its own Y, not the one asked for.
    if (above == Rings.begin()) return Rings.front();
    if (above == Rings.end()) return Rings.back();
    const Ring& below = above[-1];
    const float t = InverseLerp(below.Y, above->Y, y);
    return {y,
            Lerp(below.Width, above->Width, t),
            Lerp(below.Front, above->Front, t),
            Lerp(below.Back, above->Back, t),
            Lerp(below.Centre, above->Centre, t),
            below.Tint};
}

Profile& Profile::Paint(Color tint) {
    for (Ring& ring : Rings) ring.Tint = tint;
    return *this;
}

Profile& Profile::Thicken(float factor) {
    for (Ring& ring : Rings) {
        ring.Width *= factor;
        ring.Front *= factor;
        ring.Back *= factor;
    }
    return *this;
}

Profile Profile::Between(float low, float high) const {
    Profile part{{At(low)}};
    std::ranges::copy_if(Rings, std::back_inserter(part.Rings),
                         [&](const Ring& ring) { return ring.Y > part.Rings.front().Y && ring.Y < At(high).Y; });
    part.Rings.push_back(At(high));
    return part;
}

Profile& Profile::Cover(float low, float high, Color tint, float thickness) {
    const Profile stretch = Between(low, high);
    Ring bottom = stretch.Rings.front();
    const Ring top = stretch.Rings.back();
    bottom.Tint = tint;

    std::vector<Ring> covered;
    std::ranges::copy_if(Rings, std::back_inserter(covered), [&](const Ring& ring) { return ring.Y < bottom.Y; });
    // An unwidened ring at the same height as the widened one forms a ledge. At the bottom of the
    // profile there is nothing to step out from, so it is left out.
    if (thickness > 0 && !covered.empty()) covered.push_back(bottom);
    for (Ring ring : stretch.Rings) {
        ring.Tint = tint;
        covered.push_back(ring.Widened(thickness));
    }
    if (top.Y < Rings.back().Y) {
        // Without a thickness the two rings at this height would coincide, so the one with the old
        // tint replaces the other and the band above keeps its colour.
        if (thickness <= 0) covered.pop_back();
        covered.push_back(top);
        std::ranges::copy_if(Rings, std::back_inserter(covered), [&](const Ring& ring) { return ring.Y > top.Y; });
    }
    Rings = std::move(covered);
    return *this;
}

Shape Profile::Loft(int sides, Ends ends) const {
    std::vector<Section> sections;
    for (const Ring& ring : Rings) {
        Section& section = sections.emplace_back(Section{.Tint = ring.Tint});
        for (int corner = 0; corner < sides; ++corner) section.Points.push_back(ring.Corner(corner, sides));
    }
    return Content::Loft(sections, ends).Smooth(CreaseDegrees);
}

Shape Decal(const Shape& surface, const Outline& rim, Color tint, Facing facing, float layer) {
    const float winding = Sign(Outlines::SignedArea(rim));
    Shape decal;
    for (size_t first = 0; first < surface.Indices.size(); first += 3) {
        std::vector<Shape::Point> polygon;
        for (size_t corner = 0; corner < 3; ++corner)
            polygon.push_back(surface.Points[surface.Indices[first + corner]]);
        const Vec3 area = Cross(polygon[1].Position - polygon[0].Position, polygon[2].Position - polygon[0].Position);
        // Both sides scale with the triangle's area, so this keeps triangles within about 81
        // degrees of the facing and drops those without area.
        if (Dot(area, NormalOf(facing)) <= GrazingCosine * Length(area)) continue;

        for (size_t i = 0; i < rim.size(); ++i) {
            const Vec2 edge = rim[(i + 1) % rim.size()] - rim[i];
            // The left of an edge is inside only on an anticlockwise rim; the sign lets rims run
            // either way.
            const Vec2 inward = Vec2{-edge.y, edge.x} * winding;
            polygon = Clipped(polygon, [&](Vec3 point) { return Dot(Seen(point, facing) - rim[i], inward); });
        }
        const auto start = static_cast<uint32_t>(decal.Points.size());
        for (const Shape::Point& point : polygon) {
            decal.Points.push_back({point.Position + point.Normal * (CoatThickness * layer), point.Normal, {}, tint});
        }
        // Straight cuts leave a triangle convex, so a fan fills what remains.
        for (uint32_t i = 2; i < polygon.size(); ++i)
            decal.Indices.insert(decal.Indices.end(), {start, start + i - 1, start + i});
    }
    return decal;
}

Outline Patch(Vec2 centre, Vec2 size) {
    return Outlines::Moved(Outlines::Rectangle(size), centre);
}

}
