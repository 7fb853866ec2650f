#pragma once

#include "game/Game.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

/// Particle systems that serve the whole scene, by jumping to wherever a burst is wanted.
class RovingEmitter : public Component {
protected:
    void OnCreated() override;
    /// One particle from each system on or below the object.
    void BurstAt(Vec3 position);

private:
    std::vector<Ref<ParticleSystem>> emmiters;
};

/// The burst at a muzzle.
class GunSFX : public RovingEmitter {
public:
    void Emit(Vec3 position, Vec3 direction);
};

/// The streak of a bullet.
class TraceSFX : public GunSFX {
public:
    static Ref<TraceSFX> Instance() { return instance; }

protected:
    void OnCreated() override;

private:
    static inline Ref<TraceSFX> instance;
};

}
