/*
 * Puts the crosshatch effect on its object's camera, feeds the material time and line width every
 * frame, and removes both effect and material when deactivated.
 */
#include "game/combat/effects/PostEffectDrawingCrosshatch.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace Game {
namespace {

constexpr float TimeWrap = 100;

}

void PostEffectDrawingCrosshatch::OnFrame() {
    // The static value overwrites the field every frame, so a width written to the field after the
    // start does not last.
    Width = *ChangeWidth;
    timeX += Time::Delta();
    // Starts the time over, so the shader gets values from 0 to 100 however long the effect runs.
    if (timeX > TimeWrap) timeX = 0;

    Camera& camera = *Object().Get<Camera>();
    camera.Effect = ScreenEffect::Crosshatch;
    if (!camera.EffectMaterial) camera.EffectMaterial = Share(Material{.Name = "PostEffect/Drawing_Crosshatch"});
    camera.EffectMaterial->SetFloat("_TimeX", timeX);
    camera.EffectMaterial->SetFloat("_Distortion", Width);
}

void PostEffectDrawingCrosshatch::OnDeactivated() {
    const Ref<Camera> camera = Object().Get<Camera>();
    if (!camera) return;
    camera->Effect = ScreenEffect::None;
    camera->EffectMaterial = nullptr;
}

}
