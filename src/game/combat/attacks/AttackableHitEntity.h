#pragma once

#include "game/combat/attacks/Attack.h"

namespace Engine {
class RigidBody;
}

namespace Game {

class HitEntity;

/// Puts a hit entity, the player's body, behind scheduled attacks: each lands as a blow.
class AttackableHitEntity : public Component, public IAttackReceiver {
public:
    Ref<HitEntity> m_HitEntity;
    std::vector<AttackProtectorPtr> m_Protectors;

    std::vector<AttackProtectorPtr> Protectors() const override { return m_Protectors; }
    /// While the entity lives.
    bool CanBeAttaked(const Ref<IAttackSource>& source) const override;
    AttackResult ProcessDamage(Attack& attack) override;

protected:
    void OnCreated() override;

private:
    Ref<RigidBody> m_Rigidbody;
};

/// Marks what scheduled attacks may land on, for designers; it has no behaviour of its own.
class AttackReceiver : public Component {};

/// Marks what schedules attacks, with the chances of its modifiers; it has no behaviour of its own.
class AttackSource : public Component {
public:
    std::optional<AttackModifierProbability> ModifierProbability;
    AttackModifierCollection ModifierCollection;
};

}
