#pragma once

#include "game/camera/effects/CameraEffects.h"

namespace Game {

/// Plays the camera effects that sit on its object.
class EffectManager : public Component {
public:
    static Ref<EffectManager> Instance() { return instance; }

    /// The effect of that class, which is added if the rig has none.
    template <class T>
    T& Create() {
        if (const Ref<T> placed = Object().Get<T>()) return *placed;
        T& effect = Object().Add<T>();
        Register(effect);
        effect.Init();
        return effect;
    }
    Ref<CameraEffect> Create(CameraEffects::Type type);

    void Register(Ref<CameraEffect> effect);
    void Delete(Ref<CameraEffect> effect) { std::erase(effects, effect); }
    void StopAll();
    void PostUpdate();

protected:
    void OnCreated() override { instance = this; }

private:
    static inline Ref<EffectManager> instance;

    std::vector<Ref<CameraEffect>> effects;
};

}
