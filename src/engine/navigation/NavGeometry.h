#pragma once

#include "engine/math/Shapes.h"
#include "engine/navigation/NavTypes.h"

#include <array>

namespace Engine {

/// The body that a mesh is baked for, and how finely, in metres and degrees.
struct NavAgentSize {
    float Radius;
    float Height;
    float StepHeight;
    float MaxSlope;
    float CellSize;
};

constexpr NavAgentSize SizeOf(NavAgentType type) {
    return type == NavAgentType::Car ? NavAgentSize{1.5f, 2, 0.3f, 30, 0.5f}
                                     : NavAgentSize{0.5f, 1.8f, 0.4f, 50, 0.25f};
}

/// What a mesh is baked from, in world space.
struct NavGeometry {
    using Triangle = std::array<Vec3, 3>;

    struct Shape {
        std::vector<Triangle> Triangles;
        bool Solid = false;  ///< Closed and convex: there is no floor inside it.
    };

    struct AreaBox {
        Bounds Box;
        NavArea Area;
    };

    std::vector<Shape> Shapes;
    std::vector<AreaBox> Areas;
    Bounds Limits{Vec3{-Infinity}, Vec3{Infinity}};
};

/// An upright box that is cut out of a mesh.
struct NavCarving {
    Vec3 Center;
    Vec3 Extents;
    float Yaw = 0;  ///< Degrees.

    bool operator==(const NavCarving&) const = default;
};

}
