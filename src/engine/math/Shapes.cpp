/*
 * Grows, tests and places axis-aligned boxes, and checks them against the planes of a view volume.
 * Contains is Intersects with a box of no size, and both count touching faces.
 */
#include "engine/math/Shapes.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/matrix.hpp>

namespace Engine {

void Bounds::Add(Vec3 point) {
    Add(Bounds{point, point});
}

void Bounds::Add(const Bounds& other) {
    Min = glm::min(Min, other.Min);
    Max = glm::max(Max, other.Max);
}

bool Bounds::Contains(Vec3 point) const {
    return Intersects({point, point});
}

bool Bounds::Intersects(const Bounds& other) const {
    return Min.x <= other.Max.x && Max.x >= other.Min.x && Min.y <= other.Max.y && Max.y >= other.Min.y &&
           Min.z <= other.Max.z && Max.z >= other.Min.z;
}

Vec3 Bounds::ClosestPoint(Vec3 point) const {
    return glm::min(glm::max(point, Min), Max);
}

Bounds Bounds::Transformed(const Pose& pose) const {
    // The centre of an empty box would be infinity minus infinity, which is not a number.
    if (IsEmpty()) return {};
    const Vec3 size = Size() * pose.Scale;
    // Adds up how far each turned edge reaches along each axis: a 2 x 1 x 4 box after a quarter
    // turn about y measures 4 x 1 x 2.
    const Vec3 turned = glm::abs(pose.Rotation * Axis::Right * size.x) + glm::abs(pose.Rotation * Axis::Up * size.y) +
                        glm::abs(pose.Rotation * Axis::Forward * size.z);
    return FromCenter(pose.TransformPoint(Center()), turned);
}

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        // -w <= x in clip space means row 3 plus row 0 gives at least 0. Only the sign is tested
        // later, so the planes stay unnormalised.
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Intersects(const Bounds& box) const {
    if (box.IsEmpty()) return false;
    const Vec3 center = box.Center();
    const Vec3 extents = box.Extents();
    // Tests the corner farthest along the normal: if that one is behind a plane, the whole box is.
    return std::ranges::all_of(planes, [&](Vec4 plane) {
        const Vec3 normal(plane);
        return Dot(normal, center) + Dot(glm::abs(normal), extents) + plane.w >= 0;
    });
}

}
