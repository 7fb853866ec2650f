/*
 * Turns a landed attack into a melee hit on the linked entity, then reads the entity's Dead flag
 * to tell a killing blow from plain damage.
 */
#include "game/combat/attacks/AttackableHitEntity.h"

#include "engine/physics/RigidBody.h"
#include "game/characters/damage/HitEntity.h"

namespace Game {

void AttackableHitEntity::OnCreated() {
    m_Rigidbody = Object().Get<RigidBody>();
}

bool AttackableHitEntity::CanBeAttaked(const Ref<IAttackSource>&) const {
    return m_HitEntity && !m_HitEntity->Dead;
}

AttackResult AttackableHitEntity::ProcessDamage(Attack& attack) {
    try {
        if (!m_HitEntity) return AttackResult::Fail;
        if (m_HitEntity->Dead) return AttackResult::Miss;
        Ref<HitEntity> owner;
        if (const Ref<IAttackSource>& source = attack.Source()) {
            // A source is only an interface, so its object can be reached only if it is also a
            // component. Otherwise the hit goes through with no owner.
            if (const auto* component = dynamic_cast<const Component*>(&*source)) {
                owner = component->Object().Get<HitEntity>();
            }
        }
        const Vec3 hitPos = m_Rigidbody ? m_Rigidbody->WorldCenterOfMass() : Vec3{};
        m_HitEntity->OnHit(DamageType::MeleeHit, owner, attack.Damage(), hitPos, {});
        return m_HitEntity->Dead ? AttackResult::Death : AttackResult::Damage;
    } catch (const std::exception&) {
        return AttackResult::Fail;
    }
}

}
