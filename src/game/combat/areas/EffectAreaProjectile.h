#pragma once

#include "game/combat/projectiles/Projectile.h"

namespace Game {

class EffectArea;

/// A grenade that leaves an effect area where it explodes.
class EffectAreaProjectile : public BallisticProjectile {
public:
    TemplateOf<EffectArea> AreaEffectPrefab;
    float ReturnToPoolDelay = 5;  ///< Seconds for which the area stays after it has ended.

protected:
    void OnContact(const Contact& contact) override;
};

}
