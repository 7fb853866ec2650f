/*
 * Finds where a ray or a moving convex form first meets a target. Rays at boxes and triangles are
 * solved directly, while a ray at any other convex target becomes the sweep of a ball without
 * radius. A surface is taken apart into triangles, and the nearest hit so far shortens the reach
 * of the next try. Between convex forms the sweep steps forward by the measured gap until it is
 * all but closed.
 */
#include "engine/physics/geometry/Sweep.h"

#include "engine/physics/geometry/Gap.h"
#include "engine/physics/geometry/TriangleMesh.h"

namespace Engine::Physics {
namespace {

constexpr float Precision = 2e-4f;
constexpr int MaxAdvances = 24;
/// Lets no ray slip between two triangles.
constexpr float EdgeOverlap = 1e-5f;

// Works in the box's own space, where `enter` is the latest entry into the three slabs and `leave`
// the earliest exit. From x = -3 along +x toward a centred box of half size 1, the X axis gives
// enter 2, leave 4 at most and the normal -x.
std::optional<SweepHit> CastRay(Vec3 origin, Vec3 direction, float length, const Box& box) {
    const Quat toBox = Inverse(box.Rotation);
    const Vec3 start = toBox * (origin - box.Center), along = toBox * direction;
    float enter = 0, leave = length;
    Vec3 normal{};
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to a slab would divide by zero; it misses from outside and is not limited
        // from inside.
        if (along[axis] == 0) {
            if (std::abs(start[axis]) > box.Half[axis]) return {};
            continue;
        }
        const float side = Sign(along[axis]);
        const float near = (-side * box.Half[axis] - start[axis]) / along[axis];
        leave = std::min(leave, (side * box.Half[axis] - start[axis]) / along[axis]);
        if (near <= enter) continue;
        enter = near;
        normal = {};
        normal[axis] = -side;
    }
    // A start inside leaves `enter` at 0, and a box passed by or beyond `length` has its entry
    // after its exit.
    if (enter <= Precision || enter > leave) return {};
    return SweepHit{enter, box.Rotation * normal, origin + direction * enter};
}

std::optional<SweepHit> CastRay(Vec3 origin, Vec3 direction, float length, const Triangle& triangle) {
    const auto& [a, b, c] = triangle.Corners;
    const Vec3 facing = triangle.Facing();
    const float approach = -Dot(facing, direction);
    if (approach <= 0) return {};
    // The length of `facing` cancels out here, so it need not be a unit vector.
    const float distance = Dot(origin - a, facing) / approach;
    if (distance <= Precision || distance > length) return {};
    const Vec3 point = origin + direction * distance;
    const float towardB = Dot(Cross(point - a, c - a), facing) / LengthSquared(facing);
    const float towardC = Dot(Cross(b - a, point - a), facing) / LengthSquared(facing);
    if (std::min({towardB, towardC, 1 - towardB - towardC}) < -EdgeOverlap) return {};
    return SweepHit{distance, triangle.Normal(), point};
}

/// The nearest of the hits that `cast(triangle, length)` makes on the triangles facing a travelling box.
template <class Cast>
std::optional<SweepHit> NearestOn(const Surface& surface, const Bounds& box, Vec3 direction, float length, Cast cast) {
    const Bounds extent = BoundsOf({surface});
    // No hit lies farther than this, and an infinite length would put NaN into `direction *
    // length` wherever the direction has a zero.
    length = std::min(length, Distance(box.Center(), extent.Center()) + Length(extent.Size()) + Length(box.Size()));
    std::optional<SweepHit> nearest;
    surface.Mesh->VisitNear(surface.Place, box, direction * length, [&](const Triangle& triangle) {
        if (Dot(triangle.Facing(), direction) >= 0) return;
        if (const auto hit = cast(triangle, nearest ? nearest->Distance : length)) nearest = hit;
    });
    return nearest;
}

// An understated gap between boxes only shortens a step, so the sweep still can't pass the target.
Gap SweepGap(const Form& a, const Form& b) {
    return a.As<Box>() && b.As<Box>() ? SeparationOf(*a.As<Box>(), *b.As<Box>()) : GapBetween(a, b);
}

}

std::optional<SweepHit> CastRay(Vec3 origin, Vec3 direction, float length, const Form& target) {
    if (const auto* box = target.As<Box>()) return CastRay(origin, direction, length, *box);
    if (const auto* surface = target.As<Surface>()) {
        return NearestOn(*surface, {origin, origin}, direction, length, [&](const Triangle& triangle, float reach) {
            return CastRay(origin, direction, reach, triangle);
        });
    }
    return Sweep({Round::Ball(origin, 0)}, direction, length, target);
}

std::optional<SweepHit> Sweep(const Form& form, Vec3 direction, float length, const Form& target, float depth) {
    if (const auto* surface = target.As<Surface>()) {
        return NearestOn(*surface, BoundsOf(form), direction, length, [&](const Triangle& triangle, float reach) {
            return Sweep(form, direction, reach, {triangle}, depth);
        });
    }

    // The gap is a convex function of the way travelled, so following its slope never overshoots.
    const float closeEnough = Precision + depth / 2;
    float travelled = 0;
    Gap gap = SweepGap(form, target);
    // With a depth of 0.01 the aim is a gap of -0.01, but -0.0048 already counts as arrived.
    if (gap.Distance + depth <= closeEnough) return {};
    for (int i = 0; i < MaxAdvances; ++i) {
        const float approach = -Dot(gap.Normal, direction);
        // A convex gap that isn't shrinking now never will, so this is a miss.
        if (approach <= 0) return {};
        // A gap of 1 that closes by 0.5 per unit of travel needs an advance of 2.
        const float advance = (gap.Distance + depth) / approach;
        travelled += advance;
        if (travelled > length) return {};
        const Gap next = SweepGap(Moved(form, direction * travelled), target);
        if (next.Distance + depth <= closeEnough) {
            // At the very surface a point has no direction from it, so the last normal from outside stands in.
            const bool sharp = HalfThickness(form) == 0 && !target.As<Round>();
            return SweepHit{travelled, sharp ? gap.Normal : next.Normal, next.Point};
        }
        gap = next;
    }
    return {};
}

}
