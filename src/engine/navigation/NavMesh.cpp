/*
 * Answers path queries on a Detour mesh and swaps single tiles in it when the carvings change. The
 * constructor installs the baked polygons; SetCarvings later replaces the tiles whose cuts differ
 * and takes a new revision, by which Advance recognises outdated paths. FindPath tries a straight
 * walk first and searches only when that is blocked, then lets Corners pull the corridor taut. The
 * corridors hold Detour references, which mean something only on the mesh and revision they came
 * from.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/base/Log.h"
#include "engine/math/Rotation.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <stdexcept>

namespace Engine {
namespace {

// Detour's 32-bit references keep the other 10 bits for a salt, and its set-up fails with fewer.
constexpr int ReferenceBits = 22;  // Shared between the number of a tile and that of a polygon in it.
constexpr int SearchNodes = 8192;
constexpr int LongestCorridor = 1024;
constexpr int MostCorners = 256;

// One counter serves all meshes, so a revision tells apart both two states of one mesh and two
// meshes. The first is 1.
std::uint64_t NewRevision() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

dtQueryFilter FilterOf(int areaMask) {
    dtQueryFilter filter;
    // A polygon passes when its flags share a bit with the mask. Detour's flags have 16 bits, so
    // higher bits of the mask are lost.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask));
    return filter;
}

bool Touches(const NavCarving& carving, NavAgentType type, const NavTile& tile) {
    const NavCarving cut = Inflated(carving, type);
    // The half diagonal covers the box at any yaw: extents of 3 and 4 give a radius of 5. At worst
    // a tile is counted that the turned box just misses.
    const float radius = Length(Flat(cut.Extents));
    return Bounds::FromCenter(cut.Center, Vec3{radius, cut.Extents.y, radius} * 2.f).Intersects(tile.Place.Box);
}

}

NavMesh::NavMesh(NavMeshData baked, NavAgentType type)
    : data(std::move(baked)),
      type(type),
      revision(NewRevision()),
      mesh(dtAllocNavMesh(), dtFreeNavMesh),
      query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
    constexpr int LeastTileBits = 6;
    // 100 tiles need 7 bits, which leaves 15 for polygons: room for 128 tiles of 32768 each. An
    // empty mesh gets the least, 6 bits.
    const int tileBits = std::max(LeastTileBits, static_cast<int>(std::bit_width(data.Tiles.size())));
    const float side = NavTileCells * SizeOf(type).CellSize;
    const dtNavMeshParams params{
        {data.Origin.x, data.Origin.y, data.Origin.z}, side, side, 1 << tileBits, 1 << (ReferenceBits - tileBits)};
    if (dtStatusFailed(mesh->init(&params)) || dtStatusFailed(query->init(mesh.get(), SearchNodes))) {
        throw std::runtime_error("The navigation mesh could not be set up");
    }
    for (const NavTile& tile : data.Tiles) Install(tile, tile.Polygons);
}

void NavMesh::Install(const NavTile& tile, std::string_view polygons) {
    // Detour refuses a tile where one already stands, so the old one has to go first.
    if (const dtTileRef old = mesh->getTileRefAt(tile.Place.X, tile.Place.Z, tile.Place.Storey))
        mesh->removeTile(old, nullptr, nullptr);
    if (polygons.empty()) return;

    // Detour takes over the block it is given and writes links into it, so it gets a copy and the
    // baked polygons stay as they were for later restoring.
    auto* copy = static_cast<unsigned char*>(dtAlloc(polygons.size(), DT_ALLOC_PERM));
    std::ranges::copy(polygons, copy);
    // A higher polygon number would run into the bits of the tile number.
    const bool fits = reinterpret_cast<const dtMeshHeader*>(copy)->polyCount <= mesh->getParams()->maxPolys;
    if (fits && dtStatusSucceed(mesh->addTile(copy, static_cast<int>(polygons.size()), DT_TILE_FREE_DATA, 0, nullptr)))
        return;
    // Ownership passes only when the tile is added; after a refusal the block is still ours.
    dtFree(copy);
    Log::Error("The navigation tile at ({}, {}) does not fit into the mesh", tile.Place.Box.Min.x,
               tile.Place.Box.Min.z);
}

void NavMesh::SetCarvings(std::span<const NavCarving> boxes) {
    if (std::ranges::equal(boxes, carvings)) return;
    const auto touching = [this](std::span<const NavCarving> all, const NavTile& tile) {
        std::vector<NavCarving> found;
        std::ranges::copy_if(all, std::back_inserter(found),
                             [&](const NavCarving& box) { return Touches(box, type, tile); });
        return found;
    };
    for (const NavTile& tile : data.Tiles) {
        const std::vector<NavCarving> cuts = touching(boxes, tile);
        // The same cuts in the same order leave the tile, and so the references into it, alone.
        if (cuts == touching(carvings, tile)) continue;
        // Without cuts the baked polygons go back in, with nothing to rebuild.
        Install(tile, cuts.empty() ? tile.Polygons : BuildTilePolygons(tile, type, cuts));
        revision = NewRevision();
    }
    // Comes last, since the loop compares with the previous boxes.
    carvings.assign(boxes.begin(), boxes.end());
}

std::optional<NavPoint> NavMesh::Nearest(Vec3 point, Vec3 reach, int areaMask) const {
    if (!IsFinite(point) || !IsFinite(reach)) return std::nullopt;
    const dtQueryFilter filter = FilterOf(areaMask);
    // Polygon starts at 0, which Detour never gives to a real polygon, so 0 means that nothing was
    // found.
    NavPoint found;
    query->findNearestPoly(&point.x, &reach.x, &filter, &found.Polygon, &found.Position.x);
    // The search goes by the polygons' boxes, so what it finds may lie further off.
    if (!found.Polygon || !Bounds{point - reach, point + reach}.Contains(found.Position)) return std::nullopt;
    return found;
}

int NavMesh::AreaAt(const NavPoint& point) const {
    unsigned short flags = 0;
    mesh->getPolyFlags(point.Polygon, &flags);
    return flags;
}

std::vector<std::uint32_t> NavMesh::StraightWalk(const NavPoint& from, Vec3 to, int areaMask) const {
    constexpr int LongestWalk = 128;
    const dtQueryFilter filter = FilterOf(areaMask);
    dtPolyRef crossed[LongestWalk];
    int count = 0;
    float hit = 0;
    Vec3 normal;
    const dtStatus status =
        query->raycast(from.Polygon, &from.Position.x, &to.x, &filter, &hit, &normal.x, crossed, &count, LongestWalk);
    // Detour reports a hit below 1 when a wall stops the ray. A walk over more than 128 polygons
    // carries an extra status bit, so it also counts as blocked and is left to the full search.
    if (status != DT_SUCCESS || hit < 1 || count == 0) return {};

    // The ray ignores height, so it may have ended on another storey.
    Vec3 arrival;
    query->closestPointOnPoly(crossed[count - 1], &to.x, &arrival.x, nullptr);
    if (std::abs(arrival.y - to.y) > SizeOf(type).StepHeight) return {};
    return {crossed, crossed + count};
}

NavPath NavMesh::FindPath(const NavPoint& start, Vec3 goal, const NavPoint& end, int areaMask) const {
    NavPath path{.Status = NavPathStatus::Complete,
                 .Goal = goal,
                 .Corridor = StraightWalk(start, end.Position, areaMask),
                 .Revision = revision};
    Vec3 last = end.Position;
    if (path.Corridor.empty()) {
        const dtQueryFilter filter = FilterOf(areaMask);
        dtPolyRef crossed[LongestCorridor];
        int count = 0;
        query->findPath(start.Polygon, end.Polygon, &start.Position.x, &end.Position.x, &filter, crossed, &count,
                        LongestCorridor);
        if (count == 0) return {};
        path.Corridor.assign(crossed, crossed + count);
        // When the end cannot be reached, Detour returns the way to the polygon nearest to it, and
        // the path stops at that polygon's closest point.
        if (path.Corridor.back() != end.Polygon) {
            path.Status = NavPathStatus::Partial;
            query->closestPointOnPoly(path.Corridor.back(), &end.Position.x, &last.x, nullptr);
        }
    }
    path.Corners = Corners(path.Corridor, start.Position, last, MostCorners, areaMask);
    return path;
}

bool NavMesh::Advance(NavPath& path, const NavPoint& here) const {
    const auto reached = std::ranges::find(path.Corridor, here.Polygon);
    if (path.Revision != revision || reached == path.Corridor.end()) return false;
    // The polygon underfoot becomes the first: from {7, 9, 12}, standing on 9 leaves {9, 12}.
    path.Corridor.erase(path.Corridor.begin(), reached);
    return true;
}

std::vector<Vec3> NavMesh::Corners(std::span<const std::uint32_t> corridor, Vec3 start, Vec3 end, int count,
                                   int areaMask) const {
    std::vector<Vec3> taut(static_cast<std::size_t>(count));
    // `count` goes in as the room in `taut`, at least 1, and comes out as the number of corners
    // found. If the room runs out, the last corner lies short of `end`.
    query->findStraightPath(&start.x, &end.x, corridor.data(), static_cast<int>(corridor.size()), &taut[0].x, nullptr,
                            nullptr, &count, count);
    taut.resize(static_cast<std::size_t>(count));
    if (taut.size() < 2) return {start, end};

    // The search runs from edge to edge, so a corridor over open ground can bend where no wall is.
    constexpr float OffTheCorner = 0.05f;
    const Vec3 reach{OffTheCorner, SizeOf(type).StepHeight, OffTheCorner};
    std::vector<Vec3> corners{taut.front()};
    // A corner is dropped when the one after it can be reached straight from the last one kept.
    // With A, B, C, D and a clear way from A to C, B goes and A to D is tried next.
    for (std::size_t i = 1; i + 1 < taut.size(); ++i) {
        // Corners lie right on the edge of the mesh, so both ends of the trial walk are moved a
        // little inward along it.
        const Vec3 nudge = Normalized(taut[i + 1] - corners.back()) * OffTheCorner;
        const std::optional<NavPoint> from = Nearest(corners.back() + nudge, reach, areaMask);
        if (!from || StraightWalk(*from, taut[i + 1] - nudge, areaMask).empty()) corners.push_back(taut[i]);
    }
    corners.push_back(taut.back());
    return corners;
}

}
