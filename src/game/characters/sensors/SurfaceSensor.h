#pragma once

#include "game/characters/sensors/WaterSensor.h"

namespace Game {

/// A water sensor that also feels for ground and water with a short ray downward.
class SurfaceSensor : public WaterSensor {
public:
    LayerMask SurfaceLayerMask;
    Vec3 TransformPositionOffset{};  ///< From the object to the ray's start, in world axes.
    float CheckingRayLenght = 3;

    bool AboveGround() const { return currSurfaceStatePack.AboveGround; }
    void SetAboveGround(bool value) { currSurfaceStatePack.AboveGround = value; }
    /// Of the ground last felt.
    float CurrGroundSurfaceHeight() const { return groundHeight; }
    SurfaceStatePack CurrSurfaceStatePack() const { return currSurfaceStatePack; }

protected:
    void CheckSurface() override;

private:
    float groundHeight = defaultSurfaceHeight;
};

}
