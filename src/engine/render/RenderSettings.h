#pragma once

#include "engine/math/Math.h"
#include "engine/render/Material.h"

namespace Engine {

/// What a quality level buys.
struct QualityProfile {
    int ShadowMapSize = 0;     ///< 0 gives blob shadows instead of sun shadows.
    float ShadowDistance = 0;  ///< Metres from the camera.
    bool SoftShadows = false;  ///< Four samples of the shadow map in place of one.
    int Samples = 1;           ///< Per pixel, for anti-aliasing.
    float DetailScale = 1;     ///< Multiplies the distances of detail levels, and draw distances.
};

/// Light, air and quality for all cameras. The defaults are the game's late afternoon.
struct RenderSettings {
    static constexpr int LowestQuality = 6;
    static constexpr int HighestQuality = 9;

    /// The settings of the running world. They survive scene loads.
    static RenderSettings& Current();

    int QualityLevel = 8;      ///< 6 low, 7 middle, 8 high, 9 ultra.
    float ShadowDistance = 0;  ///< Metres; replaces the quality level's when above 0.
    QualityProfile Quality() const;

    /// Of length 1.
    Vec3 ToSun{-0.695f, 0.574f, -0.433f};  ///< South-west, 35 degrees up. Views facing north-east are the sunniest.
    Color SunLight{1.02f, 0.92f, 0.66f, 1};
    Color SkyLight{0.68f, 0.74f, 0.86f, 1};
    Color BounceLight{0.84f, 0.76f, 0.72f, 1};

    Color Zenith{0.310f, 0.608f, 0.878f, 1};
    Color Horizon{0.984f, 0.890f, 0.769f, 1};
    MaterialPtr Sky = Share(Material{.Name = "Sky"});  ///< "_Rotation" turns the clouds.

    /// Linear fog. A thin haze remains when it is off.
    bool Fog = false;
    Color FogColor = Horizon;
    float FogStart = 100;
    float FogEnd = 450;
    float FogOpacity = 0.45f;  ///< From FogEnd on. Below 1, so that the backdrop shows.
};

}
