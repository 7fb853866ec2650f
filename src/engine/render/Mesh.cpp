/*
 * Builds triangle meshes and turns them into shared, unchanging assets. AddPolygon and Append grow
 * a mesh that is still being built; Share then checks it, fills in its parts and bounds, and hands
 * it out as const.
 */
#include "engine/render/Mesh.h"

#include <fmt/core.h>

#include <algorithm>
#include <glm/matrix.hpp>
#include <stdexcept>

namespace Engine {
namespace {

void Validate(const Mesh& mesh) {
    const auto require = [&](bool holds, const char* fault) {
        if (!holds) throw std::invalid_argument(fmt::format("Mesh \"{}\" has {}", mesh.Name, fault));
    };
    require(mesh.Indices.size() % 3 == 0, "an incomplete triangle");
    for (const std::uint32_t index : mesh.Indices) require(index < mesh.Vertices.size(), "an index out of range");
    for (const MeshPart& part : mesh.Parts) {
        // Widened before adding, so that a large start and count do not wrap round to a small sum
        // that passes.
        require(std::size_t{part.FirstIndex} + part.IndexCount <= mesh.Indices.size(), "a part out of range");
    }
    require(mesh.Skin.empty() || mesh.Skin.size() == mesh.Vertices.size(), "vertices without skin weights");
    require(mesh.InverseBindPoses.size() <= Mesh::MaxBones, "too many bones");
    for (const SkinWeights& skin : mesh.Skin) {
        require(std::ranges::max(skin.Bones) < mesh.InverseBindPoses.size(), "a bone out of range");
    }
}

}

void Mesh::AddPolygon(std::span<const Vertex> corners) {
    const auto first = static_cast<std::uint32_t>(Vertices.size());
    Vertices.insert(Vertices.end(), corners.begin(), corners.end());
    // Makes a fan around the first corner, so the polygon must be convex: four corners give 0, 1,
    // 2 and 0, 2, 3. Fewer than three give no triangle.
    for (std::uint32_t i = 2; i < corners.size(); ++i) Indices.insert(Indices.end(), {first, first + i - 1, first + i});
}

void Mesh::Append(const Mesh& source, MeshPart part, const Mat4& placement, Color tint) {
    constexpr std::uint32_t NotCopied = ~0u;
    const glm::mat3 linear(placement);
    const bool mirrors = glm::determinant(linear) < 0;
    // The inverse transpose keeps normals at right angles to their surface under uneven scaling.
    // It needs a placement that does not flatten the mesh, since such a matrix has no inverse.
    const glm::mat3 normals = glm::transpose(glm::inverse(linear));

    // Remembers where each source vertex went, so triangles that share one still share it
    // afterwards, and vertices outside the part are not copied.
    std::vector<std::uint32_t> copies(source.Vertices.size(), NotCopied);
    const auto copyOf = [&](std::uint32_t index) {
        if (copies[index] == NotCopied) {
            copies[index] = static_cast<std::uint32_t>(Vertices.size());
            Vertex& vertex = Vertices.emplace_back(source.Vertices[index]);
            vertex.Position = Vec3(placement * Vec4(vertex.Position, 1));
            vertex.Normal = Normalized(normals * vertex.Normal);
            vertex.Tint = vertex.Tint * tint;
        }
        return copies[index];
    };
    for (std::uint32_t i = part.FirstIndex; i + 2 < part.FirstIndex + part.IndexCount; i += 3) {
        Indices.push_back(copyOf(source.Indices[i]));
        // A mirroring placement turns triangles inside out; swapping the last two corners turns
        // them back.
        Indices.push_back(copyOf(source.Indices[mirrors ? i + 2 : i + 1]));
        Indices.push_back(copyOf(source.Indices[mirrors ? i + 1 : i + 2]));
    }
}

MeshPtr Share(Mesh mesh) {
    Validate(mesh);
    if (mesh.Parts.empty()) mesh.Parts.push_back({0, static_cast<std::uint32_t>(mesh.Indices.size())});
    // Measured afresh from the vertices, so a box the caller left in the mesh does not count.
    mesh.Box = {};
    for (const Vertex& vertex : mesh.Vertices) mesh.Box.Add(vertex.Position);
    mesh.Vertices.shrink_to_fit();
    mesh.Indices.shrink_to_fit();
    return std::make_shared<const Mesh>(std::move(mesh));
}

}
