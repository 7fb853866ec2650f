/*
 * A stateless front for on-screen input. Axis and button queries go by name to VirtualInput.
 * Requests for a layout go to ControlsPanelManager, with a vehicle first translated into its
 * ControlsType.
 */
#include "game/input/Controls.h"

#include "engine/input/VirtualInput.h"
#include "game/input/panels/ControlsPanelManager.h"
#include "game/vehicles/VehicleType.h"

namespace Game::Controls {

float GetAxis(std::string_view axeName) {
    return VirtualInput::Axis(axeName);
}
bool GetButton(std::string_view btnName) {
    return VirtualInput::IsHeld(btnName);
}
bool GetButtonDown(std::string_view btnName) {
    return VirtualInput::WentDown(btnName);
}
bool GetButtonUp(std::string_view btnName) {
    return VirtualInput::WentUp(btnName);
}

void SetControlsByVehicle(VehicleType vehicleType) {
    // Vehicle and panel names differ in places, as with Motorbike and Moto or Bicycle and Bike, so
    // the pairs are spelled out instead of cast.
    switch (vehicleType) {
        case VehicleType::Car: return SetControlsByType(ControlsType::Car);
        case VehicleType::Motorbike: return SetControlsByType(ControlsType::Moto);
        case VehicleType::Bicycle: return SetControlsByType(ControlsType::Bike);
        case VehicleType::Tank: return SetControlsByType(ControlsType::Tank);
        case VehicleType::Copter: return SetControlsByType(ControlsType::Copter);
        case VehicleType::Mech: return SetControlsByType(ControlsType::Mech);
        // The panel already showing stays. No case leads to Boat or Plane; those panels have to be
        // asked for through SetControlsByType.
        default: return;
    }
}

void SetControlsByType(ControlsType controlsType) {
    ControlsPanelManager::Instance()->SwitchPanel(controlsType);
}

void SetControlsSubPanel(ControlsType controlsType, int index) {
    ControlsPanelManager::Instance()->SwitchSubPanel(controlsType, index);
}

}
