/*
 * Builds the polygons of one tile from its packed cells, with holes cut where carvings lie.
 * BuildTilePolygons unpacks the cells, lets Carve mark the blocked ones, and runs Detour's
 * regions, contours and polygon mesh, each made from the one before. Serialise then turns the
 * result into the bytes that a NavMesh installs. PackCells and UnpackCells must agree on the
 * format.
 */
#include "engine/navigation/NavTile.h"

#include "engine/math/Rotation.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

constexpr std::size_t CellCount = NavTileCells * NavTileCells;
constexpr float MaxEdgeError = 1.1f;  // Cells that an outline may stray from the true edge.

std::vector<unsigned char> UnpackCells(std::string_view packed) {
    std::vector<unsigned char> cells;
    for (std::size_t i = 0; i + 1 < packed.size(); i += 2) {
        // Each pair is a count and a value: 3, 7 becomes 7, 7, 7.
        cells.insert(cells.end(), static_cast<unsigned char>(packed[i]), static_cast<unsigned char>(packed[i + 1]));
    }
    return cells;
}

void Carve(dtTileCacheLayer& layer, const NavTile& tile, float cellSize, const NavCarving& carving) {
    const Vec3 origin = tile.Place.Box.Min;
    const Quat toCarving = Euler(0, -carving.Yaw, 0);
    for (std::size_t i = 0; i < CellCount; ++i) {
        // Cells run along x first: cell 100 is column 4 of row 1, so with cells of 0.25 m its
        // centre is at x 1.125 and z 0.375.
        const Vec3 cell{(static_cast<float>(i % NavTileCells) + 0.5f) * cellSize, layer.heights[i] * NavCellHeight,
                        (static_cast<float>(i / NavTileCells) + 0.5f) * cellSize};
        // Turning the cell back by the yaw lets the box be tested along its own axes.
        const Vec3 local = toCarving * (origin + cell - carving.Center);
        if (std::abs(local.x) <= carving.Extents.x && std::abs(local.y) <= carving.Extents.y &&
            std::abs(local.z) <= carving.Extents.z) {
            layer.areas[i] = CellMark(NavArea::NotWalkable);
        }
    }
}

std::string Serialise(dtTileCachePolyMesh& mesh, const NavTile& tile, const NavAgentSize& size) {
    // Undoes the 1 that CellMark adds and stores the area as a single bit, which the query filters
    // test. Mark 0 does not occur here, as Detour makes no polygons from such cells.
    for (int i = 0; i < mesh.npolys; ++i)
        mesh.flags[i] = static_cast<unsigned short>(NavAreaBit(static_cast<NavArea>(mesh.areas[i] - 1)));

    // What stays zero is left out: Detour then stores no off-mesh links and no bounding volume
    // tree, and makes simple detail triangles itself.
    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = mesh.flags;
    params.polyCount = mesh.npolys;
    params.nvp = DT_VERTS_PER_POLYGON;
    params.walkableHeight = size.Height;
    params.walkableRadius = size.Radius;
    params.walkableClimb = size.StepHeight;
    params.tileX = tile.Place.X;
    params.tileY = tile.Place.Z;
    params.tileLayer = tile.Place.Storey;
    params.cs = size.CellSize;
    params.ch = NavCellHeight;
    std::copy_n(&tile.Place.Box.Min.x, 3, params.bmin);
    std::copy_n(&tile.Place.Box.Max.x, 3, params.bmax);

    unsigned char* data = nullptr;
    int length = 0;
    if (!dtCreateNavMeshData(&params, &data, &length))
        throw std::runtime_error("A navigation tile could not be stored");
    // Detour allocated the block, so its own dtFree must release it, even if copying into the
    // string throws.
    const std::unique_ptr<unsigned char, decltype(&dtFree)> owner(data, dtFree);
    return {data, data + length};
}

}

std::string PackCells(std::span<const unsigned char> heights, std::span<const unsigned char> areas,
                      std::span<const unsigned char> connections) {
    constexpr std::size_t LongestRun = 255;
    std::string packed;
    // The planes follow one another in the order in which BuildTilePolygons points at them. No run
    // crosses from one into the next.
    for (std::span<const unsigned char> cells : {heights, areas, connections}) {
        while (!cells.empty()) {
            // A count has to fit into one byte, so 600 equal cells become runs of 255, 255 and 90:
            // six bytes.
            std::size_t run = 1;
            while (run < std::min(cells.size(), LongestRun) && cells[run] == cells[0]) ++run;
            packed += {static_cast<char>(run), static_cast<char>(cells[0])};
            cells = cells.subspan(run);
        }
    }
    return packed;
}

// For a Person, 1.8 m high with a step of 0.4 m, the centre sinks by 0.7 m and the half height
// grows by 1.1 m: the bottom drops by 1.8 m and the top rises by 0.4 m.
NavCarving Inflated(const NavCarving& carving, NavAgentType type) {
    const NavAgentSize size = SizeOf(type);
    // It blocks the ground that it hangs over by less than the agent's height, and the step above its top.
    return {carving.Center + Axis::Down * ((size.Height - size.StepHeight) / 2),
            carving.Extents + Vec3{size.Radius, (size.Height + size.StepHeight) / 2, size.Radius}, carving.Yaw};
}

std::string BuildTilePolygons(const NavTile& tile, NavAgentType type, std::span<const NavCarving> carvings) {
    const NavAgentSize size = SizeOf(type);
    std::vector<unsigned char> cells = UnpackCells(tile.Cells);
    cells.resize(4 * CellCount);  // The fourth plane receives the regions.
    dtTileCacheLayerHeader header{};
    header.width = header.height = NavTileCells;
    // The layer points into `cells`, which must not be resized from here on.
    dtTileCacheLayer layer{&header, 0, &cells[0], &cells[CellCount], &cells[2 * CellCount], &cells[3 * CellCount]};
    // Has to come before the regions, which are formed from the area marks.
    for (const NavCarving& carving : carvings) Carve(layer, tile, size.CellSize, Inflated(carving, type));

    // Declared before the contours and the mesh, because their deleters still use it.
    dtTileCacheAlloc memory;
    const std::shared_ptr<dtTileCacheContourSet> contours(dtAllocTileCacheContourSet(&memory),
                                                          std::bind_front(dtFreeTileCacheContourSet, &memory));
    const std::shared_ptr<dtTileCachePolyMesh> mesh(dtAllocTileCachePolyMesh(&memory),
                                                    std::bind_front(dtFreeTileCachePolyMesh, &memory));
    // In cell heights: 4 for a Person, 3 for a Car. Rounding absorbs the error of the float
    // division.
    const int step = RoundToInt(size.StepHeight / NavCellHeight);
    if (dtStatusFailed(dtBuildTileCacheRegions(&memory, layer, step)) ||
        dtStatusFailed(dtBuildTileCacheContours(&memory, layer, step, MaxEdgeError, *contours)) ||
        dtStatusFailed(dtBuildTileCachePolyMesh(&memory, *contours, *mesh))) {
        throw std::runtime_error(fmt::format("The navigation tile at ({}, {}) is too intricate", tile.Place.Box.Min.x,
                                             tile.Place.Box.Min.z));
    }
    // Detour refuses to store a tile without polygons; an empty string makes Install leave the
    // place bare.
    return mesh->npolys > 0 ? Serialise(*mesh, tile, size) : std::string();
}

}
