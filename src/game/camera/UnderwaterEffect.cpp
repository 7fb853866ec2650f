/*
 * Swaps the fog and the camera's background for an underwater look while the camera is below the
 * water surface, and puts the air's look back when it comes out. The air's fog colour and opacity
 * are saved at creation for that.
 */
#include "game/camera/UnderwaterEffect.h"

#include "engine/render/RenderSettings.h"
#include "game/camera/CameraManager.h"
#include "game/core/quality/QualityManager.h"

namespace Game {

void UnderwaterEffect::OnCreated() {
    instance = this;
    noramalColor = RenderSettings::Current().FogColor;
    normalOpacity = RenderSettings::Current().FogOpacity;
}

void UnderwaterEffect::OnFrame() {
    constexpr float Submerged = 0.1f;
    // With the surface at 5, the effect is on up to a camera height of 4.9.
    if (depth >= GameCamera().Object().Position().y + Submerged) return EnableEffect();
    DisableEffect();
    // Forgotten once out, so a surface must be set again before the effect can return.
    depth = NoSurface;
}

void UnderwaterEffect::OnDestroyed() {
    // The render settings outlive the scene.
    if (effectEnabled) RestoreAir();
}

void UnderwaterEffect::EnableEffect() {
    // Only the first submerged frame applies the settings.
    if (std::exchange(effectEnabled, true)) return;
    RenderSettings& air = RenderSettings::Current();
    air.Fog = true;
    air.FogEnd = FogStartDistance;
    // Fog starts at a quarter of its end distance: 10 for 40.
    air.FogStart = FogStartDistance * 0.25f;
    air.FogColor = FogColor;
    air.FogOpacity = 1;
    GameCamera().Clear = CameraClear::Color;
    GameCamera().Background = FogColor;
}

void UnderwaterEffect::DisableEffect() {
    if (!std::exchange(effectEnabled, false)) return;
    RestoreAir();
    QualityManager::ChangeFog(false);
    GameCamera().Clear = CameraClear::Sky;
}

void UnderwaterEffect::RestoreAir() const {
    RenderSettings& air = RenderSettings::Current();
    air.Fog = false;
    air.FogColor = noramalColor;
    air.FogOpacity = normalOpacity;
}

Camera& UnderwaterEffect::GameCamera() {
    if (!camera) camera = CameraManager::Instance()->RenderCamera;
    return *camera;
}

}
