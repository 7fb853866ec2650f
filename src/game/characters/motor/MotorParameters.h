/*
 * Gives the motor one constant for each animator parameter, so the code that sets a trigger or
 * value does not spell out its name. The strings are what ties them to the graphs: renaming a
 * constant affects only code, but changing its string needs the same change in the graphs.
 */
#pragma once

#include "engine/animation/graphs/ParameterId.h"

/// The animator parameters that the motor writes: its contract with the graphs.
namespace Game::MotorParameters {

inline constexpr Engine::ParameterId Forward = "Forward";
inline constexpr Engine::ParameterId Turn = "Turn";
inline constexpr Engine::ParameterId Crouch = "Crouch";
inline constexpr Engine::ParameterId OnGround = "OnGround";
inline constexpr Engine::ParameterId Jump = "Jump";
inline constexpr Engine::ParameterId JumpLeg = "JumpLeg";
inline constexpr Engine::ParameterId Strafe = "Strafe";
inline constexpr Engine::ParameterId StrafeDir = "StrafeDir";
inline constexpr Engine::ParameterId Sprint = "Sprint";
inline constexpr Engine::ParameterId Reset = "Reset";
inline constexpr Engine::ParameterId Die = "Die";
// CheckForObstacles stores this or ClimbMedium in climbTrigger, together with the matching climb
// velocity, so the clip and the movement belong to the same height.
inline constexpr Engine::ParameterId ClimbLow = "ClimbLow";
inline constexpr Engine::ParameterId ClimbMedium = "ClimbMedium";
inline constexpr Engine::ParameterId DoMelee = "DoMelee";
inline constexpr Engine::ParameterId DoSmash = "DoSmash";
inline constexpr Engine::ParameterId Melee = "Melee";
inline constexpr Engine::ParameterId MeleeWeaponType = "MeleeWeaponType";
inline constexpr Engine::ParameterId MeleeWeaponAttackSpeed = "MeleeWeaponAttackSpeed";
inline constexpr Engine::ParameterId RangedWeaponType = "RangedWeaponType";
inline constexpr Engine::ParameterId RangedWeaponShoot = "RangedWeaponShoot";
inline constexpr Engine::ParameterId RangedWeaponRecharge = "RangedWeaponRecharge";
inline constexpr Engine::ParameterId GetIn = "GetIn";
inline constexpr Engine::ParameterId GetOut = "GetOut";
inline constexpr Engine::ParameterId JumpOut = "JumpOut";
inline constexpr Engine::ParameterId ForceGet = "ForceGet";
inline constexpr Engine::ParameterId StartInCar = "StartInCar";
inline constexpr Engine::ParameterId DeadInCar = "DeadInCar";
inline constexpr Engine::ParameterId VehicleType = "VehicleType";
inline constexpr Engine::ParameterId CharacterLeftFromVehicle = "CharacterLeftFromVehicle";
inline constexpr Engine::ParameterId IsMoving = "IsMoving";
inline constexpr Engine::ParameterId NearWall = "NearWall";
inline constexpr Engine::ParameterId IsOnWater = "IsOnWater";
// Set when the rope hooks a wall, and reset by RopeFlyStart if the body already has a wall when
// the delay ends.
inline constexpr Engine::ParameterId ShootRopeFly = "ShootRopeFly";
inline constexpr Engine::ParameterId ShootRopeDrag = "ShootRopeDrag";
// Set only when a shot hooks nothing while the body is on the ground or super flying; elsewhere a
// miss plays no animation through this trigger.
inline constexpr Engine::ParameterId RopeFail = "RopeFail";
inline constexpr Engine::ParameterId UseSuperheroLandings = "UseSuperheroLandings";
inline constexpr Engine::ParameterId Flying = "Flying";
inline constexpr Engine::ParameterId Gliding = "Gliding";
inline constexpr Engine::ParameterId IsFlying = "IsFlying";
inline constexpr Engine::ParameterId GroundedSpeedMultiplier = "GroundedSpeedMultiplier";

}
