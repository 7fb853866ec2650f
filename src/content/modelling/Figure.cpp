/*
 * Builds figures as functions that give the signed distance to an edge, each with a box that
 * encloses it. Operators wrap copies of their operands in a new function and work out the new box
 * alongside, so asking a combined figure for a distance walks down through its parts. Shapes
 * without a formula of their own become outlines measured by DistanceToCourse. Both halves must
 * agree: the canvas paints just around the box, and the union uses it to skip parts.
 */
#include "content/modelling/Figure.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace Content {
namespace {

// Ellipses, pies and arcs are made of this many straight pieces. On a full circle of radius 50
// they stray about 0.1 from the true curve.
constexpr int ArcSteps = 48;

Vec2 Rotated(Vec2 point, Vec2 turn, Vec2 pivot) {
    const Vec2 arm = point - pivot;
    return pivot + Vec2{arm.x * turn.x - arm.y * turn.y, arm.x * turn.y + arm.y * turn.x};
}

float DistanceToCourse(const Outline& course, Vec2 point) {
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < course.size(); ++i) {
        // The last point is paired with itself, a piece of no length, so a course of one point
        // still measures as a dot.
        const Vec2 along = course[std::min(i + 1, course.size() - 1)] - course[i], offset = point - course[i];
        const float lengthSquared = glm::dot(along, along);
        const Vec2 gap =
            offset - along * (lengthSquared > 0 ? std::clamp(glm::dot(offset, along) / lengthSquared, 0.f, 1.f) : 0);
        nearest = std::min(nearest, glm::dot(gap, gap));
    }
    return std::sqrt(nearest);
}

Figure Around(const Outline& points, std::function<float(Vec2)> distance) {
    Vec2 min = points.front(), max = min;
    for (Vec2 point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {std::move(distance), min, max};
}

/// No more than the distance to a figure, and far cheaper to work out.
float DistanceToBounds(const Figure& figure, Vec2 point) {
    // The larger of the two overshoots: for a box from 0 to 10 and the point (13, 14) it is 4,
    // while the corner is 5 away. Inside the box it is negative.
    const Vec2 outside = glm::max(figure.Min() - point, point - figure.Max());
    return std::max(outside.x, outside.y);
}

}

Figure Figure::operator|(const Figure& other) const {
    // Copies of the union share one pair, which keeps long chains such as those of Repeated cheap
    // to copy.
    auto both = std::make_shared<const std::pair<Figure, Figure>>(*this, other);
    const auto distance = [both](Vec2 p) {
        const auto& [a, b] = *both;
        const bool aFirst = DistanceToBounds(a, p) < DistanceToBounds(b, p);
        const Figure& second = aFirst ? b : a;
        const float nearest = (aFirst ? a : b).Distance(p);
        // The figure with the nearer box is asked first. If it is 2 away and the other's box is 5
        // away, the other cannot be nearer and is not asked.
        return DistanceToBounds(second, p) >= nearest ? nearest : std::min(nearest, second.Distance(p));
    };
    return {distance, glm::min(low, other.low), glm::max(high, other.high)};
}

Figure Figure::operator&(const Figure& other) const {
    return {[a = *this, other](Vec2 p) { return std::max(a.Distance(p), other.Distance(p)); }, glm::max(low, other.low),
            glm::min(high, other.high)};
}

Figure Figure::operator-(const Figure& other) const {
    // Negating a distance swaps inside and outside: a point 5 deep in this figure and 2 deep in
    // the other gets max(-5, 2) = 2, so it lies outside. Cutting cannot enlarge a figure, so the
    // box stays.
    return {[a = *this, other](Vec2 p) { return std::max(a.Distance(p), -other.Distance(p)); }, low, high};
}

Figure Figure::Grown(float amount) const {
    return {[a = *this, amount](Vec2 p) { return a.Distance(p) - amount; }, low - amount, high + amount};
}

Figure Figure::Stroked(float width) const {
    // The absolute distance is a line of no width along the edge, and growing it puts half the
    // width on either side.
    return Figure([a = *this](Vec2 p) { return std::abs(a.Distance(p)); }, low, high).Grown(width / 2);
}

Figure Figure::Moved(Vec2 offset) const {
    return {[a = *this, offset](Vec2 p) { return a.Distance(p - offset); }, low + offset, high + offset};
}

Figure Figure::Turned(float degrees, Vec2 pivot) const {
    // The new box surrounds the four turned corners, so it can be looser than the figure: a square
    // of 10 turned by 45 degrees gets a box about 14.1 wide.
    Outline corners{low, {low.x, high.y}, high, {high.x, low.y}};
    for (Vec2& corner : corners) corner = Rotated(corner, Outlines::OnCircle(degrees), pivot);
    return Around(corners, [a = *this, back = Outlines::OnCircle(-degrees), pivot](Vec2 p) {
        return a.Distance(Rotated(p, back, pivot));
    });
}

Figure Figure::Scaled(float factor, Vec2 pivot) const {
    // The distance is scaled back up, or soft edges would change width with the figure. The factor
    // has to be positive, since a negative one would swap inside and outside.
    return {[a = *this, factor, pivot](Vec2 p) { return a.Distance(pivot + (p - pivot) / factor) * factor; },
            pivot + (low - pivot) * factor, pivot + (high - pivot) * factor};
}

Figure Figure::Flipped(float x) const {
    return {[a = *this, x](Vec2 p) { return a.Distance({2 * x - p.x, p.y}); },
            {2 * x - high.x, low.y},
            {2 * x - low.x, high.y}};
}

Figure Figure::Repeated(int count, Vec2 step) const {
    Figure all = *this;
    for (int i = 1; i < count; ++i) all = all | Moved(step * static_cast<float>(i));
    return all;
}

Figure Figure::RepeatedAround(int count, Vec2 pivot) const {
    Figure all = *this;
    for (int i = 1; i < count; ++i) all = all | Turned(360.f * i / count, pivot);
    return all;
}

namespace Figures {

Figure Circle(Vec2 centre, float radius) {
    return {[=](Vec2 p) { return glm::distance(p, centre) - radius; }, centre - radius, centre + radius};
}

Figure Ellipse(Vec2 centre, Vec2 radii) {
    return Polygon(Outlines::Moved(Outlines::Ellipse(radii, ArcSteps), centre));
}

Figure Ring(Vec2 centre, float radius, float width) {
    return Circle(centre, radius).Stroked(width);
}

Figure Box(Vec2 centre, Vec2 size, float cornerRadius) {
    const Vec2 half = size / 2.f;
    // The radius stops at half the shorter side, where the ends become half circles.
    const float radius = std::min({cornerRadius, half.x, half.y});
    const auto distance = [=](Vec2 p) {
        const Vec2 outside = glm::abs(p - centre) - half + radius;
        // The first term counts outside the box shrunk by the radius, the second inside it. For a
        // sharp 20 by 10 box, a point 12 right of the centre gives 2 + 0, and the centre gives 0 -
        // 5.
        return glm::length(glm::max(outside, 0.f)) + std::min(std::max(outside.x, outside.y), 0.f) - radius;
    };
    return {distance, centre - half, centre + half};
}

Figure BoxBetween(Vec2 corner, Vec2 oppositeCorner, float cornerRadius) {
    return Box((corner + oppositeCorner) / 2.f, glm::abs(oppositeCorner - corner), cornerRadius);
}

Figure Polygon(const Outline& rim) {
    Outline closed = rim;
    // DistanceToCourse does not join the last point to the first, so the rim is closed here. The
    // repeated point does not disturb Contains.
    closed.push_back(rim.front());
    return Around(rim,
                  [closed](Vec2 p) { return DistanceToCourse(closed, p) * (Outlines::Contains(closed, p) ? -1 : 1); });
}

Figure Star(Vec2 centre, int tips, float outerRadius, float innerRadius) {
    // Outlines::Star points along +y, which is down on a canvas, hence the flip.
    return Polygon(Outlines::Moved(Outlines::Scaled(Outlines::Star(tips, outerRadius, innerRadius), {1, -1}), centre));
}

Figure Pie(Vec2 centre, float radius, float fromDegrees, float toDegrees) {
    return Polygon(Pen(centre, ArcSteps).Arc(centre, radius, fromDegrees, toDegrees));
}

Figure Line(Vec2 from, Vec2 to, float width) {
    return Line(Outline{from, to}, width);
}

Figure Line(const Outline& course, float width) {
    // This distance has no inside until it is grown, which is also what rounds the ends and
    // joints.
    return Around(course, [course](Vec2 p) { return DistanceToCourse(course, p); }).Grown(width / 2);
}

Figure Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float width) {
    return Line(Outlines::Arc(centre, radius, fromDegrees, toDegrees, ArcSteps), width);
}

}

}
