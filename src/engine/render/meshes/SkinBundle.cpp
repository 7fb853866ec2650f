/*
 * Merges skinned meshes that can share one draw state into a single mesh and draws it with one set
 * of bones. Sources lists the members that could merge, and Current picks those that match the
 * first accepted one and rebuilds the mesh through Join only when that selection has changed.
 * Everything else asks Current first and then reads the cached `merged`, which changes inside
 * const methods. Members call Draws before drawing themselves, so both sides must go by the same
 * selection.
 */
#include "engine/render/meshes/SkinBundle.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/frame/DrawQueue.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"

namespace Engine {
namespace {

// Levels and shadow meshes switch shape by distance or pass, which one fixed merged mesh cannot
// follow. This check also ensures that the mesh pointers read in DrawAlike and Join are set.
bool CanMerge(const SkinnedMeshRenderer& member) {
    return member.Mesh && !member.Mesh->Skin.empty() && member.Levels.empty() && !member.ShadowMesh;
}

/// Whether one call can serve both. Culling goes by the bundle's own range and distances.
bool DrawAlike(const SkinnedMeshRenderer& member, const SkinnedMeshRenderer& first, const Renderer& bundle) {
    // Equal bones and bind poses let one block of bone matrices serve every member; the tint,
    // offset and shadow flag are later taken from the first member alone.
    return member.Bones == first.Bones && member.Tint == first.Tint && member.UvOffset == first.UvOffset &&
           member.CastsShadow == first.CastsShadow && member.Range == bundle.Range &&
           member.DrawDistance == bundle.DrawDistance && member.SortBias == bundle.SortBias &&
           member.Mesh->InverseBindPoses == first.Mesh->InverseBindPoses;
}

/// The parts of all meshes that take one material become one part, in the order the materials first appear.
Mesh Join(std::span<const SkinnedMeshRenderer* const> members, std::vector<MaterialPtr>& materials) {
    // Needs at least one member, and all must have the same bind poses, since only the first one's
    // are kept.
    Mesh joined{.Name = "Bundle"};
    joined.InverseBindPoses = members.front()->Mesh->InverseBindPoses;
    std::vector<std::uint32_t> firstVertex;
    for (const SkinnedMeshRenderer* member : members) {
        const Mesh& mesh = *member->Mesh;
        // Indices are shifted by this start: if the first mesh has 100 vertices, index 7 of the
        // second becomes 107.
        firstVertex.push_back(static_cast<std::uint32_t>(joined.Vertices.size()));
        joined.Vertices.insert(joined.Vertices.end(), mesh.Vertices.begin(), mesh.Vertices.end());
        joined.Skin.insert(joined.Skin.end(), mesh.Skin.begin(), mesh.Skin.end());
    }

    materials.clear();
    for (const SkinnedMeshRenderer* member : members) {
        for (std::size_t part = 0; part < member->Mesh->Parts.size(); ++part) {
            // A missing material counts as null, so all parts without one end up together in a
            // single plain part.
            const MaterialPtr material = part < member->Materials.size() ? member->Materials[part] : nullptr;
            if (std::ranges::find(materials, material) == materials.end()) materials.push_back(material);
        }
    }
    for (const MaterialPtr& material : materials) {
        const auto first = static_cast<std::uint32_t>(joined.Indices.size());
        for (std::size_t i = 0; i < members.size(); ++i) {
            const Mesh& mesh = *members[i]->Mesh;
            for (std::size_t part = 0; part < mesh.Parts.size(); ++part) {
                const MaterialPtr own = part < members[i]->Materials.size() ? members[i]->Materials[part] : nullptr;
                if (own != material) continue;
                const auto indices =
                    std::span(mesh.Indices).subspan(mesh.Parts[part].FirstIndex, mesh.Parts[part].IndexCount);
                for (const std::uint32_t index : indices) joined.Indices.push_back(firstVertex[i] + index);
            }
        }
        // Parts are added in the order of `materials`, and Submit relies on both lists having
        // matching positions.
        joined.Parts.push_back({first, static_cast<std::uint32_t>(joined.Indices.size()) - first});
    }
    return joined;
}

}

bool SkinBundle::Draws(const SkinnedMeshRenderer& member) const {
    if (!IsLive()) return false;
    const Merged& current = Current();
    // Without a merged shape this is false even for a member in Taken, so a lone member goes on
    // drawing itself.
    return current.Shape && std::ranges::find(current.Taken, &member) != current.Taken.end();
}

std::vector<SkinBundle::Entry> SkinBundle::Sources() const {
    std::vector<Entry> sources;
    for (const Ref<SkinnedMeshRenderer>& member : Members) {
        if (member && member->IsLive() && !member->IsDestroyed() && CanMerge(*member))
            sources.push_back({member.Get(), member->Mesh, member->Materials});
    }
    return sources;
}

const SkinBundle::Merged& SkinBundle::Current() const {
    std::vector<Entry> sources = Sources();
    // The members' other fields are read on every call, since none of them costs a new mesh.
    std::vector<const SkinnedMeshRenderer*> taken;
    for (const Entry& source : sources) {
        // Until one is taken, a source is compared with itself, which leaves only the bundle's
        // range, distance and bias to decide. If the first source fails on these, the next one
        // that passes becomes the reference.
        const SkinnedMeshRenderer& first = taken.empty() ? *source.Member : *taken.front();
        if (DrawAlike(*source.Member, first, *this)) taken.push_back(source.Member);
    }
    // Both lists must match: a changed tint can alter who is taken while the sources stay equal.
    if (sources == merged.Sources && taken == merged.Taken) return merged;

    merged.Sources = std::move(sources);
    merged.Taken = std::move(taken);
    // With fewer than two members Join is skipped and Materials keeps its old content, so it may
    // be read only while Shape is set.
    merged.Shape = merged.Taken.size() < 2 ? nullptr : Share(Join(merged.Taken, merged.Materials));
    return merged;
}

Bounds SkinBundle::WorldBounds() const {
    Bounds bounds;
    if (!Current().Shape) return bounds;
    for (const SkinnedMeshRenderer* member : merged.Taken) bounds.Add(member->WorldBounds());
    return bounds;
}

bool SkinBundle::IsShadowCaster() const {
    // DrawAlike has made this flag equal for all taken members, so the first speaks for them.
    return Current().Shape && merged.Taken.front()->CastsShadow;
}

void SkinBundle::Submit(DrawQueue& queue) const {
    if (!Current().Shape) return;
    const SkinnedMeshRenderer& first = *merged.Taken.front();
    // The bones are added once for the whole bundle, and every part below points at the same
    // block.
    const int firstBone = first.AddBones(queue, *merged.Shape);
    for (std::size_t i = 0; i < merged.Shape->Parts.size(); ++i) {
        const Material& material = merged.Materials[i] ? *merged.Materials[i] : PlainMaterial();
        // The bone matrices already lead to world space, hence the identity placement.
        queue.AddMesh(merged.Shape, merged.Shape->Parts[i], material, Mat4{1}, first.Tint, first.UvOffset, firstBone);
    }
}

}
