#pragma once

#include <string_view>

namespace Game {

enum class VehicleType;

enum class ControlsType { None, Any, Character, OnFoot, OnFly, Car, Tank, Moto, Bike, Boat, Copter, Plane, Mech };

/// The on-screen controls, by the names that their widgets publish.
namespace Controls {

/// 0 when no widget holds the name.
float GetAxis(std::string_view axeName);
bool GetButton(std::string_view btnName);
bool GetButtonDown(std::string_view btnName);
bool GetButtonUp(std::string_view btnName);

/// A kind of vehicle without a panel changes nothing.
void SetControlsByVehicle(VehicleType vehicleType);
void SetControlsByType(ControlsType controlsType);
void SetControlsSubPanel(ControlsType controlsType, int index);

}

}
