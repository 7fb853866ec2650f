#pragma once

#include <glm/mat4x4.hpp>

#include "engine/math/Rotation.h"

namespace Engine {

/// Starts as the identity.
using Mat4 = glm::mat4;

/// A placement in space: scale first, then rotation, then position.
struct Pose {
    Vec3 Position{};
    Quat Rotation{};
    Vec3 Scale{1, 1, 1};

    Vec3 TransformPoint(Vec3 local) const { return Position + Rotation * (Scale * local); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// The pose that `world` has when seen from this one.
    Pose InverseTransform(const Pose& world) const;
    Mat4 Matrix() const;

    bool operator==(const Pose&) const = default;
};

/// The pose of a child in its parent's surroundings. Scales multiply by axis: there is no shear.
inline Pose operator*(const Pose& parent, const Pose& child) {
    return {parent.TransformPoint(child.Position), parent.Rotation * child.Rotation, parent.Scale * child.Scale};
}

}
