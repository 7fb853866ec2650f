#pragma once

#include "engine/math/Curve.h"
#include "game/characters/damage/HitEntity.h"
#include "game/characters/powers/IRopeActivable.h"

namespace Engine {
class RigidBody;
}

namespace Game {

/// Hurts every body that touches it, in every physics step of the touch.
class DamageCollider : public HitEntity {
public:
    float m_PlayerDamage = 0;
    float m_OtherDamage = 0;

protected:
    void OnContact(const Contact& contact) override { OnContactStay(contact); }
    void OnContactStay(const Contact& contact) override;
};

/// A trap: when the rope pulls it, it slides out on its kinematic body and back again.
class DeadPlane : public DamageCollider, public IRopeActivable {
public:
    enum class ActiveState { Deactivate = 1, Activate, ActiveProcess, DeactiveProcess };

    Vec3 m_ActivateOffset{};  ///< In world space.
    // Metres per second by the share of the way that is left; above 0 at 0, or it never arrives.
    Curve ActivateSpeed;
    Curve DeactivateSpeed;
    ActiveState State = ActiveState::Deactivate;

    /// Only from rest.
    void Activate(SceneObject& activator) override;

protected:
    void OnCreated() override;
    void OnPhysicsStep() override;

private:
    /// True on arrival.
    bool SlideTo(Vec3 goal, const Curve& speed);

    Ref<RigidBody> m_Rigidbody;
    Vec3 ActivatePosition{};
    Vec3 DeactivatePosition{};
    float ActivateDistance = 0;
};

}
