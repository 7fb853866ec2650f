/*
 * Turns colliders round a point into blocked sectors of headings and answers which headings stay
 * free. Each collider's bounds give one sector, overlapping sectors are merged, and Inverse cuts
 * the merged ones out of the circle. Contains then tests a heading against either kind of list.
 * Sectors are held by shared pointer, and merging and subtraction may rewrite them in place, so a
 * list passed to these operations can see its entries change.
 */
#include "game/npc/ai/ColliderUtility.h"

#include <cmath>

#include "engine/physics/Collider.h"

namespace Game {
namespace {

/// The angles of a sector are taken as they are, but for -180, which is the same heading as 180.
float Canonical(float angle) {
    return angle == -180 ? 180.0f : angle;
}

bool Within(float left, float right, float angle) {
    // With left 170 and right -170 the sector wraps: 175 and -175 are inside, 0 is not. Equal
    // edges also take the wrapping branch and hold every heading but the edge itself.
    const float a = Canonical(angle), l = Canonical(left), r = Canonical(right);
    if (l < r) return l < a && a < r;
    return a < r || l < a;
}

Vec3 Level(Vec3 v) {
    return {v.x, 0, v.z};
}

/// The unsigned angle from `from` to `to`, positive when `to` lies counter-clockwise seen from above.
float SignedFrom(Vec3 from, Vec3 to) {
    const float angle = Angle(from, to);
    return from.x * to.z - from.z * to.x >= 0 ? angle : -angle;
}

/// Level and normalised; zero when 1e-5 or shorter.
Vec3 LevelHeading(Vec3 v) {
    const Vec3 level = Level(v);
    // The length test also keeps the division away from a zero vector.
    return Length(level) <= 1e-5f ? Vec3{} : level / Length(level);
}

ColliderUtility::Border Between(const ColliderUtility::SideInfo& left, const ColliderUtility::SideInfo& right) {
    // Copies both edges into a new sector, so later changes in place do not reach the sectors they
    // came from.
    return std::make_shared<ColliderUtility::BorderInfo>(ColliderUtility::BorderInfo{left, right});
}

}

bool ColliderUtility::BorderInfo::SectorContains(float angle) const {
    return Within(Left.AngleNorm, Right.AngleNorm, angle);
}

ColliderUtility::BorderInfoMeneger& ColliderUtility::BorderInfoMeneger::Instance() {
    static BorderInfoMeneger instance;  // Has no state.
    return instance;
}

bool ColliderUtility::BorderInfoMeneger::SectorContains(float leftAngle, float rightAngle, float comparedAngle) const {
    return Within(leftAngle, rightAngle, comparedAngle);
}

void ColliderUtility::BorderInfoMeneger::SortBorderInfos(Borders& borders) const {
    Borders sorted;
    // Puts the sectors in no order by angle; it rebuilds the list one by one, so that each is
    // merged with those already taken.
    for (const Border& border : borders) AddBorderInfo(border, sorted);
    borders = std::move(sorted);
}

void ColliderUtility::BorderInfoMeneger::AddBorderInfo(Border added, Borders& borders) const {
    for (std::size_t i = 0; i < borders.size(); ++i) {
        const Border entry = borders[i];  // A copy: the list may lose `added` below.
        if (entry == added) continue;
        const bool left = entry->SectorContains(added->Left.AngleNorm);
        const bool right = entry->SectorContains(added->Right.AngleNorm);
        // Both edges of the added sector lie inside: either the entry covers it or the two close
        // the circle together. Neither is changed, and both stay in the list.
        if (left && right) continue;
        if (left) {
            // An entry of 10..50 and an added 40..80 become 10..80. Sectors that merely touch,
            // such as 10..50 and 50..80, pass all the tests and stay apart.
            entry->Right = added->Right;
        } else if (right) {
            entry->Left = added->Left;
        } else if (added->SectorContains(entry->Right.AngleNorm)) {
            entry->Left = added->Left;
            entry->Right = added->Right;
        } else {
            continue;
        }
        // From here the grown entry plays the part of the added sector. It is already in the list,
        // so the identity test above skips it and the search at the end does not add it twice.
        // Each further merge removes one entry, so the restarts come to an end.
        std::erase(borders, added);
        added = entry;
        i = static_cast<std::size_t>(-1);  // The grown sector may reach those already passed.
    }
    if (std::ranges::find(borders, added) == borders.end()) borders.push_back(added);
}

ColliderUtility::Borders ColliderUtility::BorderInfoMeneger::Subtract(const Border& minuend,
                                                                      const Border& subtrahend) const {
    const bool left = minuend->SectorContains(subtrahend->Left.AngleNorm);
    const bool right = minuend->SectorContains(subtrahend->Right.AngleNorm);
    // A minuend of 0..100 less 30..60 leaves 0..30 and 60..100, both new sectors.
    if (left && right) return {Between(minuend->Left, subtrahend->Left), Between(subtrahend->Right, minuend->Right)};
    // The subtrahend covers the start of the minuend: 0..100 less -20..30 leaves 30..100.
    if (right) {
        minuend->Left = subtrahend->Right;
        return {minuend};
    }
    if (left) {
        minuend->Right = subtrahend->Left;
        return {minuend};
    }
    // No edge of the subtrahend lies inside, so it either covers the whole minuend or misses it;
    // the minuend's right edge tells which.
    if (subtrahend->SectorContains(minuend->Right.AngleNorm)) return {};
    return {minuend};
}

float ColliderUtility::HeadingAngle(Vec3 heading) {
    return SignedFrom(Axis::Right, LevelHeading(heading));
}

ColliderUtility::Border ColliderUtility::GetBorderInfo(const Collider& collider, Vec3 point) {
    const Bounds bounds = collider.WorldBounds();
    const Vec3 centre = bounds.Center(), extents = bounds.Extents();
    // Corners are compared by their angle from the heading to the box's centre, which keeps a box
    // across the 180 line in one piece. Corners at 170 and -170 seen towards 180 count as -10 and
    // +10, and the result is the wrapping sector 170..-170.
    const Vec3 reference = LevelHeading(centre - point);

    // Both extremes start where a side that no corner reaches points: at the box's own centre.
    Vec3 rightVertex = Level(centre), leftVertex = Level(centre);
    float rightAngle = 0, leftAngle = 0;
    for (const float sx : {1.0f, -1.0f}) {
        for (const float sy : {1.0f, -1.0f}) {
            for (const float sz : {1.0f, -1.0f}) {
                const Vec3 corner = Level(centre + Vec3{sx * extents.x, sy * extents.y, sz * extents.z});
                // The corner is at height 0 while the point keeps its own height, so the
                // difference is levelled again below.
                const Vec3 toCorner = corner - point;
                const Vec3 heading = Length(toCorner) <= 1e-5f ? Vec3{} : Level(toCorner / Length(toCorner));
                const float angle = SignedFrom(reference, heading);
                if (angle > 0 && angle >= rightAngle) {
                    rightAngle = angle;
                    rightVertex = corner;
                } else if (angle <= 0 && angle <= leftAngle) {
                    leftAngle = angle;
                    leftVertex = corner;
                }
            }
        }
    }
    const Ref<Collider> owner(const_cast<Collider*>(&collider));
    return Between({owner, leftVertex, HeadingAngle(leftVertex - point)},
                   {owner, rightVertex, HeadingAngle(rightVertex - point)});
}

ColliderUtility::Borders ColliderUtility::GetBorderInfo(std::span<const Ref<Collider>> colliders, Vec3 point) {
    Borders borders;
    for (const Ref<Collider>& collider : colliders) {
        if (collider) borders.push_back(GetBorderInfo(*collider, point));
    }
    BorderInfoMeneger::Instance().SortBorderInfos(borders);
    return borders;
}

ColliderUtility::Borders ColliderUtility::Inverse(const Borders& borderInfos) {
    // No sectors give the same empty list as a fully covered circle. A caller has to tell the two
    // apart, as NavigateAgent::CheckDiractionIsFree does by looking at its colliders.
    if (borderInfos.empty()) return {};
    const BorderInfoMeneger& meneger = BorderInfoMeneger::Instance();
    // Two edges cannot express a full circle, so the start is all that the first sector leaves.
    // With 10..50 and 90..120 blocked, 50..10 is cut into 50..90 and 120..10. The seed is a new
    // sector, so trimming it leaves the input alone.
    Borders free{Between(borderInfos.front()->Right, borderInfos.front()->Left)};
    for (const Border& blocked : borderInfos) {
        Borders pieces;
        for (const Border& piece : free) {
            for (Border& rest : meneger.Subtract(piece, blocked)) pieces.push_back(std::move(rest));
        }
        free = std::move(pieces);
    }
    return free;
}

bool ColliderUtility::Contains(const Borders& borderInfos, float angle) {
    return std::ranges::any_of(borderInfos, [angle](const Border& border) { return border->SectorContains(angle); });
}

float ColliderUtility::GetMaxColliderRadius(const Component& component) {
    float radius = 0;
    for (const Ref<Collider>& collider : component.Object().GetAllInChildren<Collider>()) {
        if (collider->IsTrigger()) continue;
        const Vec3 extents = collider->WorldBounds().Extents();
        // Extents of 3 and 4 give 5. Each collider is measured about its own centre, whatever its
        // distance from the object; without solid colliders the result is 0.
        radius = std::max(radius, std::sqrt(extents.x * extents.x + extents.z * extents.z));
    }
    return radius;
}

}
