#pragma once

#include "content/Content.h"

namespace Game {
class WeaponController;
}

namespace Content {

struct Humanoid;

/// The slot that is bought.
inline constexpr int UniversalWeaponSlot = 5;

/// Gives a player body its fists and the slots Melee, Additional, Main, Heavy and Universal, all in the right hand.
WeaponController& AddWeaponController(SceneObject& root, const Humanoid& body);

}
