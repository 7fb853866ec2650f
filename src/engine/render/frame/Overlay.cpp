/*
 * Gathers flat triangles into shared vertex and index lists, and starts a new batch only where the
 * state differs from the one before, which keeps the order of drawing.
 */
#include "engine/render/frame/Overlay.h"

namespace Engine {

void OverlayList::AddTriangles(const OverlayState& state, std::span<const OverlayVertex> corners,
                               std::span<const std::uint32_t> triangles) {
    if (triangles.empty()) return;
    if (batches.empty() || batches.back().State != state) {
        batches.push_back({state, static_cast<std::uint32_t>(indices.size())});
    }
    batches.back().IndexCount += static_cast<std::uint32_t>(triangles.size());
    // Must come before the corners are appended: with 4 vertices stored, index 2 becomes 6.
    for (const std::uint32_t index : triangles) indices.push_back(static_cast<std::uint32_t>(vertices.size()) + index);
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}

void OverlayList::AddQuad(const OverlayState& state, const std::array<OverlayVertex, 4>& corners) {
    static constexpr std::uint32_t Triangles[] = {0, 1, 2, 0, 2, 3};
    AddTriangles(state, corners, Triangles);
}

void OverlayList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

}
