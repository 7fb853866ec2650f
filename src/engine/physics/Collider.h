#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Shapes.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/scene/Component.h"

namespace Engine {

class RigidBody;
struct Mesh;

namespace Physics {
struct Form;
struct Proxy;
class TriangleMesh;
}

/// A shape in the physical world, placed and scaled by its object and on its object's layer.
///
/// It belongs to the nearest RigidBody on or above its object; without one it stands still unless its object is moved.
/// Colliders of one body never meet, nor do those of a kinematic body and of a body that it rides under.
/// Every change counts from the very next query.
///
///     root.Add<BoxCollider>(Vec3{1, 2, 1}, Vec3{0, 1, 0}).SetTrigger(true);
class Collider : public Component {
public:
    static constexpr int DefaultOrder = EngineOrder;

    PhysicsMaterial Material;

    ~Collider() override;

    /// A trigger obstructs nothing. It and whatever overlaps it get OnVolumeEnter, OnVolumeStay (every step, the first
    /// too) and OnVolumeExit, on the collider's object and on its body's.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value);

    Ref<RigidBody> Body() const;
    /// The body's object, or without a body the collider's own.
    SceneObject& BodyObject() const;

    // These work while it is switched off, and on a prototype.

    Bounds WorldBounds() const;
    /// The point itself when it is inside. A mesh answers with its bounds.
    Vec3 ClosestPoint(Vec3 point) const;
    /// Its surface in world space; spheres and capsules come as the box round them.
    std::vector<std::array<Vec3, 3>> WorldTriangles() const;

    /// For the simulation: the shape as it stands in the world.
    virtual Physics::Form WorldForm() const = 0;
    /// For the simulation: none while it is switched off.
    Physics::Proxy* AsProxy() const { return proxy.get(); }

protected:
    explicit Collider(Vec3 center);

    void OnActivated() override;
    void OnDeactivated() override;
    void OnMoved() override;
    void OnReparented() override;
    void OnLayerChanged() override;

    template <class T>
    void Change(T& setting, T value) {
        if (setting == value) return;
        setting = value;
        NoteAltered();
    }

private:
    void NoteAltered();

    std::unique_ptr<Physics::Proxy> proxy;
    Vec3 center;
    bool trigger = false;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = {1, 1, 1}, Vec3 center = {}) : Collider(center), size(size) {}

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value);

    Physics::Form WorldForm() const override;

private:
    Vec3 size;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : Collider(center), radius(radius) {}

    float Radius() const { return radius; }
    void SetRadius(float value);

    Physics::Form WorldForm() const override;

private:
    float radius;
};

enum class CapsuleAxis { X, Y, Z };

class CapsuleCollider : public Collider {
public:
    /// The height includes both round ends.
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {},
                             CapsuleAxis direction = CapsuleAxis::Y)
        : Collider(center), radius(radius), height(height), direction(direction) {}

    float Radius() const { return radius; }
    void SetRadius(float value);
    float Height() const { return height; }
    void SetHeight(float value);
    CapsuleAxis Direction() const { return direction; }
    void SetDirection(CapsuleAxis value);

    Physics::Form WorldForm() const override;

private:
    float radius;
    float height;
    CapsuleAxis direction;
};

/// Triangles with their search tree, to be shared by any number of colliders.
using CollisionMeshPtr = std::shared_ptr<const Physics::TriangleMesh>;

/// Throws std::invalid_argument for no triangles, an index out of range or a point that is not finite.
CollisionMeshPtr MakeCollisionMesh(std::vector<Vec3> points, std::vector<std::uint32_t> indices);
CollisionMeshPtr MakeCollisionMesh(const Mesh& mesh);

/// A hollow surface that rays hit from the front only; or, when convex, the solid hull round its points.
/// Two hollow meshes never meet, so one that is to move must be convex. Boxes are much the cheaper.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(CollisionMeshPtr mesh, bool convex = false);

    bool IsConvex() const { return convex; }
    void SetConvex(bool value);

    Physics::Form WorldForm() const override;

private:
    CollisionMeshPtr mesh;
    bool convex;
};

}
