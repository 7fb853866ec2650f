/*
 * Scales the tangent of the half angle, not the angle itself, to hold the visible width below
 * 16:9: at 4:3, 60 degrees become about 75.
 */
#include "game/progression/shop/preview/WidthKeepingLens.h"

#include "engine/render/Camera.h"

namespace Game {

void WidthKeepingLens::OnLateFrame() {
    constexpr float DesignAspect = 16.f / 9;
    Camera& camera = *Object().Get<Camera>();
    const float widening = std::max(DesignAspect / camera.Aspect(), 1.f);
    camera.FieldOfView = 2 * RadToDeg * std::atan(widening * std::tan(DegToRad * FieldOfView / 2));
}

}
