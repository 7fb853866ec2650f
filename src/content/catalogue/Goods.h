#pragma once

#include "content/Content.h"
#include "engine/render/Assets.h"

// Models of what is sold over the counter. Each is about half a metre across, stands on its origin and faces +z.
namespace Content::Goods {

Template HealthKit();
Template BodyArmor();
Template SupplyCrate();
/// `size` 0 to 2: a wad, a pile, a case.
Template Cash(int size);
/// `size` 0 to 3: from one stone to a heap.
Template Gems(int size);
Template VipTrophy();

SpritePtr GemsPicture(int size);
/// A flat emblem of a VIP level.
SpritePtr VipBadge(int level);

}
