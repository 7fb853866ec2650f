/*
 * Sets the light to full strength in Init, plays the explosion camera effect if the main camera is
 * near, and dims the light a little every frame.
 */
#include "game/combat/effects/BlastGlare.h"

#include "engine/render/Camera.h"
#include "engine/render/PointLight.h"
#include "game/camera/effects/EffectManager.h"

namespace Game {

void BlastGlare::Init() {
    Light->Intensity = Intensity;
    const Ref<Camera> camera = Camera::Main();
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (!camera || !effects || Distance(camera->Object().Position(), Object().Position()) > KickRange) return;
    effects->Create(CameraEffects::Type::Explosion)->Play();
}

void BlastGlare::OnFrame() {
    // The step is a share of Intensity, so the fade is linear: 3 over 0.5 seconds loses 0.12 in a
    // frame of 0.02 seconds.
    Light->Intensity = MoveTowards(Light->Intensity, 0, Intensity * Time::Delta() / FadeTime);
}

}
