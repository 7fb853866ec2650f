#pragma once

#include "game/Game.h"

namespace Engine {
class ParticleSystem;
}

// Each begins anew whenever its object is switched on.
namespace Game {

/// Switches its object off after a while.
class DelayedDisableObject : public Component {
public:
    float Delay = 0;  ///< Seconds.

protected:
    void OnActivated() override { delayTimer = Delay; }
    void OnFrame() override;

private:
    float delayTimer = 0;
};

/// Plays the particles on and below its object for as long as it is enabled.
class EmitOnEnable : public Component {
protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    Ref<ParticleSystem> emitter;
};

/// Plays the particles on and below its object, and stops them when both of its times have run out.
class FadeOutParticles : public Component {
public:
    float DelayBeforeFade = 0;      ///< Seconds.
    float StartedFadeProgress = 1;  ///< Further seconds.

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnFrame() override;

private:
    Ref<ParticleSystem> emitter;
    float delayTimer = 0;
    float fadeOutProgress = 0;
};

}
