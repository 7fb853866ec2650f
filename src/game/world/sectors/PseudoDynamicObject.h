#pragma once

#include "game/Game.h"

namespace Engine {
class RigidBody;
}

namespace Game {

/// A street prop that is only a collider until something hits it hard, and is one again once its sector was stashed.
class PseudoDynamicObject : public Component {
public:
    static constexpr float RigidbodyClampSpeedPeriod = 5;  ///< Seconds for which `MaxVelocity` holds.

    int BodyMass = 100;
    float StayImpulse = 1000;  ///< Newton seconds; a contact this hard knocks it loose.
    float MaxVelocity = 75;
    bool isAnimated = false;  ///< Its object's animation stops while it is loose.
    bool IsDebug = false;

    /// Knocks it loose, unless it is already, and gives it both impulses.
    void ReplaceOnDynamic(Vec3 force, Vec3 torque);

protected:
    void OnCreated() override;
    void OnContact(const Contact& contact) override;
    void OnDeactivated() override;

private:
    Routine ClampSpeed();
    void SetAnimationEnabled(bool enabled);

    Vec3 initialPosition{};
    Quat initialRotation{};
    Ref<RigidBody> ownRigidbody;
    bool alreadyDynamic = false;
};

}
