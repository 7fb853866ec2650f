/*
 * Scales a set of particle systems to a radius in each physics step while the effect is active.
 * The radius comes from a sample collider when there is one, and otherwise grows from its own
 * previous value. Start-up collects the particle systems that the later scaling and stopping walk.
 */
#include "game/combat/areas/AreaVFX.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "game/core/GameManager.h"

namespace Game {

void AreaVFX::OnStarted() {
    defaultRadius = SampleCollider ? SampleCollider->Radius() : StartingRadius();
    for (const Ref<SceneObject>& object : GameObjects) {
        if (const auto particles = object->Get<ParticleSystem>()) particleSystems.push_back(particles);
    }
    if (DebugLog) GameManager::DebugLog("AreaVFX {} started", Object().Name);
    ApplyRadius(defaultRadius);
    effectIsActive = true;
}

void AreaVFX::OnPhysicsStep() {
    BaseFX::OnPhysicsStep();
    if (effectIsActive) ApplyRadius(SampleCollider ? SampleCollider->Radius() : Grown(currRadius));
}

void AreaVFX::DeactivateFX() {
    for (const Ref<ParticleSystem>& particles : particleSystems) particles->Stop();
}

void AreaVFX::ApplyRadius(float radius) {
    currRadius = radius;
    // A multiplier of 0 yields scale 1, not 0, so that axis keeps unit size: at radius 4,
    // multipliers 1, 0.5 and 0 give scales 4, 2 and 1.
    const auto scaled = [&](float multiplier) { return multiplier == 0 ? 1 : multiplier * radius; };
    const Vec3 scale{scaled(ScaleMultiplier.x), scaled(ScaleMultiplier.y), scaled(ScaleMultiplier.z)};
    for (const Ref<ParticleSystem>& particles : particleSystems) particles->Object().SetLocalScale(scale);
}

}
