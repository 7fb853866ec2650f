#pragma once

#include "content/Content.h"

// Each adds the ad controller with its local service, which last for the whole run, and the scene's facade and house
// ads. They come after the scene's interface.
namespace Content {

/// With the banner under the main panel, and the follow-us offer.
void AddMenuAds(Scene& scene);
/// No banner covers the world.
void AddWorldAds(Scene& scene);

}
