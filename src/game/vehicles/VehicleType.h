#pragma once

namespace Game {

enum class VehicleType { None = -1, Car, Any, Motorbike, Bicycle, Tank, Copter, Boat, Plane, Mech };

}
