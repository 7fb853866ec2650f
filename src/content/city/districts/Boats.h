#pragma once

#include "content/city/streets/Site.h"

namespace Content::City {

/// Floats with its waterline at y = 0 and its bow towards +z. The size is its beam, freeboard and length.
Site Hull(Vec3 size, Color sides, Color deck);
Site SailingBoat(Color stripe, bool underSail);
/// Leads from a quay's edge at z = 0 down into the water towards −z, for swimmers to walk out on.
Site Slipway();

}
