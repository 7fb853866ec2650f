#pragma once

#include "content/Content.h"

namespace Game {
class Explosion;
}

// One template for each use, because what a detonation is given stays in the pooled object.
namespace Content::Explosions {

TemplateOf<Explosion> Rocket();
TemplateOf<Explosion> Missile();
TemplateOf<Explosion> Grenade();
TemplateOf<Explosion> FireBomb();
TemplateOf<Explosion> Wreck();
/// A tank's shell: two of them finish a car.
TemplateOf<Explosion> TankShell();
/// What an arena bomber leaves of itself: small, but enough to throw the hero.
TemplateOf<Explosion> Bomber();

// Shock waves along the ground, without fire.
TemplateOf<Explosion> Landing();
TemplateOf<Explosion> Smash();
/// A street robot's smash: it throws the hero as far as his own, but a fresh hero gets up from two of them.
TemplateOf<Explosion> RobotSmash();

}
