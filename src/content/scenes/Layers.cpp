/*
 * Holds the table of physics layers and turns it into one mask per layer. SetUpLayers names each
 * row's layer, gathers the meetings of both sides, and only then hands the finished masks to
 * Physics.
 */
#include "content/scenes/Layers.h"

#include <array>

#include "engine/physics/Physics.h"

namespace Content {
namespace {

struct LayerRow {
    int Number;
    const char* Name;
    LayerMask Meets{};  ///< Two layers meet when either names the other.
};

using namespace Layer;

// A row without a mask may still meet others: Water names nothing, yet WaterSensor names it, so
// the two meet.
constexpr LayerRow Rows[] = {
    {Default, "Default", Masks::Tangible},
    {Water, "Water"},
    {UI, "UI"},
    {Terrain, "Terrain", Masks::Movers},
    {SimpleStaticObject, "SimpleStaticObject", Masks::Movers},
    {ComplexStaticObject, "ComplexStaticObject", Masks::Movers},
    {BigDynamic, "BigDynamic", Masks::Movers},
    {SmallDynamic, "SmallDynamic", Masks::Movers},
    {Character, "Character", Masks::Movers},
    {CollisionSensor, "CollisionSensor", Masks::Movers | Masks::Buildings},
    {TrafficPseudoObstacles, "TrafficPseudoObstacles"},
    {AmbiantSound, "AmbiantSound", LayerMask::Of(PlayerSensor)},
    {PlayerSensor, "PlayerSensor", LayerMask::Of(BigDynamic, Character)},
    {Zone, "Zone", Masks::Movers | LayerMask::Of(PlayerSensor, WaterSensor)},
    {WaterSensor, "WaterSensor", LayerMask::Of(Water)},
    {TargetSensor, "TargetSensor", Masks::Movers},
    {MiniMap, "MiniMap"},
    {TrafficSensor, "TrafficSensor", Masks::Movers | LayerMask::Of(TrafficPseudoObstacles)},
    {VehicleSource, "VehicleSource"},
    {GarageSensor, "GarageSensor", LayerMask::Of(VehicleSource, Character)},
    {Wheel, "Wheel", Masks::Scenery},
    {Projectile, "Projectile", Masks::Tangible},
    {Barrier, "Barrier", Masks::Movers},
    {AutoAim, "AutoAim"},
    {CameraStop, "CameraStop"},
};

}

void SetUpLayers() {
    std::array<LayerMask, LayerCount> met{};
    for (const LayerRow& row : Rows) {
        NameLayer(row.Number, row.Name);
        // Added to, not assigned, because an earlier row may have written here: Zone has already
        // put itself into WaterSensor's mask before that row is reached.
        met[row.Number] = met[row.Number] | row.Meets;
        for (int other = 0; other < LayerCount; ++other) {
            if (row.Meets.Has(other)) met[other] = met[other] | LayerMask::Of(row.Number);
        }
    }
    // Waits for the whole table, as late rows still change the masks of early layers. Numbers
    // without a row are passed with an empty mask.
    for (int layer = 0; layer < LayerCount; ++layer) Physics::SetLayersMet(layer, met[layer]);
}

}
