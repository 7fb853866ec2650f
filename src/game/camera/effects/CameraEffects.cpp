/*
 * Gives each camera effect its motion, called once a frame from CameraEffect::PostUpdate. Shakes,
 * swings and kicks only set a deflection, apart from the swing's hold on its starting position.
 * Spring effects go through Displace, which advances the spring and shifts the camera in world
 * space.
 */
#include "game/camera/effects/CameraEffects.h"

#include "game/camera/effects/SmoothRandom.h"
#include "game/camera/utils/CameraMath.h"

namespace Game {

using Interpolation::LerpS;
using Interpolation::LerpS2;

void ShakeEffect::OnUpdate() {
    Deflect(SmoothRandom::GetVector3(Speed) * Size * FadeFactor());
}

void SwingEffect::OnUpdate() {
    // The state is checked because `fadeOutNormalized` keeps its value from an earlier run.
    const float released = fadeState == FadeState::FadeOut ? fadeOutNormalized : 0;
    camera->SetPosition(LerpS2(origPos, camera->Position(), released));
    Deflect(axis * Angle * FadeFactor() * std::sin(timeout * Speed));
}

// Updates the velocity first and moves by the new one, which keeps a stiff spring steadier than
// the reverse order. With mass 1, distance 1, constant 100, no damping and a step of 0.01, the
// velocity becomes -1 and the distance 0.99.
float Spring::Calculate(float timeStep) {
    if (mass <= 0) return distance;
    const float springForce = -springConstant * distance - velocity * damping;
    velocity += springForce / mass * timeStep;
    return distance += velocity * timeStep;
}

void SpringEffect::OnUpdate() {
    if (Time::Delta() > 0) Displace();
}

void Stomp::Displace() {
    const float distance = spring.Calculate(Time::Delta());
    camera->Translate(Axis::Up * distance * Gain(), Space::World);
}

void Fall::OnPlay() {
    SpringEffect::OnPlay();
    frameCounter = ForceFrames;
}

void Fall::Displace() {
    constexpr float DeepestDip = 2;
    constexpr float HardestImpact = 10;
    if (frameCounter > 0) {
        spring.AddForce(Force);
        --frameCounter;
    }
    // An impact of 5 allows a dip of 1, and 10 or more allows 2. Only the value used here is
    // capped; the spring's own distance runs on.
    const float distanceMax = DeepestDip * Clamp01(ImpactVelocity / HardestImpact);
    const float distance = std::min(spring.Calculate(Time::Delta()), distanceMax);
    camera->Translate(Axis::Down * distance * Gain(), Space::World);
}

void ExplosionCFX::OnPlay() {
    SpringEffect::OnPlay();
    pushDirection = Normalized(position - camera->Position());
}

void ExplosionCFX::Displace() {
    const float distance = spring.Calculate(Time::Delta());
    Deflect(SmoothRandom::GetVector3(Speed) * Size * FadeFactor());
    camera->Translate(pushDirection * distance * Gain(), Space::World);
}

void FireKick::OnUpdate() {
    // When the kick fills the whole Length there is no settling span to divide by, so it counts as
    // settled.
    const float settled = Length > KickTime ? InverseLerp(KickTime, Length, timeout) : 1;
    const float kick = timeout < KickTime ? LerpS2(0.f, KickAngle, timeout / KickTime) : LerpS(KickAngle, 0.f, settled);
    Deflect({-kick, 0, 0});
}

}
