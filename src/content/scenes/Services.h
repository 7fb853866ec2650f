#pragma once

#include "content/Content.h"

namespace Content {

/// What every scene needs: the pool, sounds, the counters and the work queue. Those that last for the whole run are
/// in each scene, so that any of them can be the first.
void AddServices(Scene& scene);
/// The same, with the check for a profile of the older layout.
void AddMenuServices(Scene& scene);
/// The same, with the event hub, the factions, levels and hit effects.
void AddWorldServices(Scene& scene);

}
