#pragma once

#include "game/Game.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

/// One emitter for the whole scene, which jumps to wherever a hit lands.
class BaseHitEffect : public Component {
public:
    virtual void Emit(Vec3 pos);

protected:
    void OnCreated() override;

private:
    std::vector<Ref<ParticleSystem>> emmiters;
};

class BloodHitEffect : public BaseHitEffect {
public:
    static constexpr float DestructPrefabTime = 5;

    std::vector<Template> BloodSFXPrefabs;  ///< When there are any, one of them shows in place of the particles.

    static Ref<BloodHitEffect> Instance() { return instance; }

    void Emit(Vec3 pos) override;

protected:
    void OnCreated() override;

private:
    static inline Ref<BloodHitEffect> instance;
};

class SparksHitEffect : public BaseHitEffect {
public:
    static Ref<SparksHitEffect> Instance() { return instance; }

protected:
    void OnCreated() override;

private:
    static inline Ref<SparksHitEffect> instance;
};

}
