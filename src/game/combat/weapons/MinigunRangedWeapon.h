#pragma once

#include "game/combat/weapons/RangedWeapon.h"

namespace Game {

/// Fires only once its barrels have spun up.
class MinigunRangedWeapon : public RangedWeapon {
public:
    Ref<SceneObject> RotatedObject;  ///< The barrel cluster.
    Ref<SceneObject> RotationAxisY;  ///< The cluster turns about this one's up axis; without it, about its own x.
    float RotateToShooting = 10;     ///< Degrees per physics step.
    float CrankingCounter = 1;       ///< What that speed gains or loses per second.

    void DeInit() override;
    RangedAttackState GetRangedAttackState() override;

protected:
    void OnPhysicsStep() override;

private:
    float currentRotateSpeed = 0;
};

}
