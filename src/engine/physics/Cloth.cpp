/*
 * Simulates a sheet as knots joined by threads and writes the result into the renderer's mesh.
 * Weave reads that mesh once, before Show first overwrites it, to get the knots, the threads and
 * the map from vertices to knots. A late frame moves the knots along with the object, runs Advance
 * in short substeps and ends in Show. Knots live in world space, so Straighten has to place them
 * anew whenever the cloth is switched on.
 */
#include "engine/physics/Cloth.h"

#include <algorithm>
#include <set>

#include "engine/base/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/geometry/Gap.h"
#include "engine/render/meshes/DynamicMeshRenderer.h"
#include "engine/scene/time/Time.h"

namespace Engine {
namespace {

constexpr float LongestSubstep = 1 / 110.f;
constexpr int Relaxations = 2;
constexpr float FastestCarry = 300;  ///< Metres per second; anything faster is a teleport.
constexpr float StrongestPull = 12;  ///< Metres per second squared that threads and obstacles may add.
constexpr float Breeze = 0.8f;       ///< Metres per second of gusts even at a standstill.
constexpr float RippleRate = 13;     ///< Radians per second.
constexpr float RippleDensity = 9;   ///< Radians per metre.

}

void Cloth::OnCreated() {
    renderer = Object().Get<DynamicMeshRenderer>();
    if (!renderer) return Log::Error("The cloth {} has no DynamicMeshRenderer", Object().Path());
    Weave();
}

void Cloth::OnActivated() {
    Straighten();
    lastPosition = Object().Position();
    lastDrawnPosition = lastPosition + Physics::DrawnShift(Object());
}

void Cloth::OnDeactivated() {
    Straighten();
    Show();
}

void Cloth::Straighten() {
    for (Knot& knot : knots) {
        knot.Position = Object().TransformPoint(knot.Modelled);
        knot.Velocity = {};
    }
}

// The sheet is carried along whole and feels its travel only as wind, so no speed or jump can stretch it.
void Cloth::OnLateFrame() {
    const float seconds = Time::Delta();
    // A frame without time leaves lastPosition as it was, so its travel is made up in the next
    // one.
    if (knots.empty() || seconds == 0) return;
    const Vec3 position = Object().Position(), drawn = position + Physics::DrawnShift(Object());
    for (Knot& knot : knots) knot.Position += position - lastPosition;
    const Vec3 velocity = (drawn - lastDrawnPosition) / seconds;
    lastPosition = position;
    lastDrawnPosition = drawn;

    // Carried at 5 m/s in still air, the sheet feels 5 m/s from ahead; at 20 it feels only
    // MaxAirSpeed. A jump of 10 m in 1/60 s counts as 600 m/s and brings no wind at all.
    const Vec3 air = Length(velocity) < FastestCarry ? ClampLength(Wind - velocity, MaxAirSpeed) : Vec3{};
    const int substeps = CeilToInt(seconds / LongestSubstep);
    for (int i = 0; i < substeps; ++i) Advance(seconds / static_cast<float>(substeps), air);
    Show();
}

void Cloth::Weave() {
    for (const Vertex& vertex : renderer->Geometry.Vertices) {
        const auto same = std::ranges::find_if(
            knots, [&](const Knot& knot) { return Approximately(knot.Modelled, vertex.Position); });
        // Taken before the push: without a match this equals the size of `knots`, the index that
        // the new knot is about to get.
        knotOfVertex.push_back(static_cast<int>(same - knots.begin()));
        if (same == knots.end())
            knots.push_back({.Modelled = vertex.Position, .Pinned = vertex.Position.y >= PinnedAbove});
    }
    for (Knot& knot : knots) {
        const auto remoteness = [&](const Knot& other) {
            return other.Pinned ? Distance(other.Modelled, knot.Modelled) : Infinity;
        };
        // With nothing pinned every distance is infinite and this yields knot 0, hence the test of
        // anchor.Pinned in Tighten.
        knot.Anchor = static_cast<int>(std::ranges::min_element(knots, {}, remoteness) - knots.begin());
    }

    std::set<std::pair<int, int>> edges;
    const auto& indices = renderer->Geometry.Indices;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        // Wraps within the triangle: 3 leads to 4, 4 to 5 and 5 back to 3.
        const std::size_t next = i - i % 3 + (i + 1) % 3;
        edges.insert(std::minmax(knotOfVertex[indices[i]], knotOfVertex[indices[next]]));
    }
    for (const auto& [from, to] : edges)
        threads.push_back({from, to, Distance(knots[from].Modelled, knots[to].Modelled)});
}

void Cloth::Advance(float seconds, Vec3 air) {
    const float gusts = Length(air) * Flutter + Breeze;
    for (Knot& knot : knots) {
        const float phase = Time::Now() * RippleRate + (knot.Modelled.y + knot.Modelled.x / 2) * RippleDensity;
        const Vec3 gust = Vec3{std::sin(phase * 0.7f), std::sin(phase), std::cos(phase * 0.9f)} * gusts;
        knot.Velocity = Lerp(knot.Velocity + Physics::Gravity * seconds, air + gust, AirDrag * seconds);
        knot.Before = knot.Position;
        knot.Position = knot.Pinned ? Object().TransformPoint(knot.Modelled) : knot.Position + knot.Velocity * seconds;
    }
    for (int i = 0; i < Relaxations; ++i) Tighten();
    // Comes last, so that the threads cannot pull a knot back into an obstacle within the same
    // substep.
    KeepOutOfObstacles();
    for (Knot& knot : knots) {
        // A wearer who snaps into another pose drags the sheet along, but must not fling it.
        const float fastest = std::min(MaxAirSpeed, Length(knot.Velocity) + StrongestPull * seconds);
        // The speed comes from the corrected positions, so the pull of threads and obstacles
        // carries over, but in a substep of 1/120 s it can add no more than 0.1 m/s.
        knot.Velocity = ClampLength((knot.Position - knot.Before) / seconds, fastest);
    }
}

void Cloth::Tighten() {
    const float scale = std::abs(Object().Scale().y);
    for (const Thread& thread : threads) {
        Knot &from = knots[thread.From], &to = knots[thread.To];
        const Vec3 span = to.Position - from.Position;
        // A thread of length 1 stretched to 1.2 moves two free ends by 0.1 each, or a single free
        // end by 0.2 when the other is pinned. For a squeezed thread the excess points the other
        // way and pushes the ends apart.
        const Vec3 excess = (span - Normalized(span) * (thread.Length * scale)) * (from.Pinned || to.Pinned ? 1 : 0.5f);
        if (!from.Pinned) from.Position += excess;
        if (!to.Pinned) to.Position -= excess;
    }
    for (Knot& knot : knots) {
        const Knot& anchor = knots[knot.Anchor];
        // A few passes over the threads can leave a long sheet stretched, so each knot is also
        // held within its modelled distance of its anchor.
        const float tether = Distance(knot.Modelled, anchor.Modelled) * scale;
        if (anchor.Pinned) knot.Position = anchor.Position + ClampLength(knot.Position - anchor.Position, tether);
    }
}

void Cloth::KeepOutOfObstacles() {
    for (const Obstacle& obstacle : Obstacles) {
        if (!obstacle.Carrier) continue;
        const Pose& pose = obstacle.Carrier->WorldPose();
        const Physics::Form form{Physics::Round{pose.TransformPoint(obstacle.From), pose.TransformPoint(obstacle.To),
                                                obstacle.Radius * std::abs(pose.Scale.y)}};
        for (Knot& knot : knots) {
            const Physics::Gap gap = GapBetween({Physics::Round::Ball(knot.Position, 0)}, form);
            if (gap.Distance < 0 && !knot.Pinned) knot.Position = gap.Point;
        }
    }
}

void Cloth::Show() {
    if (!renderer) return;
    Mesh& mesh = renderer->Geometry;
    for (std::size_t i = 0; i < mesh.Vertices.size(); ++i) {
        mesh.Vertices[i].Position = Object().InverseTransformPoint(knots[knotOfVertex[i]].Position);
        mesh.Vertices[i].Normal = {};
    }
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        Vertex &a = mesh.Vertices[mesh.Indices[i]], &b = mesh.Vertices[mesh.Indices[i + 1]];
        Vertex& c = mesh.Vertices[mesh.Indices[i + 2]];
        const Vec3 facing = Cross(b.Position - a.Position, c.Position - a.Position);
        // The cross product grows with the triangle's area, so larger triangles weigh more.
        // Summing by vertex, not by knot, keeps the normals of a sheet's two faces apart.
        for (Vertex* corner : {&a, &b, &c}) corner->Normal += facing;
    }
    for (Vertex& vertex : mesh.Vertices) vertex.Normal = Normalized(vertex.Normal);
}

}
