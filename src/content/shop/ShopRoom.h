#pragma once

#include "content/Content.h"

namespace Content {

/// The scene "ShopRoom": a long showroom far out at sea, in which the shop previews what is selected.
void BuildShopRoom(Scene& scene);

}
