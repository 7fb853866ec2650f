#pragma once

#include <memory>
#include <span>
#include <vector>

#include "game/Game.h"

namespace Engine {
class Collider;
}

namespace Game {

/// Horizontal sectors of headings seen from a point: which ways the colliders round a body cover, and which are free.
///
/// A heading's signed angle is atan2(z, x) in degrees, -180..180: +x is 0, +z is +90, -z is -90 and -x is +180.
class ColliderUtility {
public:
    /// One edge of a sector.
    struct SideInfo {
        Ref<Collider> BaseCollider;
        Vec3 Vertex{};        ///< The corner that forms the edge, at height 0.
        float AngleNorm = 0;  ///< Degrees.
    };

    /// From `Left` towards increasing angles up to `Right`; it wraps through 180 when `Left` is not below `Right`.
    /// Shared, and changed in place by merging and subtraction.
    struct BorderInfo {
        SideInfo Left;
        SideInfo Right;

        /// Both edges are outside.
        bool SectorContains(float angle) const;
    };
    using Border = std::shared_ptr<BorderInfo>;
    using Borders = std::vector<Border>;

    /// The list operations.
    class BorderInfoMeneger {
    public:
        static BorderInfoMeneger& Instance();

        void SortBorderInfos(Borders& borders) const;
        /// Merges one sector into a list.
        void AddBorderInfo(Border addedBorder, Borders& borders) const;
        /// 0, 1 or 2 pieces; a piece may be the minuend itself, changed in place.
        Borders Subtract(const Border& minuend, const Border& subtrahend) const;
        bool SectorContains(float leftAngle, float rightAngle, float comparedAngle) const;
    };

    /// The signed angle of a heading; 0 for one of length 1e-5 or less.
    static float HeadingAngle(Vec3 heading);

    static Border GetBorderInfo(const Collider& collider, Vec3 point);
    /// One sector per collider, merged.
    static Borders GetBorderInfo(std::span<const Ref<Collider>> colliders, Vec3 point);
    /// The complement of the union.
    static Borders Inverse(const Borders& borderInfos);
    static bool Contains(const Borders& borderInfos, float angle);
    /// The largest horizontal half-diagonal of the world bounds of the solid colliders on and under the object.
    static float GetMaxColliderRadius(const Component& component);
};

}
