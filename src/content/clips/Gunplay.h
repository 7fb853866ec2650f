#pragma once

#include "content/clips/Baking.h"
#include "game/combat/weapons/WeaponKinds.h"

namespace Content::Clips {

enum class GunHold { Pistol, Rifle, Shoulder, Hip, Eyes };

GunHold HoldFor(RangedWeaponType type);

/// Level and straight ahead; the look-at bends it to the target.
Stance Aiming(GunHold hold);
/// A rifle at the low ready, or a launcher on the shoulder.
Stance Carrying(GunHold hold);

/// One second: the kick and the return to the aim.
ClipPtr Shot(GunHold hold);
ClipPtr Reload(GunHold hold);

}
