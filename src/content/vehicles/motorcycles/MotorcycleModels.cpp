/*
 * Holds the table of motorcycles that the meshes and the exhibit are built from, with a lookup by
 * name and the place of the rider's hand.
 */
#include "content/vehicles/motorcycles/MotorcycleModels.h"

#include "content/clips/Riding.h"
#include "content/modelling/Palette.h"

namespace Content {

// Derived from the seat and the riding pose, so the bars follow when either changes.
Vec3 MotorcycleModel::Grip() const {
    // Half a hand beyond the riding pose's wrist.
    return Seat() + Clips::RidersRightWrist + Vec3{0.05f, -0.01f, 0.02f};
}

// Built on first use and then kept, so references to its rows stay valid. The sport model leaves
// wheel size and wheelbase at their defaults.
const std::vector<MotorcycleModel>& MotorcycleModels() {
    static const std::vector<MotorcycleModel> models{
        {.Name = VehicleList::Kestrel,
         .Style = MotorcycleStyle::Sport,
         .Paints = {Palette::Red, Palette::Yellow, Palette::Blue, Palette::White},
         .MaxSpeed = 150,
         .Acceleration = 1.3f,
         .Voice = EngineVoice::Revving},
        {.Name = VehicleList::Bramble,
         .Style = MotorcycleStyle::Scrambler,
         .Paints = {Palette::Olive, Palette::Orange, Palette::Teal, Palette::Navy},
         .MaxSpeed = 115,
         .Acceleration = 1,
         .Voice = EngineVoice::Thumping,
         .WheelRadius = 0.34f,
         .Wheelbase = 1.38f},
    };
    return models;
}

const MotorcycleModel& MotorcycleNamed(VehicleList name) {
    const auto model = std::ranges::find(MotorcycleModels(), name, &MotorcycleModel::Name);
    // An unknown name is an error, not an empty result.
    if (model == MotorcycleModels().end()) Fail("There is no motorcycle called " + EnumName(name));
    return *model;
}

}
