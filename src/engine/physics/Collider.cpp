/*
 * Derives a collider's world shape from its settings and its object's pose, and keeps a proxy for
 * it in the simulation. The proxy exists only while the collider is switched on; changed settings,
 * layers and parents are reported through NoteAltered, mere movement through NoteMoved. Bounds,
 * closest points and triangles are worked out afresh from WorldForm and so need no proxy.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <stdexcept>

#include "engine/physics/geometry/TriangleMesh.h"
#include "engine/physics/simulation/Simulation.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

using Physics::TheStage;

Collider::Collider(Vec3 center) : center(center) {}

// Defined here because the header only declares Proxy, and the unique_ptr needs the whole type to
// delete it.
Collider::~Collider() = default;

void Collider::SetTrigger(bool value) {
    Change(trigger, value);
}

void Collider::SetCenter(Vec3 value) {
    Change(center, value);
}

Ref<RigidBody> Collider::Body() const {
    // The proxy's body counts only while nothing is altered. Otherwise the walk goes up to the
    // first enabled body, passing over disabled ones.
    if (proxy && !proxy->IsAltered) return proxy->Body ? &proxy->Body->Owner : nullptr;
    for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
        const Ref<RigidBody> body = object->Get<RigidBody>();
        if (body && body->IsEnabled()) return body;
    }
    return nullptr;
}

SceneObject& Collider::BodyObject() const {
    const Ref<RigidBody> body = Body();
    return body ? body->Object() : Object();
}

Bounds Collider::WorldBounds() const {
    return BoundsOf(WorldForm());
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    const Physics::Form form = WorldForm();
    if (form.As<Physics::Surface>()) return BoundsOf(form).ClosestPoint(point);
    const Physics::Gap gap = Physics::GapBetween({Physics::Round::Ball(point, 0)}, form);
    return gap.Distance <= 0 ? point : gap.Point;
}

std::vector<std::array<Vec3, 3>> Collider::WorldTriangles() const {
    std::vector<std::array<Vec3, 3>> triangles;
    const auto add = [&](const Physics::Triangle& triangle) { triangles.push_back(triangle.Corners); };
    const Physics::Form form = WorldForm();
    if (const auto* surface = form.As<Physics::Surface>()) {
        surface->Mesh->VisitAll(surface->Place, add);
    } else if (const auto* hull = form.As<Physics::Hull>()) {
        hull->Mesh->VisitAll(hull->Place, add);
    } else {
        // Rows index the corners in the order in which CornersOf gives them. Each face is split
        // from a to c, so 0, 4, 6, 2 becomes 0, 4, 6 and 0, 6, 2.
        constexpr int Faces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                     {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
        const std::vector<Vec3> corners = Physics::CornersOf({BoxRound(form)});
        for (const auto& [a, b, c, d] : Faces) {
            triangles.push_back({corners[a], corners[b], corners[c]});
            triangles.push_back({corners[a], corners[c], corners[d]});
        }
    }
    return triangles;
}

void Collider::OnActivated() {
    proxy = TheStage().Add(*this);
}

void Collider::OnDeactivated() {
    // The stage takes the proxy by reference, so it has to let go before the proxy is destroyed.
    TheStage().Remove(*proxy);
    proxy.reset();
}

void Collider::OnMoved() {
    if (proxy) TheStage().NoteMoved(*proxy);
}

void Collider::OnReparented() {
    NoteAltered();
}

void Collider::OnLayerChanged() {
    NoteAltered();
}

void Collider::NoteAltered() {
    if (proxy) TheStage().NoteAltered(*proxy);
}

void BoxCollider::SetSize(Vec3 value) {
    Change(size, value);
}

Physics::Form BoxCollider::WorldForm() const {
    const Pose& pose = Object().WorldPose();
    // The absolute value keeps a mirrored box positive: size 1, 2, 1 at scale -2, 1, 1 gives half
    // sizes 1, 1, 0.5.
    return {Physics::Box{pose.TransformPoint(Center()), pose.Rotation, glm::abs(size * pose.Scale) / 2.f}};
}

void SphereCollider::SetRadius(float value) {
    Change(radius, value);
}

Physics::Form SphereCollider::WorldForm() const {
    const Pose& pose = Object().WorldPose();
    const Vec3 scale = glm::abs(pose.Scale);
    // A ball cannot be stretched, so the largest scale counts: radius 0.5 at scale 1, 3, 2 gives
    // 1.5.
    return {
        Physics::Round::Ball(pose.TransformPoint(Center()), std::abs(radius) * std::max({scale.x, scale.y, scale.z}))};
}

void CapsuleCollider::SetRadius(float value) {
    Change(radius, value);
}

void CapsuleCollider::SetHeight(float value) {
    Change(height, value);
}

void CapsuleCollider::SetDirection(CapsuleAxis value) {
    Change(direction, value);
}

Physics::Form CapsuleCollider::WorldForm() const {
    const Pose& pose = Object().WorldPose();
    const Vec3 scale = glm::abs(pose.Scale);
    const int axis = static_cast<int>(direction);
    const float scaledRadius = std::abs(radius) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    Vec3 halfSpine{};
    // Along Y, radius 0.5 and height 2 at scale 1, 2, 1 give a half spine of 4 / 2 - 0.5 = 1.5. A
    // scaled height below twice the radius gives 0, which leaves a ball.
    halfSpine[axis] = std::max(height * scale[axis] / 2 - scaledRadius, 0.f);
    const Vec3 middle = pose.TransformPoint(Center()), reach = pose.Rotation * halfSpine;
    return {Physics::Round{middle - reach, middle + reach, scaledRadius}};
}

CollisionMeshPtr MakeCollisionMesh(std::vector<Vec3> points, std::vector<std::uint32_t> indices) {
    return std::make_shared<Physics::TriangleMesh>(std::move(points), std::move(indices));
}

CollisionMeshPtr MakeCollisionMesh(const Mesh& mesh) {
    std::vector<Vec3> points;
    for (const Vertex& vertex : mesh.Vertices) points.push_back(vertex.Position);
    return MakeCollisionMesh(std::move(points), mesh.Indices);
}

MeshCollider::MeshCollider(CollisionMeshPtr triangles, bool convex)
    : Collider({}), mesh(std::move(triangles)), convex(convex) {
    // Tests the member, since `triangles` has already been moved from.
    if (!mesh) throw std::invalid_argument("A mesh collider needs a mesh");
}

void MeshCollider::SetConvex(bool value) {
    Change(convex, value);
}

Physics::Form MeshCollider::WorldForm() const {
    const Pose place = Object().WorldPose() * Pose{Center()};
    // Either form holds a bare pointer, so it must not outlive the mesh that this collider shares.
    if (convex) return {Physics::Hull{mesh.get(), place}};
    return {Physics::Surface{mesh.get(), place}};
}

}
