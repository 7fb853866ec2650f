/*
 * Takes points and poses into a pose's own space by undoing position, rotation and scale in that
 * order, and builds the matching matrix.
 */
#include "engine/math/Pose.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {

namespace {

/// An axis that is scaled to nothing gives 0.
Vec3 Unscaled(Vec3 v, Vec3 scale) {
    const auto divide = [](float a, float b) { return std::abs(b) > 1e-12f ? a / b : 0; };
    return {divide(v.x, scale.x), divide(v.y, scale.y), divide(v.z, scale.z)};
}

}

Vec3 Pose::InverseTransformPoint(Vec3 world) const {
    // Inverse only conjugates, so Rotation must have unit length here.
    return Unscaled(Inverse(Rotation) * (world - Position), Scale);
}

Pose Pose::InverseTransform(const Pose& world) const {
    return {InverseTransformPoint(world.Position), Normalized(Inverse(Rotation) * world.Rotation),
            Unscaled(world.Scale, Scale)};
}

// The first three columns are the turned axes, each stretched by its scale.
Mat4 Pose::Matrix() const {
    const glm::mat3 axes = glm::mat3_cast(Rotation);
    return {Vec4(axes[0] * Scale.x, 0), Vec4(axes[1] * Scale.y, 0), Vec4(axes[2] * Scale.z, 0), Vec4(Position, 1)};
}

}
