/*
 * Answers casts and overlap queries against the proxies that the stage holds. Each public function
 * wraps its arguments in a Form and hands it to Nearest or Every, which share Cast, or to
 * Overlapping. Both routes refuse numbers that are not finite, have the stage catch up with
 * earlier changes, let it propose proxies by bounds and layers, and then filter and measure each
 * one by its exact shape. A ray travels as a ball of radius zero until Cast tells it apart.
 */
#include <algorithm>

#include "engine/base/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/geometry/Sweep.h"
#include "engine/physics/simulation/Simulation.h"

namespace Engine::Physics {
namespace {

/// What an unlimited cast comes down to.
constexpr float LongestCast = 1e5f;

// Runs before any exact measuring, so a rejected proxy neither costs a shape test nor shortens the
// reach of a cast.
bool Passes(const Proxy& proxy, const QueryFilter& filter) {
    if (!filter.Layers.Has(proxy.Layer) || (proxy.IsTrigger && filter.Triggers == Triggers::Ignore)) return false;
    // A destroyed collider keeps its proxy until the end of the frame.
    return !proxy.Collider.IsDestroyed() && !proxy.Collider.Object().IsDestroyed();
}

// An infinite length is accepted, because Cast caps it; only NaN is refused. Overlap queries leave
// direction and length at their defaults, which pass.
bool IsSound(const Form& form, Vec3 direction = {}, float length = 0) {
    const bool sound = HasFiniteNumbers(form) && IsFinite(direction) && !std::isnan(length);
    if (!sound) {
        const Vec3 at = CenterOf(form);
        Log::Error("A physics query from ({}, {}, {}) is not finite", at.x, at.y, at.z);
    }
    return sound;
}

/// Calls `found(hit)` for what the form meets; that returns how far the cast is still to reach.
template <class Found>
void Cast(const Form& form, Vec3 direction, float length, const QueryFilter& filter, Found found) {
    if (!IsSound(form, direction, length)) return;
    direction = Normalized(direction);
    // A Linecast between two equal points ends here, as its direction is zero.
    if (direction == Vec3{}) return;

    Stage& stage = TheStage();
    stage.CatchUp();
    const Bounds start = BoundsOf(form);
    // The bounds shrink to a single point for a ball of radius zero, and for a box without size,
    // which is then cast as a ray too.
    const bool isRay = start.Min == start.Max;
    float reach = std::min(length, LongestCast);
    stage.VisitAlong(start, direction, reach, filter.Layers, [&](const Proxy& proxy) {
        if (!Passes(proxy, filter)) return;
        const auto hit =
            isRay ? CastRay(start.Min, direction, reach, proxy.Form) : Sweep(form, direction, reach, proxy.Form);
        // `found` can only shorten the reach. With an unlimited length it starts at 100000; a
        // nearest hit at 12 brings it to 12, so later proxies are tested only that far.
        if (hit) reach = std::min(reach, found(RayHit{proxy.Collider, hit->Point, hit->Normal, hit->Distance}));
    });
}

// Keeps the latest hit without comparing distances. That holds because each test is given the
// distance of the hit before it as its reach.
std::optional<RayHit> Nearest(const Form& form, Vec3 direction, float length, const QueryFilter& filter) {
    std::optional<RayHit> nearest;
    Cast(form, direction, length, filter, [&](const RayHit& hit) { return (nearest = hit)->Distance; });
    return nearest;
}

std::vector<RayHit> Every(const Form& form, Vec3 direction, float length, const QueryFilter& filter) {
    std::vector<RayHit> hits;
    Cast(form, direction, length, filter, [&](const RayHit& hit) {
        hits.push_back(hit);
        // Leaves the reach as it was, so that hits behind this one are still found.
        return Infinity;
    });
    std::ranges::stable_sort(hits, {}, &RayHit::Distance);
    return hits;
}

std::vector<Ref<Collider>> Overlapping(const Form& form, const QueryFilter& filter) {
    std::vector<Ref<Collider>> found;
    if (!IsSound(form)) return found;
    Stage& stage = TheStage();
    stage.CatchUp();
    stage.VisitWithin(BoundsOf(form), filter.Layers, [&](const Proxy& proxy) {
        if (Passes(proxy, filter) && Overlap(form, proxy.Form)) found.push_back(proxy.Collider);
    });
    // The order of visits is up to the stage; sorting by Id makes the result independent of it.
    std::ranges::sort(found, {}, [](const Ref<Collider>& collider) { return collider->AsProxy()->Id; });
    return found;
}

}

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, QueryFilter filter) {
    return SphereCast(origin, 0, direction, length, filter);
}

std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float length, QueryFilter filter) {
    return SphereCastAll(origin, 0, direction, length, filter);
}

std::optional<RayHit> Linecast(Vec3 from, Vec3 to, QueryFilter filter) {
    // The direction may stay unscaled since Cast normalises it: from (0, 0, 0) to (0, 0, 4) it
    // looks 4 units along z.
    return Raycast(from, to - from, Distance(from, to), filter);
}

std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float length, QueryFilter filter) {
    return Nearest({Round::Ball(origin, radius)}, direction, length, filter);
}

std::vector<RayHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float length, QueryFilter filter) {
    return Every({Round::Ball(origin, radius)}, direction, length, filter);
}

std::optional<RayHit> BoxCast(Vec3 center, Vec3 halfSize, Quat rotation, Vec3 direction, float length,
                              QueryFilter filter) {
    // A negative half size counts as its mirror image, so (-1, 2, 1) becomes (1, 2, 1); left
    // negative, it would turn the bounds inside out.
    return Nearest({Box{center, rotation, glm::abs(halfSize)}}, direction, length, filter);
}

std::vector<RayHit> BoxCastAll(Vec3 center, Vec3 halfSize, Quat rotation, Vec3 direction, float length,
                               QueryFilter filter) {
    return Every({Box{center, rotation, glm::abs(halfSize)}}, direction, length, filter);
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, QueryFilter filter) {
    return Overlapping({Round::Ball(center, radius)}, filter);
}

std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, QueryFilter filter) {
    return Overlapping({Box{center, rotation, glm::abs(halfSize)}}, filter);
}

std::vector<Ref<Collider>> OverlapCapsule(Vec3 from, Vec3 to, float radius, QueryFilter filter) {
    return Overlapping({Round{from, to, radius}}, filter);
}

}
