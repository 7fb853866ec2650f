/*
 * Helpers that lock a vehicle's controls, aim the on-screen mark and turn the start grid.
 */
#include "game/missions/races/RaceUtils.h"

#include "game/ui/marks/UIMarkManager.h"
#include "game/vehicles/VehicleController.h"
#include "game/vehicles/motorcycle/MotorcycleController.h"

namespace Game::RaceUtils {

void BlockVehicleControl(Ref<VehicleController> vehicleController, bool block) {
    if (!vehicleController) return;
    vehicleController->IsInitialized = !block;
    // Only a motorcycle has the crashed flag, and unblocking clears it again.
    if (const auto motorcycle = vehicleController.As<MotorcycleController>()) motorcycle->crashed = block;
}

void RefreshCheckPointArrow(Ref<SceneObject> target, bool activate) {
    if (!UIMarkManager::InstanceExist()) return;
    UIMarkManager& marks = *UIMarkManager::Instance();
    marks.TargetStaticMark() = target;
    marks.ActivateStaticMark(activate);
}

std::vector<Vec3>& CalculateGridAdvanced(std::vector<Vec3>& positions, Quat rotation) {
    // A slot at the origin stays on the start point. The offsets are overwritten, so a second call
    // would turn them further.
    for (Vec3& position : positions) position = rotation * position;
    return positions;
}

}
