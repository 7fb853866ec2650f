#pragma once

#include "content/Content.h"

namespace Content {

/// The shop with its screen and its button on the HUD. It comes after the interface and the catalogue.
void AddShop(Scene& scene);

}
