#pragma once

#include "game/combat/effects/TimedEffect.h"

namespace Engine {
class ParticleSystem;
class TrailRenderer;
}

namespace Game {

/// The look of a buff or of an effect area. Starting and stopping this base runs only the timer.
class BaseFX : public TimedEffect {
public:
    virtual void ActivateFX() {}
    virtual void DeactivateFX() {}
};

/// Plays particles while it runs.
class BaseParticlesVFX : public BaseFX {
public:
    std::vector<Ref<ParticleSystem>> ParticleEffects;

    void StartEffect() override;
    void StopEffect() override;
    void ActivateFX() override;
    void DeactivateFX() override;
};

/// Adds a burst at every start.
class BaseComboVFX : public BaseParticlesVFX {
public:
    std::vector<Ref<ParticleSystem>> OneshotParticles;

    void ActivateFX() override;
};

/// Adds trails.
class TrailedComboVFX : public BaseComboVFX {
public:
    std::vector<Ref<TrailRenderer>> Trails;

    void ActivateFX() override;
    void DeactivateFX() override;
};

/// Shows objects while it runs.
class BaseGameObjectsVFX : public BaseFX {
public:
    std::vector<Ref<SceneObject>> GameObjects;

    void StartEffect() override;
    void StopEffect() override;
    void ActivateFX() override;
    void DeactivateFX() override;
};

}
