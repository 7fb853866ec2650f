/*
 * Measures the signed gap between two forms, negative where they overlap, with a normal that
 * points from the second form towards the first and a point on the second. GapBetween picks a
 * closed form for round against round, box or triangle, and Bullet's search for other convex
 * pairs. Overlap builds on it, but takes mesh surfaces triangle by triangle and pairs of boxes by
 * separating axes. OverlapSlack tells how much movement an overlap answer can survive, and Shift
 * bounds how far a form has moved.
 */
#include "engine/physics/geometry/Gap.h"

#include <limits>

#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/physics/geometry/Bullet.h"
#include "engine/physics/geometry/TriangleMesh.h"

// Round forms are nearly all that moves, and are measured in closed form: an iterative search loses its precision
// against a slab of ground many metres wide, which shows as bumps and tilted normals.

namespace Engine::Physics {
namespace {

// Below this a squared length or `skew` is taken as zero and not divided by.
constexpr float Tiny = 1e-10f;
// Each step halves the segment, so 18 leave 1/262144 of it: about 0.04 mm on 10 m.
constexpr int Bisections = 18;

/// Between a ball round `center` and a point of another form.
Gap BallGap(Vec3 center, float radius, Vec3 point) {
    const float distance = Distance(center, point);
    // A centre that lies on the point gives no direction, so up stands in. With radius 0.5 and the
    // point 0.3 away the distance is -0.2.
    return {distance - radius, distance > ShortestDirection ? (center - point) / distance : Axis::Up, point};
}

/// The nearest points of two segments.
std::pair<Vec3, Vec3> NearestPoints(Vec3 a0, Vec3 a1, Vec3 b0, Vec3 b1) {
    const Vec3 a = a1 - a0, b = b1 - b0, between = a0 - b0;
    const float aa = Dot(a, a), bb = Dot(b, b), ab = Dot(a, b);
    const float skew = aa * bb - ab * ab;
    // The best place along `a` if `b` were an endless line. Parallel segments have no single
    // answer, so the search starts from the middle of `a`.
    const float guess = skew > Tiny ? Clamp01((ab * Dot(b, between) - bb * Dot(a, between)) / skew) : 0.5f;
    // Solved from the clamped guess, and `alongA` then anew from the clamped `alongB`; otherwise
    // the point on `a` would not suit an end of `b`. For a from (0, 1, 0) to (2, 1, 0) above b
    // from (0, 0, 0) to (2, 0, 0), all three come to 0.5, which pairs (1, 1, 0) with (1, 0, 0).
    const float alongB = bb > Tiny ? Clamp01((ab * guess + Dot(b, between)) / bb) : 0;
    const float alongA = aa > Tiny ? Clamp01((ab * alongB - Dot(a, between)) / aa) : 0;
    return {a0 + a * alongA, b0 + b * alongB};
}

Gap RoundGap(const Round& a, const Round& b) {
    const auto [onA, onB] = NearestPoints(a.From, a.To, b.From, b.To);
    Gap gap = BallGap(onA, a.Radius + b.Radius, onB);
    // BallGap took `b` as a bare point with its radius lent to `a`, so the point is brought from
    // the segment out to the surface of `b`.
    gap.Point += gap.Normal * b.Radius;
    return gap;
}

/// The point of a segment that is nearest to a box round the origin.
Vec3 NearestToBox(Vec3 from, Vec3 to, Vec3 half) {
    const Vec3 along = to - from;
    // Distance to a convex box falls and then rises along a segment, so this turns from false to
    // true at most once and can be bisected. Inside the box the difference is zero, which counts
    // as receding, so a piercing segment yields the point where it enters.
    const auto recedes = [&](Vec3 point) { return Dot(point - glm::clamp(point, -half, half), along) >= 0; };
    if (recedes(from)) return from;
    if (!recedes(to)) return to;
    for (int i = 0; i < Bisections; ++i) {
        const Vec3 middle = (from + to) / 2.f;
        (recedes(middle) ? to : from) = middle;
    }
    // `to` is the end that always recedes, so it lies at or just past the turning point.
    return to;
}

/// For a segment that enters a box round the origin: the shortest way out through a face.
Gap WayOutOfBox(Vec3 from, Vec3 to, float radius, Vec3 half) {
    const Vec3 center = (from + to) / 2.f;
    // How far the segment must move along each axis to clear the nearer face. For a box of half
    // (2, 1, 2) and a ball of radius 0.25 at (0.5, 0.8, 0) the depths are (1.5, 0.2, 2): the way
    // out is up, the distance -0.45 and the point (0.5, 1, 0).
    const Vec3 depths = half + glm::abs(to - center) - glm::abs(center);
    const int axis = depths.x < depths.y ? (depths.x < depths.z ? 0 : 2) : (depths.y < depths.z ? 1 : 2);
    Vec3 normal{};
    normal[axis] = Sign(center[axis]);
    // Takes the end that lies deeper, seen along the way out.
    Vec3 point = glm::clamp(Dot(to - from, normal) > 0 ? from : to, -half, half);
    point[axis] = half[axis] * normal[axis];
    return {-depths[axis] - radius, normal, point};
}

Gap RoundGap(const Round& round, const Box& box) {
    const Quat toBox = Inverse(box.Rotation);
    const Vec3 from = toBox * (round.From - box.Center), to = toBox * (round.To - box.Center);
    const Vec3 nearest = NearestToBox(from, to, box.Half);
    const Vec3 onBox = glm::clamp(nearest, -box.Half, box.Half);
    // Once the segment itself touches the box, the difference between the two points no longer
    // gives a direction, so a face has to supply it.
    const Gap gap = Approximately(nearest, onBox) ? WayOutOfBox(from, to, round.Radius, box.Half)
                                                  : BallGap(nearest, round.Radius, onBox);
    return {gap.Distance, box.Rotation * gap.Normal, box.Center + box.Rotation * gap.Point};
}

// The point must lie on the inner side of all three edges, seen along a normal that matches the
// order of the corners. A point on an edge counts as over.
bool IsOver(const Triangle& triangle, Vec3 normal, Vec3 point) {
    for (int i = 0; i < 3; ++i) {
        const Vec3 corner = triangle.Corners[i];
        if (Dot(Cross(triangle.Corners[(i + 1) % 3] - corner, point - corner), normal) < 0) return false;
    }
    return true;
}

Gap RoundGap(const Round& round, const Triangle& triangle) {
    const Vec3 normal = triangle.Normal();
    const auto heightOf = [&](Vec3 point) { return Dot(point - triangle.Corners[0], normal); };
    const float fromHeight = heightOf(round.From), toHeight = heightOf(round.To);
    // A segment that pierces the face is pushed out of the front, whichever end is behind. With
    // ends at heights 0.5 and -0.3 and radius 0.2 it crosses at 0.5 / 0.8 = 0.625 of its length,
    // and the distance is -0.5.
    if (fromHeight * toHeight < 0) {
        const Vec3 crossing = Lerp(round.From, round.To, fromHeight / (fromHeight - toHeight));
        if (IsOver(triangle, normal, crossing))
            return {std::min(fromHeight, toHeight) - round.Radius, normal, crossing};
    }

    // Without a crossing, the nearest place is either under an end that is over the face, or on an
    // edge.
    Gap best{Infinity, normal, {}};
    for (const Vec3& end : {round.From, round.To}) {
        const float height = heightOf(end), distance = std::abs(height) - round.Radius;
        if (distance < best.Distance && IsOver(triangle, normal, end)) {
            // The normal turns to the side on which the end lies, so the back of a triangle holds
            // as well.
            best = {distance, normal * Sign(height), end - normal * height};
        }
    }
    for (int i = 0; i < 3; ++i) {
        const auto [onRound, onEdge] =
            NearestPoints(round.From, round.To, triangle.Corners[i], triangle.Corners[(i + 1) % 3]);
        const Gap gap = BallGap(onRound, round.Radius, onEdge);
        // An edge must win by a margin, so that a near tie keeps the straight normal of the face.
        if (gap.Distance < best.Distance - ShortestDirection) best = gap;
    }
    return best;
}

/// Any convex form as Bullet's search wants it, measured from a nearby origin to keep the numbers small.
class Cloud {
public:
    Cloud(const Form& form, Vec3 origin) {
        const auto* round = form.As<Round>();
        for (Vec3 point : round ? std::vector{round->From, round->To} : CornersOf(form)) {
            points.push_back(ToBullet(point - origin));
        }
        // A round form becomes its one segment with the radius as Bullet's margin; other forms are
        // given by their corners with no margin.
        shape.setMargin(round ? round->Radius : 0);
        // Bullet keeps this pointer and copies nothing, so `points` must stay unchanged for as
        // long as `shape` is used.
        shape.setPoints(points.data(), static_cast<int>(points.size()), false);
    }

    const btConvexShape* Shape() const { return &shape; }

private:
    std::vector<btVector3> points;
    btConvexPointCloudShape shape;
};

Gap SearchedGap(const Form& a, const Form& b) {
    const Vec3 origin = CenterOf(a);
    const Cloud first(a, origin), second(b, origin);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector detector(first.Shape(), second.Shape(), &simplex, &penetration);
    btGjkPairDetector::ClosestPointInput input;
    // Both clouds already hold world directions from the common origin, so only the resulting
    // point has to be shifted back.
    input.m_transformA.setIdentity();
    input.m_transformB.setIdentity();
    btPointCollector found;
    detector.getClosestPoints(input, found, nullptr);
    // The search gives up on forms that touch exactly.
    if (!found.m_hasResult) return {0, BallGap(origin, 0, CenterOf(b)).Normal, origin};
    return {found.m_distance, FromBullet(found.m_normalOnBInWorld), origin + FromBullet(found.m_pointInWorld)};
}

bool TouchesSurface(const Form& convex, const Surface& surface) {
    bool touches = false;
    surface.Mesh->VisitNear(surface.Place, BoundsOf(convex), {}, [&](const Triangle& triangle) {
        // After the first touch the remaining triangles are still visited but no longer measured.
        touches = touches || GapBetween(convex, {triangle}).Distance <= 0;
    });
    return touches;
}

}

Gap GapBetween(const Form& a, const Form& b) {
    if (const auto* round = a.As<Round>()) {
        if (const auto* box = b.As<Box>()) return RoundGap(*round, *box);
        if (const auto* other = b.As<Round>()) return RoundGap(*round, *other);
        if (const auto* triangle = b.As<Triangle>()) return RoundGap(*round, *triangle);
    } else if (b.As<Round>()) {
        // Only the second form is round here, so the swapped call cannot swap again.
        return Reversed(GapBetween(b, a));
    }
    // Neither form may be a Surface, for which CornersOf yields no points.
    return SearchedGap(a, b);
}

// Tries the face axes of both boxes and the crossings of their edges, and keeps the axis with the
// largest gap. One positive gap proves them apart; if there is none, the axis is the shallowest
// way out. Apart across an edge, the distance can fall short of the true one: cubes of half 1 with
// centres (3, 3, 0) apart give 1, not 1.41.
Gap SeparationOf(const Box& a, const Box& b) {
    const auto axesOf = [](const Box& box) {
        return std::array{box.Rotation * Axis::Right, box.Rotation * Axis::Up, box.Rotation * Axis::Forward};
    };
    const auto reach = [](const std::array<Vec3, 3>& axes, Vec3 half, Vec3 along) {
        return Dot(glm::abs(Vec3{Dot(axes[0], along), Dot(axes[1], along), Dot(axes[2], along)}), half);
    };
    const std::array axesA = axesOf(a), axesB = axesOf(b);
    const Vec3 between = a.Center - b.Center;

    Gap best{-Infinity, Axis::Up, {}};
    const auto consider = [&](Vec3 axis) {
        const float distance = std::abs(Dot(between, axis)) - reach(axesA, a.Half, axis) - reach(axesB, b.Half, axis);
        if (distance > best.Distance) best = {distance, axis * Sign(Dot(between, axis)), {}};
    };
    constexpr float NearlyParallel = 1e-3f;
    for (int i = 0; i < 3; ++i) {
        consider(axesB[i]);
        consider(axesA[i]);
        for (const Vec3& edge : axesB) {
            const Vec3 across = Cross(axesA[i], edge);
            // Edges within about 1.8 degrees of each other have a cross product too short to give
            // a reliable axis.
            if (LengthSquared(across) > NearlyParallel) consider(Normalized(across));
        }
    }
    const Vec3 frontOfA = a.Center - best.Normal * reach(axesA, a.Half, best.Normal);
    // A ball without radius serves to bring the point from the front of `a` onto `b`.
    best.Point = RoundGap(Round::Ball(frontOfA, 0), b).Point;
    return best;
}

namespace {

/// Whether `inner` lies wholly inside the ball `outer`, by more than any rounding of the gap: a wide sensor holds
/// most of what it overlaps that way.
bool InsideBall(const Round& outer, const Round& inner) {
    constexpr float Clearance = 1e-3f;
    // Must be checked for being positive, since squaring would lose its sign. Testing both ends of
    // `inner` is enough, as a ball is convex.
    const float room = outer.Radius - inner.Radius - Clearance;
    return outer.From == outer.To && room > 0 && LengthSquared(inner.From - outer.From) < Square(room) &&
           LengthSquared(inner.To - outer.From) < Square(room);
}

}

float OverlapSlack(const Form& a, const Form& b, bool overlapping) {
    // Far more than the error of either way of measuring.
    constexpr float Clearance = 1e-3f;
    const auto *roundA = a.As<Round>(), *roundB = b.As<Round>();
    // Zero promises nothing: it is the answer for any form that is not round and for two capsules.
    if (!roundA || !roundB) return 0;
    const bool aIsBall = roundA->From == roundA->To;
    if (!aIsBall && roundB->From != roundB->To) return 0;
    const Round& ball = aIsBall ? *roundA : *roundB;
    const Round& other = aIsBall ? *roundB : *roundA;
    const float depth = -RoundGap(ball, other).Distance;
    // Forms that overlap by 0.3, or that are apart by 0.3, both give 0.299. If `overlapping`
    // contradicts the measured gap, the result is zero.
    return std::max(0.f, (overlapping ? depth : -depth) - Clearance);
}

double Shift(const Form& from, const Form& to) {
    const auto *before = from.As<Round>(), *after = to.As<Round>();
    // Infinity exceeds any slack, so other forms always count as moved too far.
    if (!before || !after) return std::numeric_limits<double>::infinity();
    // Every point of a round form keeps its place along the segment, which moves no more than its ends.
    return std::max(Distance(before->From, after->From), Distance(before->To, after->To)) +
           std::abs(before->Radius - after->Radius);
}

bool Overlap(const Form& a, const Form& b) {
    // Surfaces come first because GapBetween cannot measure them; two of them never overlap. In
    // all the tests by gap, touching counts as overlap.
    if (const auto* surface = b.As<Surface>()) return !a.As<Surface>() && TouchesSurface(a, *surface);
    if (const auto* surface = a.As<Surface>()) return TouchesSurface(b, *surface);
    if (a.As<Box>() && b.As<Box>()) return SeparationOf(*a.As<Box>(), *b.As<Box>()).Distance <= 0;
    const auto *roundA = a.As<Round>(), *roundB = b.As<Round>();
    if (roundA && roundB && (InsideBall(*roundA, *roundB) || InsideBall(*roundB, *roundA))) return true;
    return GapBetween(a, b).Distance <= 0;
}

}
