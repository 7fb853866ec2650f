/*
 * Bakes geometry that may change at any time into world space on the CPU at each submission, so
 * nothing is cached and the bounds are measured from the vertices on each call.
 */
#include "engine/render/meshes/DynamicMeshRenderer.h"

#include "engine/render/frame/DrawQueue.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

Bounds DynamicMeshRenderer::WorldBounds() const {
    Bounds bounds;
    for (const Vertex& vertex : Geometry.Vertices) bounds.Add(vertex.Position);
    return UseWorldSpace || bounds.IsEmpty() ? bounds : bounds.Transformed(Object().WorldPose());
}

void DynamicMeshRenderer::Submit(DrawQueue& queue) const {
    Mat4 placement = queue.Poses().Placement(Object());
    if (UseWorldSpace) {
        // World-space vertices skip the object's pose but still take the offset that the queue
        // holds for the object, if there is one.
        const Mat4* offset = queue.Poses().OffsetOf(Object());
        placement = offset ? *offset : Mat4{1};
    }
    Mesh placed;
    placed.Append(Geometry, {0, static_cast<std::uint32_t>(Geometry.Indices.size())}, placement, Tint);
    const Engine::Material& material = Material ? *Material : PlainMaterial();
    queue.AddTriangles(material, material.Picture, placed.Vertices, placed.Indices);
}

}
