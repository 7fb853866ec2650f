#pragma once

namespace Game {

enum class DamageType { Instant, MeleeHit, Bullet, Explosion, Water, Collision, Energy };

/// What flies off an entity where it is hit.
enum class HitEffectType { Blood, Sparks };

}
