#pragma once

#include "engine/math/Rotation.h"

namespace Engine {

/// The three joints of an arm or a leg, in one space.
struct LimbJoints {
    Vec3 Root;
    Vec3 Middle;
    Vec3 End;
};

/// Turns, in the joints' space, to put in front of the two bones' present rotations.
struct LimbTurns {
    Quat Upper;
    Quat Lower;
};

/// Where the middle joint of a limb with these bone lengths stands when it reaches for `target` and bends towards
/// `hint`. A target out of reach is approached as nearly as the bones allow.
LimbJoints Reach(Vec3 root, float upperLength, float lowerLength, Vec3 target, Vec3 hint);

LimbTurns SolveLimb(const LimbJoints& limb, Vec3 target, Vec3 hint);

/// The turn from `forward` towards `direction`: first about `up`, then up or down, so that it adds no roll.
/// `weight` scales it and `limit` (degrees) caps it. Past the limit it fades out, so nothing snaps when the target
/// crosses behind.
Quat LookTurn(Vec3 forward, Vec3 up, Vec3 direction, float weight, float limit);

}
