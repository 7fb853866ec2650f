/*
 * Collects the points where two forms touch and thins them out. FindTouches picks a method by the
 * kinds of both forms; a surface is split into triangles that go through FindTouches again, and a
 * pair that fits no method is swapped and its gaps reversed. Touches are appended to the caller's
 * list, so a step that looks back at its own must start from the size it found.
 */
#include "engine/physics/geometry/Touches.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>

#include "engine/physics/geometry/Bullet.h"
#include "engine/physics/geometry/TriangleMesh.h"

namespace Engine::Physics {
namespace {

constexpr float SamePlace = 0.01f;
constexpr float SameSide = 0.5f;       ///< The least cosine between the normals of one pair's touches.
constexpr float SameSlope = 0.99999f;  ///< The cosine from which two normals count as one.
constexpr float SeamHeight = 0.01f;    ///< Steps up to this height are seams.

void AddRoundTouches(const Round& round, const Form& other, std::vector<Gap>& touches) {
    const Gap nearest = GapBetween({round}, other);
    if (nearest.Distance > TouchMargin) return;
    touches.push_back(nearest);
    // A ball has one touch, but a capsule lying flat needs its ends as well to rest without
    // rocking.
    if (round.From == round.To) return;
    for (const Vec3& end : {round.From, round.To}) {
        if (Dot(end - nearest.Point, nearest.Normal) > round.Radius + TouchMargin) continue;
        // The end that made the nearest touch lies just this far from it and would give the same
        // touch twice.
        if (Distance(end, nearest.Point) < round.Radius + nearest.Distance + ShortestDirection) continue;
        const Gap gap = GapBetween({Round::Ball(end, round.Radius)}, other);
        if (gap.Distance <= TouchMargin && Dot(gap.Normal, nearest.Normal) > SameSide) touches.push_back(gap);
    }
}

void AddBoxTouches(const Box& a, const Box& b, std::vector<Gap>& touches) {
    struct Collector final : btDiscreteCollisionDetectorInterface::Result {
        std::vector<Gap>& Touches;
        Vec3 Origin;

        Collector(std::vector<Gap>& touches, Vec3 origin) : Touches(touches), Origin(origin) {}
        void setShapeIdentifiersA(int, int) override {}
        void setShapeIdentifiersB(int, int) override {}
        void addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) override {
            // Takes the growth back out: boxes 0.015 apart overlap by 0.005 once grown, and -0.005
            // + 0.02 is 0.015 again.
            Touches.push_back({distance + TouchMargin, FromBullet(normal), Origin + FromBullet(point)});
        }
    };
    // The detector knows only overlaps, so the first box is grown by the margin.
    const btBoxShape first(ToBullet(a.Half + TouchMargin)), second(ToBullet(b.Half));
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = ToBullet({}, a.Rotation);
    input.m_transformB = ToBullet(b.Center - a.Center, b.Rotation);
    Collector collector(touches, a.Center);
    btBoxBoxDetector(&first, &second).getClosestPoints(input, collector, nullptr);
}

/// The nearest point, and every corner of `a` that has come down on `b` along the same normal.
void AddCornerTouches(const Form& a, const Form& b, std::vector<Gap>& touches) {
    Gap nearest = GapBetween(a, b);
    if (nearest.Distance > TouchMargin) return;
    const std::size_t before = touches.size();
    for (const Vec3& corner : CornersOf(a)) {
        const float height = Dot(corner - nearest.Point, nearest.Normal);
        if (height > TouchMargin) continue;
        // Lifts the corner clear of `b` before measuring: one sunk to -0.03 goes up by 0.05 to
        // 0.02. The touch added below still takes its depth from the real corner.
        const Vec3 lifted = corner + nearest.Normal * (TouchMargin - height);
        const Gap gap = GapBetween({Round::Ball(lifted, 0)}, b);
        if (gap.Distance > 2 * TouchMargin) continue;
        touches.push_back({Dot(corner - gap.Point, gap.Normal), gap.Normal, gap.Point});
    }
    // Where edges cross, no corner may come close to the nearest depth, and then the nearest point
    // has to be added itself.
    const bool cornerIsNearest = std::any_of(touches.begin() + before, touches.end(), [&](const Gap& touch) {
        return touch.Distance < nearest.Distance + SamePlace;
    });
    if (!cornerIsNearest) touches.push_back(nearest);
}

void AddSurfaceTouches(const Form& a, const Surface& surface, std::vector<Gap>& touches) {
    const Vec3 center = CenterOf(a);
    surface.Mesh->VisitNear(surface.Place, Grown(BoundsOf(a), TouchMargin), {}, [&](const Triangle& triangle) {
        // A triangle that has the form's centre behind it gives no touch, as its touch could push
        // the form out through the back.
        if (Dot(center - triangle.Corners[0], triangle.Facing()) > 0) FindTouches(a, {triangle}, touches);
    });
}

}

void FindTouches(const Form& a, const Form& b, std::vector<Gap>& touches) {
    if (a.As<Surface>() && b.As<Surface>()) return;
    if (const auto* surface = b.As<Surface>()) return AddSurfaceTouches(a, *surface, touches);
    if (const auto* round = a.As<Round>()) return AddRoundTouches(*round, b, touches);
    if (a.As<Box>() && b.As<Box>()) return AddBoxTouches(*a.As<Box>(), *b.As<Box>(), touches);
    if (!a.As<Surface>() && !b.As<Round>()) return AddCornerTouches(a, b, touches);

    // What remains has a surface first or a round form second, so the swapped call is settled by
    // an earlier branch and doesn't swap again.
    const std::size_t before = touches.size();
    FindTouches(b, a, touches);
    std::transform(touches.begin() + before, touches.end(), touches.begin() + before, Reversed);
}

bool IsSeam(const Gap& touch, const Gap& support) {
    // With an upright support, a sideways touch 0.005 above its plane is a seam, but one 0.3 above
    // is a wall. Touches with equal normals are kept as one flat ground, and nearly opposite ones
    // as a squeeze from both sides.
    const float agreement = Dot(touch.Normal, support.Normal);
    return support.Distance < touch.Distance && agreement < SameSlope && agreement > -SameSide &&
           Dot(touch.Point - support.Point, support.Normal) < SeamHeight;
}

void KeepWidest(std::vector<Gap>& touches, std::size_t count) {
    if (touches.size() < 2) return;
    std::iter_swap(touches.begin(), std::ranges::min_element(touches, {}, &Gap::Distance));
    std::size_t kept = 1;
    const auto room = [&](const Gap& touch) {
        float nearest = Infinity;
        for (std::size_t i = 0; i < kept; ++i) nearest = std::min(nearest, Distance(touch.Point, touches[i].Point));
        return nearest;
    };
    // Takes the touch farthest from those already kept: with the deepest at 0 and others at 0.3
    // and 1, a count of 2 keeps 0 and 1.
    for (; kept < std::min(count, touches.size()); ++kept) {
        const auto farthest = std::ranges::max_element(touches.begin() + kept, touches.end(), {}, room);
        if (room(*farthest) < SamePlace) break;
        std::iter_swap(touches.begin() + kept, farthest);
    }
    touches.resize(kept);
}

}
