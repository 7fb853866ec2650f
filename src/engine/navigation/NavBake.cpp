/*
 * Bakes geometry into navigation tiles for one agent type. BakeNavMesh measures the shapes, lays a
 * grid of squares over them and lets several threads take squares one by one, each baked by a
 * TileBaker of its own. A square is voxelised into `solids`, filtered by step height and headroom,
 * shrunk by the agent's radius and cut into storeys, which become the tiles. The threads only read
 * the shapes and share one atomic counter, so they need no lock.
 */
#include "engine/navigation/NavTile.h"

#include <Recast.h>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

namespace Engine {
namespace {

constexpr unsigned char WalkableMark = CellMark(NavArea::Walkable);

// The geometry keeps ownership of the shape and must outlive the bake. The box is worked out once
// and lets each square skip shapes it does not touch.
struct BoundedShape {
    const NavGeometry::Shape* Shape;
    Bounds Box;
};

Vec3 NormalOf(const NavGeometry::Triangle& corners) {
    return Normalized(Cross(corners[1] - corners[0], corners[2] - corners[0]));
}

/// Turns the geometry over one square of the grid into its tiles.
class TileBaker {
public:
    // The margin lets geometry just outside the square shape its edges. Splitting into storeys
    // cuts it off again.
    TileBaker(NavAgentType type, const Bounds& world, int x, int z) : type(type), x(x), z(z) {
        const float side = NavTileCells * size.CellSize;
        const Vec3 margin = Vec3{1, 0, 1} * (static_cast<float>(border) * size.CellSize);
        const Vec3 corner = world.Min + Vec3{x, 0, z} * side;
        box = {corner - margin, WithY(corner + Vec3{side}, world.Max.y) + margin};
    }

    std::vector<NavTile> Bake(std::span<const BoundedShape> shapes, const NavGeometry& geometry) {
        Check(
            rcCreateHeightfield(&context, solids, cells, cells, &box.Min.x, &box.Max.x, size.CellSize, NavCellHeight));
        for (const BoundedShape& shape : shapes) {
            if (!shape.Box.Intersects(box)) continue;
            if (shape.Shape->Solid && shape.Box.Size().y > size.Height) FillInside(shape);
            Rasterise(*shape.Shape);
        }
        // This one can mark low obstacles as walkable, so it runs before the two filters that take
        // marks away.
        rcFilterLowHangingWalkableObstacles(&context, step, solids);
        rcFilterLedgeSpans(&context, headroom, step, solids);
        rcFilterWalkableLowHeightSpans(&context, headroom, solids);

        const std::shared_ptr<rcCompactHeightfield> floors(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
        Check(rcBuildCompactHeightfield(&context, headroom, step, solids, *floors));
        // Comes before the erosion, so that ground made unwalkable by a box is also kept a radius
        // away.
        for (const NavGeometry::AreaBox& area : geometry.Areas) {
            rcMarkBoxArea(&context, &area.Box.Min.x, &area.Box.Max.x, CellMark(area.Area), *floors);
        }
        Check(rcErodeWalkableArea(&context, radius, *floors));
        return SplitIntoStoreys(*floors);
    }

private:
    void Check(bool succeeded) const {
        if (!succeeded)
            throw std::runtime_error(
                fmt::format("The navigation tile at ({}, {}) could not be baked", box.Min.x, box.Min.z));
    }

    void Rasterise(const NavGeometry::Shape& shape) {
        // A MaxSlope of 45 gives a limit of 0.707. The absolute value below makes winding
        // irrelevant, and steep faces are still rasterised because they block the way.
        const float flatEnough = std::cos(size.MaxSlope * DegToRad);
        for (const NavGeometry::Triangle& corners : shape.Triangles) {
            const unsigned char mark = std::abs(NormalOf(corners).y) > flatEnough ? WalkableMark : RC_NULL_AREA;
            Check(rcRasterizeTriangle(&context, &corners[0].x, &corners[1].x, &corners[2].x, mark, solids, step));
        }
    }

    /// Surfaces alone would leave a floor inside every building, for points beside its walls to snap to.
    void FillInside(const BoundedShape& shape) {
        const std::vector<NavGeometry::Triangle>& faces = shape.Shape->Triangles;
        Vec3 middle;
        for (const auto& corners : faces)
            middle += (corners[0] + corners[1] + corners[2]) / (3.f * static_cast<float>(faces.size()));
        // Each plane holds an outward normal and its distance from the origin. Being behind all of
        // them means being inside only if the shape is convex.
        std::vector<Vec4> planes;
        for (const auto& corners : faces) {
            const Vec3 outward = NormalOf(corners) * Sign(Dot(NormalOf(corners), corners[0] - middle));
            planes.emplace_back(outward, Dot(outward, corners[0]));
        }

        const Vec3 first = (shape.Box.Min - box.Min) / size.CellSize, last = (shape.Box.Max - box.Min) / size.CellSize;
        for (int row = std::max(0, ToInt(first.z)); row < std::min(cells, CeilToInt(last.z)); ++row) {
            for (int column = std::max(0, ToInt(first.x)); column < std::min(cells, CeilToInt(last.x)); ++column) {
                FillColumn(planes, column, row);
            }
        }
    }

    // Cuts the column down to the stretch behind all planes. Planes facing up lower the top and
    // planes facing down raise the bottom: with the foot at height 0, an underside at height 1 has
    // a depth of -1 and a plane.y of -1, so the bottom becomes 1. An upright plane has no height
    // to give and only rules out a foot in front of it.
    void FillColumn(std::span<const Vec4> planes, int column, int row) {
        constexpr float Upright = 1e-4f;
        const Vec3 foot = box.Min + Vec3{column + 0.5, 0, row + 0.5} * size.CellSize;
        float bottom = 0, top = box.Size().y;
        for (const Vec4& plane : planes) {
            const float depth = plane.w - Dot(Vec3(plane), foot);
            if (plane.y > Upright) {
                top = std::min(top, depth / plane.y);
            } else if (plane.y < -Upright) {
                bottom = std::max(bottom, depth / plane.y);
            } else if (depth < 0) {
                return;
            }
        }
        const int low = FloorToInt(bottom / NavCellHeight),
                  high = std::min(FloorToInt(top / NavCellHeight), RC_SPAN_MAX_HEIGHT);
        if (low >= high) return;
        // Where merged spans have tops within `step` of each other, the higher mark wins, so the
        // null mark does not erase a walkable roof.
        Check(rcAddSpan(&context, solids, column, row, static_cast<unsigned short>(low),
                        static_cast<unsigned short>(high), RC_NULL_AREA, step));
    }

    // A storey without polygons is dropped but keeps its number, so the numbers within a square
    // can have gaps.
    std::vector<NavTile> SplitIntoStoreys(rcCompactHeightfield& floors) {
        const std::shared_ptr<rcHeightfieldLayerSet> storeys(rcAllocHeightfieldLayerSet(), rcFreeHeightfieldLayerSet);
        Check(rcBuildHeightfieldLayers(&context, floors, border, headroom, *storeys));

        std::vector<NavTile> tiles;
        for (int i = 0; i < storeys->nlayers; ++i) {
            const rcHeightfieldLayer& storey = storeys->layers[i];
            const auto count = static_cast<std::size_t>(storey.width * storey.height);
            const Bounds place{{storey.bmin[0], storey.bmin[1], storey.bmin[2]},
                               {storey.bmax[0], storey.bmax[1], storey.bmax[2]}};
            NavTile tile{{x, z, i, place},
                         PackCells({storey.heights, count}, {storey.areas, count}, {storey.cons, count})};
            tile.Polygons = BuildTilePolygons(tile, type);
            if (!tile.Polygons.empty()) tiles.push_back(std::move(tile));
        }
        return tiles;
    }

    NavAgentType type;
    int x, z;
    // Order of declaration matters: this needs `type`, and the cell counts below need this, all
    // before the constructor's body uses them.
    NavAgentSize size = SizeOf(type);
    // In cells.
    int radius = CeilToInt(size.Radius / size.CellSize);
    int headroom = RoundToInt(size.Height / NavCellHeight);
    int step = RoundToInt(size.StepHeight / NavCellHeight);
    // A radius of 0.5 with cells of 0.2 takes 3 cells, so the border is 6 and the grid 12 cells
    // wider than the tile.
    int border = radius + 3;
    int cells = NavTileCells + 2 * border;

    Bounds box;
    // Logging and timers are off, so failures show only in return values.
    rcContext context{false};
    rcHeightfield solids;
};

}

NavMeshData BakeNavMesh(const NavGeometry& geometry, NavAgentType type) {
    std::vector<BoundedShape> shapes;
    Bounds world;
    for (const NavGeometry::Shape& shape : geometry.Shapes) {
        Bounds box;
        for (const NavGeometry::Triangle& corners : shape.Triangles) {
            for (Vec3 corner : corners) box.Add(corner);
        }
        if (box.IsEmpty() || !box.Intersects(geometry.Limits)) continue;
        shapes.push_back({&shape, box});
        world.Add(geometry.Limits.ClosestPoint(box.Min));
        world.Add(geometry.Limits.ClosestPoint(box.Max));
    }
    if (shapes.empty()) return {};
    // Leaves headroom for an agent standing on the highest ground.
    world.Max.y += SizeOf(type).Height;

    const Vec3 span = world.Size() / (NavTileCells * SizeOf(type).CellSize);
    const int columns = CeilToInt(span.x), count = columns * CeilToInt(span.z);
    std::vector<std::vector<NavTile>> squares(static_cast<std::size_t>(count));
    std::atomic<int> next = 0;
    const auto bakeSquares = [&] {
        // Each index goes to one thread, which writes only that slot of the presized vector. With
        // 4 columns, index 9 is x = 1, z = 2.
        for (int i = next++; i < count; i = next++) {
            squares[static_cast<std::size_t>(i)] =
                TileBaker(type, world, i % columns, i / columns).Bake(shapes, geometry);
        }
    };
    std::vector<std::future<void>> crew(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& hand : crew) hand = std::async(std::launch::async, bakeSquares);
    // Rethrows a failure from a thread. The remaining futures then wait in their destructors, and
    // `crew` is destroyed before the data its threads use.
    for (auto& hand : crew) hand.get();

    NavMeshData data{world.Min};
    // Joined in the order of the squares, so thread timing does not affect the order of tiles.
    for (auto& square : squares) std::ranges::move(square, std::back_inserter(data.Tiles));
    return data;
}

}
