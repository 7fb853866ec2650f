/*
 * Limits an ignore marker to the listed camera modes; a non-empty list matches nothing while no
 * mode is current.
 */
#include "game/camera/collision/CollisionMarkers.h"

#include "game/camera/CameraManager.h"

namespace Game {

bool IgnoreCollision::IsWorkingForCurrentCamera() const {
    if (NeededCameraMods.empty()) return true;
    const Ref<CameraMode> mode = CameraManager::Instance()->GetCurrentCameraMode();
    return mode && std::ranges::count(NeededCameraMods, mode->Type()) > 0;
}

}
