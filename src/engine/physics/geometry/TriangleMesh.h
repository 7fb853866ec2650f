#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/geometry/Form.h"

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace Engine::Physics {

/// The triangles of a mesh collider, in its own space, and the tree that finds them.
class TriangleMesh {
public:
    using Visitor = std::function<void(const Triangle&)>;

    TriangleMesh(std::vector<Vec3> points, std::vector<std::uint32_t> indices);
    ~TriangleMesh();

    const Bounds& Extent() const { return extent; }
    std::span<const Vec3> HullPoints() const;

    // These hand out triangles as they stand at `place`, leaving out those without an area.

    void VisitAll(const Pose& place, const Visitor& visit) const;
    /// At least those that a world-space box touches as it travels.
    void VisitNear(const Pose& place, const Bounds& box, Vec3 travel, const Visitor& visit) const;

private:
    void Visit(int triangle, const Pose& place, const Visitor& visit) const;

    std::vector<Vec3> points;
    std::vector<std::uint32_t> indices;
    Bounds extent;
    mutable std::vector<Vec3> hull;  ///< Found at first use.
    std::unique_ptr<btTriangleIndexVertexArray> layout;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
};

}
