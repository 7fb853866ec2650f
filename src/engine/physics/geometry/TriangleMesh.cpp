/*
 * Keeps a mesh's triangles under a Bullet tree and hands out those near a box. The constructor
 * rejects broken input before Bullet sees it, then builds the tree over the vectors' own memory,
 * so `points` and `indices` must not change afterwards. Searches run in the mesh's space and give
 * indices, from which Visit builds the placed triangles.
 */
#include "engine/physics/geometry/TriangleMesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <stdexcept>

#include "engine/physics/geometry/Bullet.h"

namespace Engine::Physics {
namespace {

constexpr float SearchMargin = 0.01f;
constexpr float SmallestArea = 1e-7f;

template <class F>
struct IndexCallback final : btTriangleCallback {
    F Call;

    explicit IndexCallback(F call) : Call(call) {}
    void processTriangle(btVector3*, int, int index) override { Call(index); }
};

}

TriangleMesh::TriangleMesh(std::vector<Vec3> meshPoints, std::vector<std::uint32_t> meshIndices)
    : points(std::move(meshPoints)), indices(std::move(meshIndices)) {
    // The empty test comes first because `max` needs an element; one valid index also proves that
    // `points.front()` exists.
    const bool whole = !indices.empty() && indices.size() % 3 == 0 && std::ranges::max(indices) < points.size();
    if (!whole || !std::ranges::all_of(points, [](Vec3 point) { return IsFinite(point); })) {
        throw std::invalid_argument("A collision mesh needs whole triangles of finite points");
    }
    for (Vec3 point : points) extent.Add(point);
    layout = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(indices.size() / 3), reinterpret_cast<int*>(indices.data()), 3 * sizeof(std::uint32_t),
        static_cast<int>(points.size()), &points.front().x, sizeof(Vec3));
    tree = std::make_unique<btBvhTriangleMeshShape>(layout.get(), true);
}

TriangleMesh::~TriangleMesh() = default;

std::span<const Vec3> TriangleMesh::HullPoints() const {
    // Filling it once keeps handed-out spans valid, but the first call writes and must not run
    // alongside another.
    if (hull.empty()) {
        btConvexHullComputer computer;
        computer.compute(&points.front().x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
        for (int i = 0; i < computer.vertices.size(); ++i) hull.push_back(FromBullet(computer.vertices[i]));
    }
    return hull;
}

void TriangleMesh::VisitAll(const Pose& place, const Visitor& visit) const {
    for (int i = 0; i < static_cast<int>(indices.size() / 3); ++i) Visit(i, place, visit);
}

void TriangleMesh::VisitNear(const Pose& place, const Bounds& box, Vec3 travel, const Visitor& visit) const {
    const Vec3 from = place.InverseTransformPoint(box.Center());
    const Vec3 to = place.InverseTransformPoint(box.Center() + travel);
    const Vec3 turnedHalf = BoundsOf({Box{{}, Inverse(place.Rotation), box.Extents()}}).Max;
    // The box is turned to the mesh's axes before dividing, since the scale applies along those:
    // half 1 at scale 2 searches 0.5 + 0.01.
    const Vec3 half = turnedHalf / glm::abs(place.Scale) + SearchMargin;
    // A scale of zero on an axis makes `half` infinite or NaN, and nothing is visited.
    if (!IsFinite(half)) return;

    IndexCallback callback([&](int index) { Visit(index, place, visit); });
    // A cast without travel has no direction, so a still box uses a plain overlap search.
    if (Approximately(from, to)) {
        tree->processAllTriangles(&callback, ToBullet(from - half), ToBullet(from + half));
    } else {
        tree->performConvexcast(&callback, ToBullet(from), ToBullet(to), ToBullet(-half), ToBullet(half));
    }
}

void TriangleMesh::Visit(int triangle, const Pose& place, const Visitor& visit) const {
    Triangle placed;
    for (int i = 0; i < 3; ++i) placed.Corners[i] = place.TransformPoint(points[indices[triangle * 3 + i]]);
    // An odd number of negative scales reverses the winding, and swapping two corners restores the
    // front: (-1, 1, 1) swaps, while (-1, -1, 1) is only a half turn.
    const bool mirrored = place.Scale.x * place.Scale.y * place.Scale.z < 0;
    if (mirrored) std::swap(placed.Corners[1], placed.Corners[2]);
    // `Facing` is twice the area long, hence the 2; comparing squares saves a root.
    if (LengthSquared(placed.Facing()) > Square(2 * SmallestArea)) visit(placed);
}

}
