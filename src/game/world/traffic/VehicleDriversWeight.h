#pragma once

#include "game/world/traffic/PrefabDistribution.h"

namespace Game {

class DrivableVehicle;
class DummyDriver;

/// Who is seen at the wheel of which vehicle.
class VehicleDriversWeight : public Component {
public:
    struct VehicleDistribution {
        TemplateOf<DrivableVehicle> Vehicle;
        PrefabDistribution Distribution;  ///< Of driver puppets.
    };

    TemplateOf<DummyDriver> DefaultDriver;
    std::vector<VehicleDistribution> VehicleDistributions;

    TemplateOf<DummyDriver> GetVehicleDriver(const TemplateOf<DrivableVehicle>& vehicle) const;
};

}
