/*
 * Holds fire until the barrels turn fast enough, winding up while asked for the attack state and
 * slowing in the physics steps once firing has stopped.
 */
#include "game/combat/weapons/MinigunRangedWeapon.h"

namespace Game {
namespace {

constexpr float SpinDownDelay = 1;  ///< Seconds after the cooldown.

}

void MinigunRangedWeapon::DeInit() {
    RangedWeapon::DeInit();
    currentRotateSpeed = 0;
}

RangedAttackState MinigunRangedWeapon::GetRangedAttackState() {
    if (currentRotateSpeed > RotateToShooting) return RangedWeapon::GetRangedAttackState();

    // Each call adds speed, so the holder must keep asking: from rest at the default 1 per second,
    // it takes about ten seconds to pass 10.
    currentRotateSpeed += Time::Delta() * CrankingCounter;
    // Moving lastAttackTime along keeps OnPhysicsStep from slowing the barrels while they wind up.
    LastGetStateTime = lastAttackTime = Time::Now();
    return RangedAttackState::Idle;
}

void MinigunRangedWeapon::OnPhysicsStep() {
    if (currentRotateSpeed <= 0) return;

    const Vec3 axis = RotationAxisY ? RotationAxisY->Up() : RotatedObject->Right();
    RotatedObject->Rotate(AngleAxis(currentRotateSpeed, axis), Space::World);
    if (Time::Now() > lastAttackTime + AttackDelay + SpinDownDelay)
        currentRotateSpeed -= Time::Delta() * CrankingCounter;
}

}
