#pragma once

#include "content/Content.h"

// Each adds the ad controller with its local service, which last for the whole run, and the scene's facade and house
// ads. They come after the scene's interface.
namespace Content {

/// With the banner under the main panel, and the follow-us offer once its pages have addresses.
void AddMenuAds(Scene& scene);
// No banner covers these two.
void AddWorldAds(Scene& scene);
void AddBenchmarkAds(Scene& scene);

}
