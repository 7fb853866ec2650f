#pragma once

#include "engine/math/Vector.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// Each size of agent has a mesh of its own.
enum class NavAgentType { Person, Car };

enum class NavArea { Walkable, NotWalkable, Water };

constexpr int NavAreaBit(NavArea area) {
    return 1 << static_cast<int>(area);
}
constexpr int AllNavAreas = -1;

struct NavFilter {
    NavAgentType AgentType = NavAgentType::Person;
    int AreaMask = AllNavAreas;  ///< `NavAreaBit`s of the areas that may be used.
};

enum class NavPathStatus { Complete, Partial, Invalid };

struct NavPath {
    NavPathStatus Status = NavPathStatus::Invalid;
    std::vector<Vec3> Corners;  ///< From the start to the end. A partial path ends as near its goal as it can.
    Vec3 Goal{};                ///< The point that was asked for.
    std::vector<std::uint32_t> Corridor;  ///< The polygons crossed; only the mesh reads them.
    std::uint64_t Revision = 0;           ///< The state of the mesh that `Corridor` belongs to.

    void Clear() { *this = {}; }
};

/// What lies some way along an agent's path.
struct NavPathSample {
    Vec3 Position{};
    int AreaMask = 0;       ///< The bit of the area there; 0 off the mesh.
    bool CutShort = false;  ///< A partial path ends before the distance asked for.
};

}
