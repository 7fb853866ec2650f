#pragma once

#include "game/Game.h"

namespace Game {

class VehicleController;

namespace RaceUtils {

// The tags of the cars in a race. A car takes part only while it carries its race tag.
inline constexpr std::string_view Untagged = "Untagged";
inline constexpr std::string_view Racer = "Racer";  ///< An opponent's.
inline constexpr std::string_view PlayerRacer = "PlayerRacer";

/// A blocked car ignores its controls; a motorcycle also counts as crashed.
void BlockVehicleControl(Ref<VehicleController> vehicleController, bool block);
/// Points the one static on-screen mark at the target, and shows or hides it.
void RefreshCheckPointArrow(Ref<SceneObject> target, bool activate);
/// Turns every offset about the origin, in place.
std::vector<Vec3>& CalculateGridAdvanced(std::vector<Vec3>& positions, Quat rotation);

}

}
