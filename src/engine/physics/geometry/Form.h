#pragma once

#include <array>
#include <glm/common.hpp>
#include <variant>
#include <vector>

#include "engine/math/Shapes.h"

namespace Engine::Physics {

class TriangleMesh;

/// Everything within a radius of a segment: a capsule, a sphere or a point.
struct Round {
    Vec3 From;
    Vec3 To;
    float Radius;

    static Round Ball(Vec3 center, float radius) { return {center, center, radius}; }
};

struct Box {
    Vec3 Center;
    Quat Rotation;
    Vec3 Half;
};

struct Triangle {
    std::array<Vec3, 3> Corners;

    /// Out of the front, and as long as twice the area.
    Vec3 Facing() const { return Cross(Corners[1] - Corners[0], Corners[2] - Corners[0]); }
    Vec3 Normal() const { return glm::normalize(Facing()); }
};

/// The convex solid round a mesh.
struct Hull {
    const TriangleMesh* Mesh;
    Pose Place;
};

/// The hollow triangles of a mesh: the only form that is not convex.
struct Surface {
    const TriangleMesh* Mesh;
    Pose Place;
};

/// A shape in world space.
struct Form {
    std::variant<Round, Box, Triangle, Hull, Surface> Shape;

    template <class T>
    const T* As() const {
        return std::get_if<T>(&Shape);
    }
};

Bounds BoundsOf(const Form& form);
/// The tightest box in the form's own axes.
Box BoxRound(const Form& form);
Vec3 CenterOf(const Form& form);
/// Half its width where it is thinnest.
float HalfThickness(const Form& form);
Form Moved(Form form, Vec3 offset);
bool HasFiniteNumbers(const Form& form);
/// Of a box, a triangle or a hull; the others have none.
std::vector<Vec3> CornersOf(const Form& form);

inline Bounds Grown(const Bounds& box, float margin) {
    return {box.Min - margin, box.Max + margin};
}
inline Vec3 CornerOf(const Box& box, int index) {
    const Vec3 side{index & 1 ? 1 : -1, index & 2 ? 1 : -1, index & 4 ? 1 : -1};
    return box.Center + box.Rotation * (box.Half * side);
}

}
