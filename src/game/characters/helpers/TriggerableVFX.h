#pragma once

#include "game/Game.h"

namespace Engine {
class AudioSource;
class ParticleSystem;
class TrailRenderer;
}

namespace Game {

/// Particle effects that events switch on and off. The subscriptions end with the component.
class TriggerableVFX : public Component {
public:
    std::vector<Ref<ParticleSystem>> ParticleSystems;
    std::vector<Ref<TrailRenderer>> Trails;
    Ref<AudioSource> Sound;  ///< Optional; starts and stops with them.
    bool ShowDebug = false;

    void StartVFX();
    void StopVFX();

protected:
    void OnStarted() override;
    virtual void SetTriggerEvent() {}
};

/// Plays while the hero flies.
class VFXTriggerableOnFly : public TriggerableVFX {
protected:
    void SetTriggerEvent() override;
};

/// Plays for a superhero landing.
class VFXTriggerableOnLanding : public TriggerableVFX {
protected:
    void SetTriggerEvent() override;
};

/// Plays where the super kick above it connects.
class VFXTriggerableOnKick : public TriggerableVFX {
protected:
    void SetTriggerEvent() override;
};

/// Plays while the body above it moves in one way.
class VFXTriggerableOnMotion : public TriggerableVFX {
public:
    enum class Motion { Sprinting, Climbing, Gliding, RopeFlight, FlightSprint };

    Motion During = Motion::Sprinting;

protected:
    void OnActivated() override { playing = false; }
    void OnFrame() override;

private:
    bool IsUnderWay() const;

    bool playing = false;
};

/// Switches its object off a while after each activation.
class TurnOffIn10sec : public Component {
public:
    float timeDelay = 5;

protected:
    void OnActivated() override { timer = timeDelay; }
    void OnFrame() override;

private:
    float timer = 0;
};

}
