#pragma once

#include <array>

#include "engine/math/Pose.h"

namespace Engine {

struct Ray {
    Vec3 Origin{};
    Vec3 Direction = Axis::Forward;

    Vec3 At(float distance) const { return Origin + Direction * distance; }
};

/// An axis-aligned box. It starts empty and grows to hold what is added.
struct Bounds {
    Vec3 Min{Infinity};
    Vec3 Max{-Infinity};

    static Bounds FromCenter(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    bool IsEmpty() const { return Min.x > Max.x; }
    Vec3 Center() const { return (Min + Max) * 0.5f; }
    Vec3 Size() const { return Max - Min; }
    /// Half the size.
    Vec3 Extents() const { return Size() * 0.5f; }

    void Add(Vec3 point);
    void Add(const Bounds& other);
    bool Contains(Vec3 point) const;
    bool Intersects(const Bounds& other) const;
    Vec3 ClosestPoint(Vec3 point) const;
    /// The box round this one after it is placed by `pose`.
    Bounds Transformed(const Pose& pose) const;
};

struct Rect {
    Vec2 Min{};
    Vec2 Max{};

    static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Center() const { return (Min + Max) * 0.5f; }
    Vec2 Size() const { return Max - Min; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x < Max.x && p.y >= Min.y && p.y < Max.y; }
    bool Intersects(const Rect& r) const {
        return r.Max.x > Min.x && r.Min.x < Max.x && r.Max.y > Min.y && r.Min.y < Max.y;
    }

    bool operator==(const Rect&) const = default;
};

/// The six planes of a view volume.
class Frustum {
public:
    /// Clip space runs from -1 to 1 on every axis.
    explicit Frustum(const Mat4& viewProjection);

    /// May say yes for a box just outside a corner.
    bool Intersects(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes;
};

}
