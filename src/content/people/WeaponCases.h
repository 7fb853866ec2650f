#pragma once

#include "content/Content.h"

namespace Content {

enum class Armament { Fists, Bat, PistolAndBaton, PistolAndKnife, MachinePistolAndKnife, RifleAndKnife };

/// The pooled case that holds those weapons.
Template WeaponCase(Armament arms);

}
