#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Assets.h"

namespace Engine {

/// Colour, gloss and glow are per vertex, so that a whole model can be one draw call with the default material.
struct Vertex {
    Vec3 Position{0};
    Vec3 Normal{0, 1, 0};
    Vec2 Uv{0};  ///< (0, 0) is the top left corner of the picture.
    Color Tint{1, 1, 1, 1};
    float Gloss = 0;  ///< 0..1, how much of the sky and the sun it mirrors: 0.3 for car paint, 0.8 for glass.
    float Glow = 0;   ///< 0..1, how far it keeps its own colour whatever the light: lamps, signs, visors.
};

/// The bones that move one vertex. The weights add up to 1.
struct SkinWeights {
    std::array<std::uint8_t, 4> Bones{};
    Vec4 Weights{1, 0, 0, 0};
};

/// A run of indices that is drawn with one material.
struct MeshPart {
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;
};

/// Triangles. The front of (a, b, c) is the side that cross(b - a, c - a) points to, from where it runs clockwise.
struct Mesh {
    static constexpr int MaxBones = 64;

    std::string Name;
    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;
    std::vector<MeshPart> Parts;  ///< Part i takes the renderer's material i. Leave empty for a single part.

    std::vector<SkinWeights> Skin;       ///< One per vertex, or none for a rigid mesh.
    std::vector<Mat4> InverseBindPoses;  ///< Per bone: from the mesh's space to the bone's, in the modelled pose.

    Bounds Box;  ///< Filled in by Share.

    int TriangleCount() const { return static_cast<int>(Indices.size() / 3); }

    /// Adds a triangle fan over the corners, which are given clockwise as seen from the front.
    void AddPolygon(std::span<const Vertex> corners);

    /// Adds one part of a rigid mesh, moved and tinted. A mirroring placement keeps the fronts outside.
    void Append(const Mesh& source, MeshPart part, const Mat4& placement, Color tint = {1, 1, 1, 1});
};

/// Finishes a mesh for drawing. Throws std::invalid_argument when an index, a part or a bone is out of range.
MeshPtr Share(Mesh mesh);

}
