#pragma once

#include "game/characters/damage/HitEntity.h"

namespace Game {

class DummyDriver;
class Player;

/// The pooled hit box of whoever drives a vehicle. A puppet's has health of its own; the player's passes hits on.
class DriverStatus : public HitEntity {
public:
    bool IsPlayer() const { return static_cast<bool>(playerScript); }
    bool InArmoredVehicle() const { return inArmoredVehicle; }

    /// `originalDriverGO` holds a driver puppet or the player.
    void Init(SceneObject& originalDriverGO, bool Vulnerable);

    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction = 0) override;
    void Drowning(float waterHeight, float drowningDamageCounter) override;
    void OnDie() override;

private:
    void TakeAfter(const HitEntity& driver);

    Ref<DummyDriver> dummyDriver;
    Ref<Player> playerScript;
    bool inArmoredVehicle = false;
};

}
