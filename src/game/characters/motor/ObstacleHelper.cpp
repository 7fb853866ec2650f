/*
 * Finds a ledge with two rays and sorts it by height. The first ray, at knee height, looks for a
 * steep face, and the second drops just behind that face to find the top. If either finds nothing,
 * the result is an empty Obstacle. A top that GetType turns down still comes back with its point
 * and distances, so Type is what tells whether it can be used.
 */
#include "game/characters/motor/ObstacleHelper.h"

#include <algorithm>

#include "engine/physics/Physics.h"

namespace Game::ObstacleHelper {
namespace {

constexpr float HeightObstacleLow = 1;
constexpr float HeightObstacleMid = 1.5f;
constexpr float HeightObstacleHigh = 3;
constexpr float HeightCharacter = 2;
constexpr float KneeHeight = 0.5f;
constexpr float FootholdDepth = 0.25f;  ///< Behind the face.
constexpr float Pinpoint = 0.01f;
constexpr float SteepFace = 0.2f;  ///< The normal of a face to vault rises by less than this.

const QueryFilter Solids{LayerMask::All(), Triggers::Ignore};

}

Obstacle FindObstacle(Vec3 position, Vec3 direction, float maxDistance, float maxHeight, LayerMask layers) {
    const auto faces =
        Physics::RaycastAll(position + Axis::Up * KneeHeight, direction, maxDistance, {layers, Triggers::Ignore});
    // Faces whose normal rises by 0.2 or more are passed over, so a ramp at the foot of a wall
    // does not hide the wall.
    const auto wall = std::ranges::find_if(faces, [](const RayHit& hit) { return hit.Normal.y < SteepFace; });
    if (wall == faces.end()) return {};

    // For a level direction and a maxHeight of 3, the ray starts 3.5 above `position` and ends 0.5
    // above it.
    const Vec3 above = wall->Point + direction * FootholdDepth + Axis::Up * maxHeight;
    const auto top = Physics::Raycast(above, Axis::Down, maxHeight, Solids);
    if (!top) return {};

    return {GetType(position, top->Point), top->Point, wall->Normal, top->Distance, wall->Distance};
}

ObstacleType GetType(Vec3 ground, Vec3 wall) {
    const auto ceiling = Physics::Raycast(wall, Axis::Up, HeightCharacter, Solids);
    if (ceiling && ceiling->Distance < HeightCharacter) return ObstacleType::None;
    // Rays do not see what they start in, such as the house that stands on a plinth.
    if (!Physics::OverlapSphere(wall + Axis::Up * KneeHeight, Pinpoint, Solids).empty()) return ObstacleType::None;

    // Each limit belongs to the class above it: 1.2 is medium, exactly 1.5 is high, and exactly 3
    // is None.
    const float height = wall.y - ground.y;
    if (height < HeightObstacleLow) return ObstacleType::ObstacleLow;
    if (height < HeightObstacleMid) return ObstacleType::ObstacleMedium;
    return height < HeightObstacleHigh ? ObstacleType::ObstacleHigh : ObstacleType::None;
}

}
