#pragma once

#include "engine/navigation/NavGeometry.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

inline constexpr int NavTileCells = 96;       ///< Along each side of a tile.
inline constexpr float NavCellHeight = 0.1f;  ///< Metres.

/// One storey of one square of the mesh.
struct NavTile {
    struct Placement {
        int X, Z, Storey;
        Bounds Box;
    };

    Placement Place;
    /// The heights, areas and connections of its cells, run-length packed, from which a carved tile is rebuilt.
    std::string Cells;
    /// The uncarved polygons, in the path finder's own format.
    std::string Polygons;
};

/// A baked mesh as plain data.
struct NavMeshData {
    Vec3 Origin{};
    std::vector<NavTile> Tiles;
};

/// Uses every core. Throws std::runtime_error for geometry that is too intricate.
NavMeshData BakeNavMesh(const NavGeometry& geometry, NavAgentType type);

std::string PackCells(std::span<const unsigned char> heights, std::span<const unsigned char> areas,
                      std::span<const unsigned char> connections);
/// Empty when nothing is left to walk on.
std::string BuildTilePolygons(const NavTile& tile, NavAgentType type, std::span<const NavCarving> carvings = {});
/// All that `carving` takes from a mesh, which is more than itself by the size of the agent.
NavCarving Inflated(const NavCarving& carving, NavAgentType type);

/// Differs whenever the bake would.
std::uint64_t Fingerprint(const NavGeometry& geometry, NavAgentType type);
std::string SaveNavMesh(const NavMeshData& data, std::uint64_t fingerprint);
/// None for bytes that are damaged, or were saved with another fingerprint.
std::optional<NavMeshData> LoadNavMesh(std::string_view bytes, std::uint64_t fingerprint);

/// The mark that an area's cells carry; 0 cannot be walked.
constexpr unsigned char CellMark(NavArea area) {
    return area == NavArea::NotWalkable ? 0 : static_cast<unsigned char>(area) + 1;
}

}
