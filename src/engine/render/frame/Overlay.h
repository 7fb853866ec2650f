#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace Engine {

struct OverlayVertex {
    Vec2 Position{0};  ///< Screen pixels from the bottom left corner.
    Vec2 Uv{0};
    Rgba8 Tint{255, 255, 255, 255};

    // For glyphs whose alpha is a distance field with the edge at 0.5. They share batches with ordinary pictures.
    Rgba8 Outline{};
    float Sharpness = 0;     ///< Screen pixels per unit of distance. 0 draws the picture as it is.
    float OutlineWidth = 0;  ///< Units of distance, below 0.5.
};

/// What ends a batch when it changes.
struct OverlayState {
    TexturePtr Picture{};         ///< None is white.
    std::optional<Rect> Clip{};   ///< Screen pixels.
    std::optional<Vec3> Shine{};  ///< A bright diagonal band: its place (0..1 across the uvs), width and gain.

    bool operator==(const OverlayState&) const = default;
};

/// Filled by the subscribers of RenderScene::CollectOverlay. Flat triangles that are blended over the cameras' picture,
/// in the order they were added.
class OverlayList {
public:
    struct Batch {
        OverlayState State;
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
    };

    /// The indices count from the first of these vertices. Both windings are drawn.
    void AddTriangles(const OverlayState& state, std::span<const OverlayVertex> corners,
                      std::span<const std::uint32_t> triangles);

    /// The corners run round the quad.
    void AddQuad(const OverlayState& state, const std::array<OverlayVertex, 4>& corners);

    void Clear();

    std::span<const OverlayVertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }
    std::span<const Batch> Batches() const { return batches; }

private:
    std::vector<OverlayVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

}
