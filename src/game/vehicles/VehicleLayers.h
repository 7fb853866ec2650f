#pragma once

#include "game/Game.h"

namespace Game {

/// The layer numbers that vehicles and the robot's body test contacts against, looked up once for the whole run, so
/// that they are known before any vehicle exists.
struct VehicleLayers {
    int terrainLayerNumber = LayerNamed("Terrain");
    int chatacterLayerNumber = LayerNamed("Character");
    int staticObjectLayerNumber = LayerNamed("SimpleStaticObject");
    int smallDynamicLayerNumber = LayerNamed("SmallDynamic");
    int complexStaticObjectLayerNumber = LayerNamed("ComplexStaticObject");
    int bigDynamicLayerNumber = LayerNamed("BigDynamic");
    int defaultLayerNumber = LayerNamed("Default");

    bool IsBuilding(int layer) const {
        return layer == staticObjectLayerNumber || layer == complexStaticObjectLayerNumber;
    }

    static const VehicleLayers& Get();
};

}
