/*
 * Collects one pass of geometry and reduces it to sorted, merged draw calls. Begin resets the
 * queue, Add measures a renderer's distances and lets it submit, and Finish sorts and merges.
 * During submission AddMesh and AddTriangles pass through Queue, which rejects, classifies and
 * files the call, using the distances Add has just stored. Instances and loose indices are first
 * kept in submission order; Merge copies them in drawing order, so that a merged call covers one
 * unbroken run.
 */
#include "engine/render/frame/DrawQueue.h"

#include <algorithm>
#include <glm/matrix.hpp>
#include <tuple>

#include "engine/render/Renderer.h"

namespace Engine {
namespace {

PlacementRows RowsOf(const Mat4& placement) {
    // After the transpose the matrix's rows are columns, and the conversion keeps the first three
    // of them.
    return PlacementRows(glm::transpose(placement));
}

/// Calls with the same key can be drawn as one.
auto MergeKey(const DrawCall& call) {
    // Tint, placement and uv offset are left out because they vary per instance. Loose calls get
    // zeros for their index range, since their ranges always differ and Merge can lay them end to
    // end.
    return std::tuple(call.Surface, call.Picture->get(), call.Shape ? call.Shape->get() : nullptr,
                      call.Shape ? call.Part.FirstIndex : 0, call.Shape ? call.Part.IndexCount : 0, call.FirstBone,
                      call.Mirrored, call.Lamplit);
}

/// The shadow map takes depth alone, so every solid surface casts alike but for the faces it culls.
const Material& CasterOf(const Material& material) {
    // Sharing two static materials gives casters the same address in MergeKey, so meshes with
    // different materials can merge in the shadow pass.
    static const Material oneSided{.Name = "Shadow caster"};
    static const Material twoSided{.Name = "Two-sided shadow caster", .TwoSided = true};
    return material.TwoSided ? twoSided : oneSided;
}

// Calls hold a pointer to a TexturePtr, and MergeKey dereferences it, so even "no picture" needs
// an object that outlives the queue.
const TexturePtr NoPicture;

/// Water and marks on the ground lie under all else that is blended, wherever their centres are.
int BlendStage(const Material& material) {
    if (material.AlwaysOnTop) return 3;
    if (material.Shade == Shading::Water) return 0;
    return material.Decal ? 1 : 2;
}

}

std::array<Vertex, 4> Card::Corners() const {
    const auto corner = [&](float x, float y, Vec2 uv) {
        return Vertex{.Position = Center + HalfRight * x + HalfUp * y, .Uv = uv, .Tint = Tint, .Glow = Additive};
    };
    // Runs clockwise from the bottom left. As v grows downwards, the lower corners take v from
    // UvBottomRight.
    return {corner(-1, -1, {UvTopLeft.x, UvBottomRight.y}), corner(-1, 1, UvTopLeft),
            corner(1, 1, {UvBottomRight.x, UvTopLeft.y}), corner(1, -1, UvBottomRight)};
}

void DrawQueue::Begin(DrawPass newPass, const DrawContext& newContext) {
    pass = newPass;
    context = newContext;
    opaque.clear();
    blended.clear();
    bones.clear();
    looseVertices.clear();
    looseIndices.clear();
    submittedIndices.clear();
    submittedInstances.clear();
    // Loose calls keep the default FirstInstance of 0 and so use this one; Merge appends mesh
    // instances from index 1 on.
    instances.assign(1, Instance{});  // The one that loose triangles are drawn with.
}

void DrawQueue::Add(const Renderer& renderer, const Bounds& bounds) {
    const View& viewer = context.Viewer;
    // Must be set before DetailDistance is called, which divides it by the detail scale: 80 metres
    // at scale 0.8 count as 100. It is 0 when the camera is inside the bounds.
    nearest = Distance(viewer.Position, bounds.ClosestPoint(viewer.Position));
    if (renderer.DrawDistance > 0 && DetailDistance() > renderer.DrawDistance) return;
    if (pass == DrawPass::Shadow && renderer.ShadowDistance > 0 && DetailDistance() > renderer.ShadowDistance) return;

    const Vec3 toCenter = bounds.Center() - viewer.Position;
    // An orthographic view measures along its forward axis, a perspective one straight to the
    // centre. Subtracting the bias makes blended parts count as nearer, and so be drawn later.
    centerDepth = (viewer.Orthographic ? Dot(toCenter, viewer.Forward()) : Length(toCenter)) - renderer.SortBias;
    const std::optional<Lamp>& lamp = context.Light;
    lamplit =
        pass == DrawPass::World && lamp && Distance(lamp->Position, bounds.ClosestPoint(lamp->Position)) < lamp->Range;
    renderer.Submit(*this);
}

void DrawQueue::AddBone(const Mat4& skinMatrix) {
    bones.push_back(RowsOf(skinMatrix));
}

void DrawQueue::AddMesh(const MeshPtr& mesh, MeshPart part, const Material& material, const Mat4& placement, Color tint,
                        Vec2 uvOffset, int firstBone) {
    const DrawCall call{.Shape = &mesh,
                        .Part = part,
                        .Surface = &material,
                        .Picture = &material.Picture,
                        .FirstBone = firstBone,
                        .FirstInstance = static_cast<int>(submittedInstances.size()),
                        .Mirrored = glm::determinant(glm::mat3(placement)) < 0};
    const PlacementRows rows = RowsOf(placement);
    // The order matters: JoinPreviousPart expects the part to be the last opaque call already. A
    // refused or joined part must not leave an instance behind, or later indices would be off.
    if (!Queue(call, tint.A < 1) || JoinPreviousPart(rows)) return;
    submittedInstances.push_back({rows, tint, uvOffset});
}

bool DrawQueue::JoinPreviousPart(const PlacementRows& placement) {
    // Blended calls are refused in this pass, so the part just queued is at the back of the opaque
    // list.
    if (pass != DrawPass::Shadow || opaque.size() < 2) return false;
    DrawCall& previous = opaque[opaque.size() - 2];
    const DrawCall& part = opaque.back();
    // The previous call must also own the latest submitted instance, as that is the placement
    // compared here. Indices 0 to 299 followed by 300 to 449 of the same mesh become one call of
    // 450. Surfaces were already swapped for shared casters, so parts with different materials can
    // join.
    const bool joins = previous.Shape && previous.Shape->get() == part.Shape->get() &&
                       previous.Part.FirstIndex + previous.Part.IndexCount == part.Part.FirstIndex &&
                       previous.Surface == part.Surface && previous.FirstBone == part.FirstBone &&
                       previous.Mirrored == part.Mirrored &&
                       previous.FirstInstance + 1 == static_cast<int>(submittedInstances.size()) &&
                       submittedInstances.back().Placement == placement;
    if (!joins) return false;
    previous.Part.IndexCount += part.Part.IndexCount;
    opaque.pop_back();
    return true;
}

void DrawQueue::AddTriangles(const Material& material, const TexturePtr& picture, std::span<const Vertex> vertices,
                             std::span<const std::uint32_t> indices) {
    const MeshPart part{static_cast<std::uint32_t>(submittedIndices.size()),
                        static_cast<std::uint32_t>(indices.size())};
    // Nothing has been stored yet, so a refusal leaves no stray indices or vertices.
    if (!Queue({.Part = part, .Surface = &material, .Picture = &picture}, false)) return;

    const auto first = static_cast<std::uint32_t>(looseVertices.size());
    // Indices arrive relative to the given vertices: with 4 loose vertices already present, index
    // 2 becomes 6.
    for (const std::uint32_t index : indices) submittedIndices.push_back(first + index);
    looseVertices.insert(looseVertices.end(), vertices.begin(), vertices.end());
}

void DrawQueue::AddCard(const Material& material, const TexturePtr& picture, const Card& card) {
    static constexpr std::uint32_t Triangles[] = {0, 1, 2, 0, 2, 3};
    AddTriangles(material, picture, card.Corners(), Triangles);
}

bool DrawQueue::Queue(DrawCall call, bool faded) {
    const Material& material = *call.Surface;
    // Covers fading by instance tint as well as by material: an alpha below 1 in either makes the
    // call blended.
    call.Blended = faded || material.Tint.A < 1 || material.AlwaysOnTop || material.Blend == Blending::Alpha ||
                   material.Blend == Blending::Additive;
    // A depth that is not a number would break the ordering that the sorts rely on.
    if (call.Part.IndexCount == 0 || !std::isfinite(centerDepth)) return false;
    if (pass == DrawPass::Shadow) {
        if (call.Blended || material.Decal || material.Shade == Shading::Water) return false;
        // The reference above still names the original material, so the tests below do not see the
        // caster.
        call.Surface = &CasterOf(material);
        call.Picture = &NoPicture;
    }

    call.Lamplit = lamplit && (material.Shade == Shading::Lit || material.Shade == Shading::Facade);
    call.Distance = call.Blended ? centerDepth : nearest;
    // Water has the dearest pixels and lies under everything, so it comes last.
    if (material.Shade == Shading::Water && !call.Blended) call.Distance = Infinity;

    std::vector<DrawCall>& calls = call.Blended ? blended : opaque;
    // Extends the last loose call when its indices end where these begin, so a run of cards from
    // one renderer can become one call before any sorting. The distances must match, because a
    // call has one place in the order.
    const bool continuesLast = !call.Shape && !calls.empty() && MergeKey(calls.back()) == MergeKey(call) &&
                               calls.back().Distance == call.Distance &&
                               calls.back().Part.FirstIndex + calls.back().Part.IndexCount == call.Part.FirstIndex;
    if (continuesLast) {
        calls.back().Part.IndexCount += call.Part.IndexCount;
    } else {
        calls.push_back(call);
    }
    return true;
}

void DrawQueue::Finish() {
    // Equal keys have to be neighbours for Merge. Within a key the nearest comes first, so the
    // merged call keeps the smallest distance, by which the next sort puts the calls front to
    // back.
    std::ranges::sort(opaque, {}, [](const DrawCall& call) { return std::pair(MergeKey(call), call.Distance); });
    Merge(opaque);
    std::ranges::stable_sort(opaque, {}, &DrawCall::Distance);

    // Blended calls must keep their back-to-front order, so they are sorted before merging and
    // only those that happen to be neighbours join. The stable sort leaves ties in submission
    // order.
    std::ranges::stable_sort(blended, {},
                             [](const DrawCall& call) { return std::pair(BlendStage(*call.Surface), -call.Distance); });
    Merge(blended);
}

/// Joins neighbours with the same key, laying their instances or indices side by side.
void DrawQueue::Merge(std::vector<DrawCall>& calls) {
    std::size_t kept = 0;
    // Works on a copy, since the list is compacted in place and the original entry must keep its
    // submission index until it is read.
    for (DrawCall call : calls) {
        if (call.Shape) {
            // Appended for each mesh call, merged or not. From a fresh queue, the calls A, A, B
            // fill instances 1, 2 and 3, giving A a first instance of 1 with a count of 2, and B a
            // first instance of 3.
            instances.push_back(submittedInstances[call.FirstInstance]);
            call.FirstInstance = static_cast<int>(instances.size()) - 1;
        } else {
            const auto source = submittedIndices.begin() + call.Part.FirstIndex;
            call.Part.FirstIndex = static_cast<std::uint32_t>(looseIndices.size());
            looseIndices.insert(looseIndices.end(), source, source + call.Part.IndexCount);
        }

        if (kept == 0 || MergeKey(calls[kept - 1]) != MergeKey(call)) {
            calls[kept++] = call;
        } else if (call.Shape) {
            ++calls[kept - 1].InstanceCount;
        } else {
            // The indices were copied directly behind those of the kept call, so a larger count is
            // enough to include them.
            calls[kept - 1].Part.IndexCount += call.Part.IndexCount;
        }
    }
    calls.resize(kept);
}

int DrawQueue::TriangleCount() const {
    int count = 0;
    for (const auto calls : {Opaque(), Blended()}) {
        // A merged mesh counts once per instance: 36 indices in 5 instances are 60 triangles.
        for (const DrawCall& call : calls) count += static_cast<int>(call.Part.IndexCount / 3) * call.InstanceCount;
    }
    return count;
}

}
