/*
 * Adds a downward ray to the volume count of the base class. The base check must run first,
 * because the loop asks InWater whether the ray may set the water height.
 */
#include "game/characters/sensors/SurfaceSensor.h"

#include "engine/physics/Physics.h"

namespace Game {

void SurfaceSensor::CheckSurface() {
    WaterSensor::CheckSurface();

    // Hits come nearest first, so the first of each kind is the highest.
    bool ground = false;
    bool water = false;
    const Vec3 origin = Object().Position() + TransformPositionOffset;
    for (const RayHit& hit : Physics::RaycastAll(origin, Axis::Down, CheckingRayLenght, SurfaceLayerMask)) {
        if (!IsWater(*hit.Collider)) {
            // The exchange lets the first ground hit through and ignores the lower ones.
            if (!std::exchange(ground, true)) groundHeight = hit.Point.y;
        } else if (!InWater() && !std::exchange(water, true)) {
            waterHeight = hit.Point.y;
        }
    }
    currSurfaceStatePack.AboveGround = ground;
    currSurfaceStatePack.AboveWater = water;
}

}
