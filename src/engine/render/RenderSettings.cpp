/*
 * Holds the world's light and air settings and turns a quality level into a concrete profile.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace Engine {

RenderSettings& RenderSettings::Current() {
    return World::Service<RenderSettings>();
}

QualityProfile RenderSettings::Quality() const {
    constexpr QualityProfile Profiles[] = {
        {.ShadowMapSize = 0, .ShadowDistance = 0, .Samples = 1, .DetailScale = 0.6f},
        {.ShadowMapSize = 1024, .ShadowDistance = 55, .Samples = 1, .DetailScale = 0.8f},
        {.ShadowMapSize = 2048, .ShadowDistance = 90, .SoftShadows = true, .Samples = 4, .DetailScale = 1},
        {.ShadowMapSize = 4096, .ShadowDistance = 170, .SoftShadows = true, .Samples = 4, .DetailScale = 1.5f},
    };
    // Levels start at 6, so level 8 reads entry 2 (2048 texels, 90 metres), and level 3 is clamped
    // to entry 0.
    QualityProfile profile = Profiles[std::clamp(QualityLevel, LowestQuality, HighestQuality) - LowestQuality];
    // Only the distance is replaced: at level 6 the map size stays 0.
    if (ShadowDistance > 0) profile.ShadowDistance = ShadowDistance;
    return profile;
}

}
