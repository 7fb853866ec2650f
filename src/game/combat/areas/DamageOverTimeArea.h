/*
 * Declares an area that turns the collider tracking of its base into periodic damage: the volume
 * overrides maintain a list of entities, and the physics step hits that list.
 */
#pragma once

#include "game/characters/damage/DamageType.h"
#include "game/combat/areas/EffectArea.h"

namespace Game {

/// Hurts everyone inside it in regular ticks, its initiator too.
class DamageOverTimeArea : public EffectGrowingArea {
public:
    float TicPeriod = 1;  ///< Seconds.
    float DamagePerTic = 100;
    Game::DamageType DamageType = Game::DamageType::Instant;

    void Deactivate() override;
    using EffectArea::SetIgnorable;
    // Replaces the earlier list. It is consulted on admission, so an entity that is already listed
    // goes on being hurt.
    void SetIgnorable(std::vector<Ref<HitEntity>> ignorableObjects) { ignoreHitEntities = std::move(ignorableObjects); }

protected:
    void OnPhysicsStep() override;
    void OnVolumeEnter(Collider& other) override;
    void OnVolumeExit(Collider& other) override;
    void StartEffect() override;

private:
    void Admit(const Collider& collider);
    void Tick();

    std::vector<Ref<HitEntity>> affectedHitEntities;
    std::vector<Ref<HitEntity>> ignoreHitEntities;
    float lastTicTime = 0;
};

}
