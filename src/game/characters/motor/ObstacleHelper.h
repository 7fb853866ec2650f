#pragma once

#include "game/Game.h"

namespace Game {

enum class ObstacleType { None, ObstacleLow, ObstacleMedium, ObstacleHigh };

struct Obstacle {
    ObstacleType Type = ObstacleType::None;
    Vec3 WallPoint{};  ///< On its top, a little behind the edge.
    Vec3 WallNormal{};
    float Height = 0;    ///< Of the probe above the top.
    float Distance = 0;  ///< To its face.
};

/// Finds what a body could vault onto.
namespace ObstacleHelper {

Obstacle FindObstacle(Vec3 position, Vec3 direction, float maxDistance, float maxHeight, LayerMask layers);

/// By the height of `wall`, a point on the top, above `ground`. None where nobody could stand up there.
ObstacleType GetType(Vec3 ground, Vec3 wall);

}

}
