#pragma once

#include "game/combat/weapons/RangedWeapon.h"

namespace Game {

/// Never reloads: the player pays each shot with stamina, and anyone else shoots for nothing.
class EnergyAmmoRangedWeapon : public RangedWeapon {
public:
    float EnergyPerShot = 1;

    void DeInit() override {}
    RangedAttackState GetRangedAttackState() override;
    int AmmoInCartridgeCount() const override;
    int AmmoCount() const override { return AmmoInCartridgeCount(); }
    std::string AmmoCountText() const override { return std::to_string(AmmoCount()); }
    void ChangeAmmo(int amount) override;

protected:
    Ref<HitEntity> SparedEntity(const SceneObject& object) const override;
};

}
