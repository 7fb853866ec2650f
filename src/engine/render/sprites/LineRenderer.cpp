/*
 * Builds camera-facing ribbons from a list of points, two vertices to a point. LineRenderer takes
 * its points as given or moved by its object, and TrailRenderer records them each late frame while
 * it emits. Both hand the path to SubmitPath for drawing and to BoundsOf for their bounds; bounds
 * use the object's own pose, drawing the one from the queue.
 */
#include "engine/render/sprites/LineRenderer.h"

#include <algorithm>

#include "engine/render/frame/DrawQueue.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/time/Time.h"

namespace Engine {
namespace {

float LengthOf(std::span<const Vec3> path) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);
    return length;
}

}

Bounds RibbonRenderer::BoundsOf(std::span<const Vec3> path) const {
    if (path.size() < 2) return {};
    Bounds bounds;
    for (const Vec3& point : path) bounds.Add(point);
    // The band may turn to any side, so the box grows by half the greater width all round.
    return Bounds::FromCenter(bounds.Center(), bounds.Size() + std::max(StartWidth, EndWidth));
}

void RibbonRenderer::SubmitPath(DrawQueue& queue, std::span<const Vec3> path) const {
    static const Engine::Material plain{.Shade = Shading::Unlit, .Blend = Blending::Alpha};
    const Engine::Material& material = Material ? *Material : plain;
    const float length = LengthOf(path);
    const float shown = length * Clamp01(material.GetFloat("_Progress", 1));
    // Also stops a path without length, which would be divided by below, and a length that is not
    // a number.
    if (!(shown > 0)) return;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    float travelled = 0;
    for (std::size_t i = 0; i < path.size() && travelled < shown; ++i) {
        const Vec3 previous = path[i > 0 ? i - 1 : 0];
        // Cuts the last segment where the shown length ends. With points at 0, 4 and 10 metres and
        // a progress of 0.5, the third point is pulled back to 5, while `travelled` becomes 10 and
        // ends the loop.
        const Vec3 point = MoveTowards(previous, path[i], shown - travelled);
        travelled += Distance(previous, path[i]);

        const float along = std::min(travelled, shown) / length;
        const View& viewer = queue.Context().Viewer;
        const Vec3 toViewer = Normalized(viewer.ToViewer(point));
        // Runs from the point before to the point after, so that the band bends evenly at a
        // corner. The ends use their single neighbour.
        const Vec3 heading = path[std::min(i + 1, path.size() - 1)] - previous;
        const float depth = Dot(point - viewer.Position, viewer.Forward());
        // Turns the share of the picture's height into metres at this depth: where the view is 100
        // metres high, 0.002 gives 0.2. Points behind the viewer count as depth 0.
        const float least = LeastShareOfPicture * 2 * viewer.HalfSizeAt(std::max(depth, 0.f)).y;
        const Vec3 side =
            Normalized(Cross(toViewer, heading)) * (std::max(Lerp(StartWidth, EndWidth, along), least) / 2);
        const Color tint = Lerp(StartColor, EndColor, along) * Tint;

        const auto next = static_cast<std::uint32_t>(vertices.size());
        vertices.push_back({point - side, toViewer, {along, 0}, tint});
        vertices.push_back({point + side, toViewer, {along, 1}, tint});
        // Two triangles join this pair of vertices to the previous one; the first pair has nothing
        // to join.
        if (i > 0) indices.insert(indices.end(), {next - 2, next, next + 1, next - 2, next + 1, next - 1});
    }
    queue.AddTriangles(material, material.Picture, vertices, indices);
}

Bounds LineRenderer::WorldBounds() const {
    return BoundsOf(Path(Object().WorldPose().Matrix()));
}

void LineRenderer::Submit(DrawQueue& queue) const {
    SubmitPath(queue, Path(queue.Poses().Placement(Object())));
}

std::vector<Vec3> LineRenderer::Path(const Mat4& localToWorld) const {
    std::vector<Vec3> path = Points;
    if (UseWorldSpace) return path;
    for (Vec3& point : path) point = Vec3(localToWorld * Vec4(point, 1));
    return path;
}

Bounds TrailRenderer::WorldBounds() const {
    return BoundsOf(Path(Object().Position()));
}

void TrailRenderer::Submit(DrawQueue& queue) const {
    SubmitPath(queue, Path(queue.Poses().Carry(Object(), Object().Position())));
}

void TrailRenderer::OnActivated() {
    RibbonRenderer::OnActivated();
    // Old marks would otherwise draw a band from where the object was when it was last active.
    Clear();
}

// Marks are dropped from the old end until one is young enough, also when nothing is emitted, so a
// stopped trail still fades away. A new one is added once the object is MinDistance from the
// newest, or when none is left.
void TrailRenderer::OnLateFrame() {
    while (!marks.empty() && Time::Now() - marks.back().Time > Lifetime) marks.pop_back();
    const Vec3 position = Object().Position();
    if (Emitting && (marks.empty() || Distance(marks.front().Position, position) >= MinDistance)) {
        marks.push_front({position, Time::Now()});
    }
}

std::vector<Vec3> TrailRenderer::Path(Vec3 head) const {
    std::vector<Vec3> path;
    // Joins the ribbon to the object; once emitting stops, only the marks remain and the trail
    // stays behind.
    if (Emitting) path.push_back(head);
    for (const Mark& mark : marks) {
        // The drawn head trails the simulated one by up to a step, and a mark at that one would fold the ribbon back.
        if (!Emitting || mark.Position != Object().Position()) path.push_back(mark.Position);
    }
    return path;
}

}
