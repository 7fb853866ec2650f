#pragma once

#include "game/combat/effects/Emitters.h"

namespace Game {

/// Shows where a hit lands.
class BaseHitEffect : public RovingEmitter {
public:
    virtual void Emit(Vec3 pos) { BurstAt(pos); }
};

class BloodHitEffect : public BaseHitEffect {
public:
    static constexpr float DestructPrefabTime = 5;

    /// One of these shows in place of the particles, as long as its pool has one to spare.
    std::vector<Template> BloodSFXPrefabs;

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

/// A further emitter of a kind, with an instance of its own that the damage rule does not use.
template <class Kind>
class SpareHitEffect : public Kind {
public:
    static Ref<SpareHitEffect> Instance() { return instance; }

protected:
    void OnCreated() override {
        RovingEmitter::OnCreated();
        instance = this;
    }

private:
    static inline Ref<SpareHitEffect> instance;
};

using BloodSFX = SpareHitEffect<BloodHitEffect>;
using SparksSFX = SpareHitEffect<SparksHitEffect>;

}
