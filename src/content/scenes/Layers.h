#pragma once

#include "content/Content.h"

namespace Content {

namespace Layer {
inline constexpr int Default = 0;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int Terrain = 8;  ///< Walkable ground.
inline constexpr int SimpleStaticObject = 9;
inline constexpr int ComplexStaticObject = 10;
inline constexpr int BigDynamic = 11;
inline constexpr int SmallDynamic = 12;
inline constexpr int Character = 13;
inline constexpr int CollisionSensor = 14;
inline constexpr int TrafficPseudoObstacles = 15;
inline constexpr int AmbiantSound = 16;
inline constexpr int MiniMap = 21;
}

/// Names the layers and says which of them meet.
void SetUpLayers();

}
