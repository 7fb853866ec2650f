#pragma once

namespace Engine {

class DrawQueue;
struct RenderSettings;

/// The sky is built round the origin at this distance, and seen from there.
inline constexpr float SkyRadius = 100;

/// Queues the dome, the sun and the clouds.
void SubmitSky(DrawQueue& queue, const RenderSettings& settings);

}
