#pragma once

#include "engine/animation/ik/HumanoidIk.h"
#include "engine/physics/PhysicsMaterial.h"
#include "game/Game.h"

namespace Game {

/// How far each part of the body turns toward what it looks at.
struct LookAtWeights {
    float weight = 1;
    float bodyWeight = 0.2f;
    float headWeight = 2.5f;
    float eyesWeight = 0;
    float clampWeight = 0.5f;

    LookAtGoal Toward(Vec3 point) const { return {point, weight, bodyWeight, headWeight, eyesWeight, clampWeight}; }
};

/// The finer tuning of the character motor.
struct AdvancedSettings {
    float stationaryTurnSpeed = 180;  ///< Degrees per second for each radian left to turn.
    float movingTurnSpeed = 360;      ///< The same at full speed.
    float crouchHeightFactor = 0.6f;
    float FlyHeightFactor = 1.2f;
    float autoTurnThresholdAngle = 100;  ///< Degrees off the look point at which a standing body turns to it.
    float autoTurnSpeed = 2;
    PhysicsMaterial zeroFrictionMaterial;  ///< Moving or airborne.
    PhysicsMaterial highFrictionMaterial;  ///< Standing still.
    float jumpRepeatDelayTime = 0.25f;     ///< Seconds on the ground before the next jump.
    float runCycleLegOffset = 0.2f;
    LayerMask GroundLayerMask;
    float groundStickyEffect = 1;   ///< How fast the feet are drawn to the ground.
    float climbVelocityLow = 1;     ///< Smoothing time of a low vault, in frames.
    float climbVelocityMedium = 1;  ///< The same for a medium one.
    LookAtWeights IdlelookAtWeights;
    LookAtWeights AimlookAtWeights;
    LookAtWeights FlyAimlookAtWeights;
    float DefaultSpeedMult = 1;        ///< Walking speed of a transformer body...
    float UnderWaterSpeedMult = 0.5f;  ///< ...and while it drowns.
};

}
