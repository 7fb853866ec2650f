#pragma once

#include "engine/navigation/NavTile.h"

#include <memory>

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {

/// A place on a mesh.
struct NavPoint {
    Vec3 Position;
    std::uint32_t Polygon = 0;
};

/// A baked mesh, ready for queries. It knows nothing of scenes.
class NavMesh {
public:
    NavMesh(NavMeshData data, NavAgentType type);

    /// Cuts out these boxes in place of the previous ones, rebuilding only the tiles where they differ.
    void SetCarvings(std::span<const NavCarving> boxes);

    /// The nearest place within `reach` along each axis.
    std::optional<NavPoint> Nearest(Vec3 point, Vec3 reach, int areaMask) const;
    /// The bit of the area there.
    int AreaAt(const NavPoint& point) const;

    /// `end` is the place on the mesh that stands for `goal`.
    NavPath FindPath(const NavPoint& start, Vec3 goal, const NavPoint& end, int areaMask) const;
    /// Drops the part of the corridor behind `here`. False when `here` is off the corridor, or the mesh has changed.
    bool Advance(NavPath& path, const NavPoint& here) const;
    /// At most `count` corners along the corridor to `end`, beginning with `start`.
    std::vector<Vec3> Corners(std::span<const std::uint32_t> corridor, Vec3 start, Vec3 end, int count,
                              int areaMask) const;

private:
    void Install(const NavTile& tile, std::string_view polygons);
    /// The polygons under a straight walk; empty when something is in the way.
    std::vector<std::uint32_t> StraightWalk(const NavPoint& from, Vec3 to, int areaMask) const;

    NavMeshData data;
    NavAgentType type;
    std::vector<NavCarving> carvings;
    std::uint64_t revision = 0;  ///< Never the same for two meshes.
    std::shared_ptr<dtNavMesh> mesh;
    std::shared_ptr<dtNavMeshQuery> query;
};

}
