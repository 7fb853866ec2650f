#pragma once

#include "content/Content.h"

namespace Content {

/// `RobotFists` are fists whose blows a robot turns into its ground smash.
enum class Armament { Fists, Bat, PistolAndBaton, PistolAndKnife, MachinePistolAndKnife, RifleAndKnife, RobotFists };

/// The pooled case that holds those weapons.
Template WeaponCase(Armament arms);

}
