#pragma once

#include "content/Content.h"

namespace Content {

/// Which of these meet is one table in Layers.cpp.
namespace Layer {
inline constexpr int Default = 0;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int Terrain = 8;  ///< Walkable ground.
inline constexpr int SimpleStaticObject = 9;
inline constexpr int ComplexStaticObject = 10;
inline constexpr int BigDynamic = 11;       ///< Vehicles and wrecks.
inline constexpr int SmallDynamic = 12;     ///< Props and ragdolls.
inline constexpr int Character = 13;        ///< Whoever is on foot, and their hit boxes.
inline constexpr int CollisionSensor = 14;  ///< Feelers for anything in the way, but for the ground.
inline constexpr int TrafficPseudoObstacles = 15;
inline constexpr int AmbiantSound = 16;
inline constexpr int PlayerSensor = 17;  ///< The player's reach for vehicles, people, pick-ups and zones.
inline constexpr int Zone = 18;          ///< Pick-ups, quest points, doors, rooms, metro entrances, damage areas.
inline constexpr int WaterSensor = 19;
inline constexpr int TargetSensor = 20;  ///< Blows, kicks and eyes: feelers for whatever can be hurt.
inline constexpr int MiniMap = 21;
inline constexpr int TrafficSensor = 22;  ///< A traffic driver's view of the lane ahead.
inline constexpr int VehicleSource = 23;  ///< The box that stands for a vehicle in the garage.
inline constexpr int GarageSensor = 24;
inline constexpr int Wheel = 25;
inline constexpr int Projectile = 26;
inline constexpr int Barrier = 27;     ///< Unseen walls: they stop bodies, not shots.
inline constexpr int AutoAim = 28;     ///< The margin round a fighter that draws the crosshair.
inline constexpr int CameraStop = 29;  ///< Met by nothing: only the camera's casts, which take every layer, find it.
}

namespace Masks {
inline constexpr LayerMask Buildings = LayerMask::Of(Layer::SimpleStaticObject, Layer::ComplexStaticObject);
inline constexpr LayerMask Scenery = Buildings | LayerMask::Of(Layer::Default, Layer::Terrain);
inline constexpr LayerMask Movers = LayerMask::Of(Layer::BigDynamic, Layer::SmallDynamic, Layer::Character);
/// All that can be seen and struck: no water, sensor or zone.
inline constexpr LayerMask Tangible = Scenery | Movers;
}

/// Names the layers and says which of them meet.
void SetUpLayers();

}
