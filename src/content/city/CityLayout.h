#pragma once

#include <vector>

#include "content/city/CityPlaces.h"
#include "content/modelling/Outline.h"

// The plan of the island, from which everything in the city is derived. Flat points are (x, z).
namespace Content::City {

/// Between neighbouring junctions.
inline constexpr float RoadLength = 100;
inline constexpr float LaneWidth = 3;
/// From the middle of a boulevard to its first lane.
inline constexpr float MedianSpacer = 1;

// Across every road, from its middle.
inline constexpr float ParkingLine = 5.6f;
inline constexpr float KerbLine = 7;
inline constexpr float FurnitureLine = 7.8f;
inline constexpr float WalkingLine = 9.8f;
inline constexpr float BuildingLine = 12;

// Along every road, from the middle of a junction.
inline constexpr float CornerSetback = 13;
inline constexpr float CrosswalkMiddle = 14.7f;
inline constexpr float StopLine = 17.5f;
/// Where a street's parking lane takes over from its turning lane.
inline constexpr float TurningLaneLength = 34;

inline Vec3 AtHeight(Vec2 point, float y = 0) {
    return {point.x, y, point.y};
}
inline Vec2 OnPlan(Vec3 position) {
    return {position.x, position.z};
}
inline Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}
/// The corners of a rectangle, from the south-west one eastwards.
inline Outline RimOf(Rect area) {
    return {area.Min, {area.Max.x, area.Min.y}, area.Max, {area.Min.x, area.Max.y}};
}

enum class BlockUse { Square, Shops, Garage, Police, Flats, Towers, Hospital, Houses, Arena, Warehouses };

struct CityBlock {
    Rect Area;  ///< Out to the middles of the roads round it.
    BlockUse Use;
    District Within;

    /// Between its building lines.
    Vec2 BuildingSize() const { return Area.Size() - 2 * BuildingLine; }
};

enum class RoadKind {
    Street,     ///< One lane each way, and parking.
    Avenue,     ///< Two lanes each way.
    Boulevard,  ///< An avenue with a median.
};

struct Road {
    Vec2 From;
    Vec2 To;
    RoadKind Kind;

    int Lanes() const { return Kind == RoadKind::Street ? 1 : 2; }
    float Spacer() const { return Kind == RoadKind::Boulevard ? MedianSpacer : 0; }
    Vec2 Direction() const { return (To - From) / RoadLength; }
    Road Reversed() const { return {To, From, Kind}; }
    Vec2 Point(float along, float toTheRight = 0) const {
        return From + Direction() * along - LeftOf(Direction()) * toTheRight;
    }
    float Heading() const { return Yaw(AtHeight(Direction())); }
};

struct Junction {
    Vec2 Position;
    std::vector<Road> Arms;  ///< Each leads away from it.

    bool IsCrossing() const { return Arms.size() > 2; }
    bool IsBend() const { return Arms.size() == 2 && Arms[0].Direction() != -Arms[1].Direction(); }
    int Lanes() const;
};

/// A corner of the island. They run anticlockwise.
struct ShorePoint {
    Vec2 Position;
    float BeachWidth = 0;  ///< From here out to the waterline; 0 for a quay wall.
};

const std::vector<CityBlock>& Blocks();
/// Each once, running east or north.
const std::vector<Road>& Roads();
const std::vector<Junction>& Junctions();
const Junction& JunctionAt(Vec2 position);
const std::vector<ShorePoint>& Shore();

/// The corners of the road round all the blocks, clockwise.
Outline RingRoad();
/// The corners of a free way round the container yard.
Outline WharfCircuit();
/// The corners of the roads round every block, and last the ring road: each has its sidewalk on the left.
std::vector<Outline> RoadLoops();
/// The line that keeps `offset` to the left of a loop of roads, rounding each corner in `cornerSteps` pieces.
Outline Alongside(const Outline& loop, float offset, int cornerSteps = 4);

}
