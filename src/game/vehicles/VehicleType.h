#pragma once

#include <string_view>

namespace Game {

enum class VehicleType { None = -1, Car, Any, Motorbike, Bicycle, Tank, Copter, Boat, Plane, Mech };

enum class VehicleDoor { LeftDoor, RightDoor };

/// The models. The player is shown a member's name, and the profile stores it.
enum class VehicleList {
    None = 0,
    Burgess,
    Pipit,
    Drayman,
    Falchion,
    Police,
    Kestrel,
    Bramble,
    Taxi = 23,
    Wren,
    Osprey,      // the helicopter
    Bulwark,     // the tank
    Strider,     // the walking mech
    Harvestman,  // the spider mech
    Shrike,      // the robot's car form
};

constexpr std::string_view StoredTypeOf(VehicleList) {
    return "Game.Vehicle.VehicleList";
}

}
