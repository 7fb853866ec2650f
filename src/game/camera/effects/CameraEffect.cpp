/*
 * Runs the timeline that all camera effects share. Play rewinds it, and each PostUpdate advances
 * `timeout`, picks the fade state, stops or loops at the end and then lets OnUpdate move the
 * camera. Derived effects turn the view through Deflect, whose `diff` carries the last deflection
 * into the next frame.
 */
#include "game/camera/effects/CameraEffect.h"

#include "game/camera/CameraManager.h"
#include "game/camera/effects/EffectManager.h"
#include "game/camera/utils/CameraMath.h"

namespace Game {

void CameraEffect::OnStarted() {
    // A set `camera` means Init has run, as it has after EffectManager::Create; going on would
    // list the effect twice.
    if (camera) return;
    EffectManager::Instance()->Register(this);
    Init();
}

void CameraEffect::Init() {
    playing = false;
    camera = CameraManager::Instance()->RenderCamera->Object();
}

void CameraEffect::Play() {
    FadeIn = Clamp(FadeIn, 0, Length);
    FadeOut = Clamp(FadeOut, 0, Length);
    timeout = 0;
    // A deflection that is cut short has still to be taken back, or rapid fire would walk the view into the sky.
    if (!playing) diff = {};
    playing = true;
    OnPlay();
}

void CameraEffect::Stop() {
    playing = false;
    OnStop();
}

void CameraEffect::Delete() {
    EffectManager::Instance()->Delete(this);
}

void CameraEffect::PostUpdate() {
    timeout += Time::Delta();
    fadeState = FadeState::Full;
    if (timeout < FadeIn) {
        fadeState = FadeState::FadeIn;
        fadeInNormalized = timeout / FadeIn;
    }
    // Tested last, so the fade-out wins where the fades overlap. With a Length of 1 and a FadeOut
    // of 0.5, a `timeout` of 0.75 gives 0.5.
    if (FadeOut > 0 && timeout > Length - FadeOut) {
        fadeState = FadeState::FadeOut;
        fadeOutNormalized = Clamp01((timeout - (Length - FadeOut)) / FadeOut);
    }
    if (timeout > Length) Loop ? Play() : Stop();
    OnUpdate();
}

float CameraEffect::FadeFactor() const {
    switch (fadeState) {
        case FadeState::FadeIn: return Interpolation::LerpS3(0.f, 1.f, 1 - fadeInNormalized);
        case FadeState::FadeOut: return Interpolation::LerpS3(0.f, 1.f, fadeOutNormalized);
        default: return 1;
    }
}

// std::exchange hands back the old deflection while storing the new one: a pitch of 13 that holds
// 3 from the last frame becomes 15 when 5 is asked for.
void CameraEffect::Deflect(Vec3 angles) {
    camera->SetRotation(Euler(camera->EulerAngles() - std::exchange(diff, angles) + angles));
}

}
