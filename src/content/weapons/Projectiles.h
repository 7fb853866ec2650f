#pragma once

#include "content/Content.h"

namespace Content::Projectiles {

/// Flies straight.
Template Rocket();
/// Falls.
Template Grenade();
/// Falls, and leaves the ground burning.
Template FireBomb();
Template HomingMissile();
/// Flies fast and flat from a tank's gun.
Template TankShell();

/// Makes `root` a fire that hurts whoever stands in it. It spreads from one radius to the other, and burns for
/// `seconds` once it is activated, or for ever when that is 0.
void BuildFireArea(SceneObject& root, float firstRadius, float lastRadius, float seconds);

}
