/*
 * Draws, reshapes and measures lists of points. Pen and the shape functions produce outlines,
 * others such as Rounded and Inset derive new ones from them, and Triangulate cuts a rim into
 * triangles. Rims are closed implicitly, by Wrapped or by index arithmetic. Turn is the common
 * measure of direction: area, containment, and the test for ears rest on its sign, which is
 * positive from +x towards +y.
 */
#include "content/modelling/Outline.h"

#include <glm/exponential.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Content {
namespace {

constexpr float SamePointDistance = 1e-5f;

// Twice the signed area of the triangle: (0, 0), (1, 0), (0, 1) gives 1, and the reverse order
// gives -1.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

Vec2 Direction(Vec2 from, Vec2 to) {
    return Normalized(to - from);
}

Vec2 Quadratic(Vec2 start, Vec2 control, Vec2 end, float t) {
    return glm::mix(glm::mix(start, control, t), glm::mix(control, end, t), t);
}

Vec2 Wrapped(const Outline& rim, int index) {
    return rim[Modulo(index, static_cast<int>(rim.size()))];
}

// A corner can be cut off if it bulges outwards and no remaining point lies in its triangle or on
// its border. It expects indices in positive order. Points are compared by position, so duplicates
// of the three corners do not block the cut.
bool IsEar(const Outline& rim, const std::vector<int>& remaining, int previous, int corner, int next) {
    const Vec2 a = rim[previous], b = rim[corner], c = rim[next];
    if (Turn(a, b, c) <= 0) return false;
    return std::ranges::none_of(remaining, [&](int other) {
        const Vec2 p = rim[other];
        if (p == a || p == b || p == c) return false;
        return Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
    });
}

}

Pen& Pen::LineTo(Vec2 end) {
    points.push_back(end);
    return *this;
}

Pen& Pen::CurveTo(Vec2 control, Vec2 end) {
    // The same curve as a cubic one, whose controls lie two thirds of the way from each end to the
    // single control.
    return CurveTo(glm::mix(points.back(), control, 2.f / 3), glm::mix(end, control, 2.f / 3), end);
}

Pen& Pen::CurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 end) {
    // A copy, since back() changes as points are added and the list may move in memory. The start
    // is in the list already, so steps count from 1.
    const Vec2 start = points.back();
    for (int step = 1; step <= steps; ++step) {
        const float t = static_cast<float>(step) / steps;
        points.push_back(glm::mix(Quadratic(start, firstControl, secondControl, t),
                                  Quadratic(firstControl, secondControl, end, t), t));
    }
    return *this;
}

Pen& Pen::Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees) {
    for (Vec2 point : Outlines::Arc(centre, radius, fromDegrees, toDegrees, steps)) {
        // An arc that begins where the pen stands does not double that point.
        if (glm::distance(point, points.back()) > SamePointDistance) points.push_back(point);
    }
    return *this;
}

Pen::operator Outline() const {
    return points;
}

namespace Outlines {

Vec2 OnCircle(float degrees, float radius) {
    return Vec2{std::cos(degrees * DegToRad), std::sin(degrees * DegToRad)} * radius;
}

Outline Circle(float radius, int sides) {
    return Ellipse({radius, radius}, sides);
}

Outline Ellipse(Vec2 radii, int sides) {
    Outline rim;
    // The half step puts a flat side at the bottom: four sides have corners at -45, 45, 135 and
    // 225 degrees.
    for (int side = 0; side < sides; ++side) rim.push_back(OnCircle(-90 + 360 * (side + 0.5f) / sides) * radii);
    return rim;
}

Outline Rectangle(Vec2 size, float cornerRadius, int cornerSteps) {
    const Vec2 half = size / 2.f;
    const Outline rim{{half.x, -half.y}, half, {-half.x, half.y}, -half};
    return cornerRadius > 0 ? Rounded(rim, cornerRadius, cornerSteps) : rim;
}

Outline Oval(Vec2 radii, float squareness, int sides) {
    const float power = glm::mix(1.f, 0.15f, squareness);
    Outline rim = Circle(1, sides);
    // Powers below 1 push coordinates out towards the corners: at squareness 1, 0.5 becomes about
    // 0.9. The sign is put back afterwards because pow is undefined for negative bases.
    for (Vec2& point : rim) point = glm::sign(point) * glm::pow(glm::abs(point), Vec2{power, power}) * radii;
    return rim;
}

Outline Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps) {
    Outline arc;
    for (int step = 0; step <= steps; ++step) {
        arc.push_back(centre + OnCircle(fromDegrees + (toDegrees - fromDegrees) * step / steps, radius));
    }
    return arc;
}

Outline Star(int tips, float outerRadius, float innerRadius) {
    Outline rim;
    for (int i = 0; i < 2 * tips; ++i)
        rim.push_back(OnCircle(90 + 180.f * i / tips, i % 2 ? innerRadius : outerRadius));
    return rim;
}

Outline Spline(const Outline& points, int stepsPerSpan, bool closed) {
    const int count = static_cast<int>(points.size());
    // Past the ends an open curve repeats its end point, while a closed one goes on round the rim.
    const auto at = [&](int i) { return closed ? Wrapped(points, i) : points[std::clamp(i, 0, count - 1)]; };
    Pen pen(points.front(), stepsPerSpan);
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        // Controls a sixth of the way between the neighbours give the pieces on both sides of a
        // point the same direction there, so they join smoothly.
        pen.CurveTo(at(i) + (at(i + 1) - at(i - 1)) / 6.f, at(i + 1) - (at(i + 2) - at(i)) / 6.f, at(i + 1));
    }
    Outline curve = pen;
    // The last piece ends on the first point, which a rim must not repeat.
    if (closed) curve.pop_back();
    return curve;
}

Outline Rounded(const Outline& rim, float radius, int steps) {
    Outline rounded;
    for (int i = 0; i < std::ssize(rim); ++i) {
        const Vec2 corner = rim[i];
        const auto cutTowards = [&](Vec2 neighbour) {
            // Cuts stop short of the middle of a side so that those from its two ends cannot
            // cross: with a radius of 8 on a side of 10, each takes 4.9.
            return corner + Direction(corner, neighbour) * std::min(radius, glm::distance(corner, neighbour) * 0.49f);
        };
        const Vec2 start = cutTowards(Wrapped(rim, i - 1)), end = cutTowards(Wrapped(rim, i + 1));
        for (int step = 0; step <= steps; ++step) {
            rounded.push_back(Quadratic(start, corner, end, static_cast<float>(step) / steps));
        }
    }
    return rounded;
}

Outline Symmetric(const Outline& rightHalf) {
    Outline rim = rightHalf;
    // The left half runs backwards so that the rim carries on from the last point to the first:
    // (0, -1), (1, 0), (0, 1) gains just (-1, 0).
    for (auto point = rightHalf.rbegin(); point != rightHalf.rend(); ++point) {
        if (std::abs(point->x) > SamePointDistance) rim.emplace_back(-point->x, point->y);
    }
    return rim;
}

Outline Inset(const Outline& rim, float distance) {
    constexpr float SharpestMitre = 0.25f;
    const float inwards = SignedArea(rim) >= 0 ? distance : -distance;
    Outline inset;
    for (int i = 0; i < std::ssize(rim); ++i) {
        const Vec2 in = Direction(Wrapped(rim, i - 1), rim[i]), out = Direction(rim[i], Wrapped(rim, i + 1));
        // Dividing by 1 + cosine lengthens the shift so that both sides move by the full distance:
        // a right-angled corner moves by it along each axis. The lower limit on the divisor keeps
        // a needle-sharp corner within about 2.8 distances.
        const Vec2 along = (in + out) / std::max(1 + glm::dot(in, out), SharpestMitre);
        inset.push_back(rim[i] + Vec2{-along.y, along.x} * inwards);
    }
    return inset;
}

Outline Moved(Outline outline, Vec2 offset) {
    for (Vec2& point : outline) point += offset;
    return outline;
}

Outline Scaled(Outline outline, Vec2 factors) {
    for (Vec2& point : outline) point *= factors;
    return outline;
}

float SignedArea(const Outline& rim) {
    float doubled = 0;
    // A fan of triangles from the first point; parts outside a concave rim cancel out. Fewer than
    // three points give 0.
    for (int i = 1; i + 1 < std::ssize(rim); ++i) doubled += Turn(rim[0], rim[i], rim[i + 1]);
    return doubled / 2;
}

bool Contains(const Outline& rim, Vec2 point) {
    bool inside = false;
    for (size_t i = 0, previous = rim.size() - 1; i < rim.size(); previous = i++) {
        const Vec2 a = rim[previous], b = rim[i];
        // Counts the sides that cross a ray from the point towards +x; an odd number means inside,
        // whichever way the rim runs. Comparing with > at both ends counts a shared corner once
        // and skips level sides.
        if ((a.y > point.y) != (b.y > point.y) && (Turn(a, b, point) > 0) == (b.y > a.y)) inside = !inside;
    }
    return inside;
}

// Cuts off one ear after another, so a simple rim of n corners gives up to n - 2 triangles, and
// one of fewer than three gives none.
std::vector<int> Triangulate(const Outline& rim) {
    std::vector<int> remaining(rim.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    // IsEar needs the positive direction. The order of the indices is reversed, not the points, so
    // the triples still refer to the caller's rim.
    if (SignedArea(rim) < 0) std::ranges::reverse(remaining);

    std::vector<int> triangles;
    for (size_t i = 0, misses = 0; remaining.size() >= 3; i %= remaining.size()) {
        const size_t count = remaining.size();
        const int previous = remaining[(i + count - 1) % count], corner = remaining[i],
                  next = remaining[(i + 1) % count];
        const bool ear = IsEar(rim, remaining, previous, corner, next);
        // A whole round without an ear leaves only slivers of no area; dropping a corner lets the loop end.
        if (!ear && ++misses <= count) {
            ++i;
            continue;
        }
        if (ear) triangles.insert(triangles.end(), {previous, corner, next});
        // After the erasure `i` already stands on the next corner, and the loop header wraps it at
        // the end of the list.
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
        misses = 0;
    }
    return triangles;
}

}

}
