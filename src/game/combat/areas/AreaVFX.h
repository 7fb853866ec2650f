#pragma once

#include "game/combat/areas/EffectArea.h"
#include "game/combat/effects/BaseFX.h"

namespace Engine {
class SphereCollider;
}

namespace Game {

/// Scales particles with an area's radius.
class AreaVFX : public BaseFX, public GrowingRadius {
public:
    std::vector<Ref<SceneObject>> GameObjects;  ///< Each with a particle system.
    Vec3 ScaleMultiplier{1, 1, 1};              ///< Times the radius; an axis of 0 is not scaled.
    Ref<SphereCollider> SampleCollider;         ///< Gives the radius; without it the visual grows by itself.

    void ActivateFX() override { ApplyRadius(defaultRadius); }
    void DeactivateFX() override;

protected:
    void OnStarted() override;
    void OnPhysicsStep() override;

private:
    void ApplyRadius(float radius);

    std::vector<Ref<ParticleSystem>> particleSystems;
    float defaultRadius = 0;
    float currRadius = 0;
};

}
