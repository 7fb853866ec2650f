#pragma once

#include "game/Game.h"
#include "game/core/pool/IInitable.h"

namespace Engine {
class PointLight;
}

namespace Game {

/// On a pooled fireball: lights up its surroundings for a moment, and jolts a camera that is near.
class BlastGlare : public Component, public IInitable {
public:
    Ref<PointLight> Light;
    float Intensity = 3;    ///< At the start.
    float FadeTime = 0.5f;  ///< Seconds.
    float KickRange = 30;   ///< Metres.

    void Init() override;
    void DeInit() override {}

protected:
    void OnFrame() override;
};

}
