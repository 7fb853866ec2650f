#pragma once

#include "content/Content.h"

namespace Content {

/// The traffic manager with its cars, drivers and the people of each district, and the van that tours the wharves.
void AddTraffic(Scene& scene);

}
