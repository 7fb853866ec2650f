#pragma once

#include "engine/audio/AudioClip.h"
#include "game/combat/effects/Emitters.h"

namespace Game {

/// The sight and sound of every explosion in the scene.
class ExplosionSFX : public RovingEmitter {
public:
    float PrefabDestructTime = 3;  ///< Seconds until a visual goes back to its pool.

    static Ref<ExplosionSFX> Instance() { return instance; }

    /// Without a template it shows its own particles.
    void Emit(Vec3 pos, const Template& prefub, const AudioClipPtr& customSound = {}, float customVolume = 1);

protected:
    void OnCreated() override;

private:
    static inline Ref<ExplosionSFX> instance;
};

}
