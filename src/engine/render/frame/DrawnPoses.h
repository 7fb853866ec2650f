#pragma once

#include <unordered_map>

#include "engine/math/Math.h"

namespace Engine {

class SceneObject;

/// Where objects are drawn: bodies, with all that hangs on them, lie between their last two physics steps.
class DrawnPoses {
public:
    void Refresh();

    /// From where the object stands to where it is drawn; null when those are the same.
    const Mat4* OffsetOf(const SceneObject& object) const;

    Mat4 Placement(const SceneObject& object) const;
    /// A world-space point that travels with the object.
    Vec3 Carry(const SceneObject& object, Vec3 point) const;

private:
    std::unordered_map<const SceneObject*, Mat4> offsets;
};

}
