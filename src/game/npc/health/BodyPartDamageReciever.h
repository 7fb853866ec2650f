#pragma once

#include "game/characters/damage/HitEntity.h"

namespace Game {

/// A hit box that passes its hits on to another entity.
class BodyPartDamageReciever : public HitEntity {
public:
    Ref<HitEntity> RerouteEntity;
    float DamageCounter = 0;  ///< Factor on every kind of damage but blows.

    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction = 0) override {
        const float factor = damageType == DamageType::MeleeHit ? 1 : DamageCounter;
        RerouteEntity->OnHit(damageType, owner, damage * factor, hitPos, hitVector, defenceReduction);
    }
};

}
