#pragma once

#include "game/Game.h"
#include "game/vehicles/VehicleType.h"

namespace Game {

/// A model's detailed body and interior, shown while the player drives. Its template also holds the model's measures.
class VehicleSpecific : public Component {
public:
    VehicleList Name = VehicleList::None;

    // Seat poses: each holds a "metarig" with the humanoids' bone names.
    Ref<SceneObject> Skeleton;
    Ref<SceneObject> SkeletonDead;
    Ref<SceneObject> PlayerOnlySkeleton;
    Ref<SceneObject> PlayerOnlyDeadSkeleton;

    Vec3 DriverStatusPosition{};        ///< Of an NPC driver's hit box, under the driver's hips.
    Vec3 DriverStatusRotation{};        ///< Euler angles.
    Vec3 PlayerDriverStatusPosition{};  ///< Of the player's hit box, under the vehicle.
    Vec3 PlayerDriverStatusRotation{};

    float MaxLength = 3;
    float MaxHeight = 2;
    float MaxWidth = 2.5f;
    bool HasRadio = true;
    float forceGetOutAnimationLength = 3;  ///< Seconds that dragging out an NPC driver takes.
    Vec3 ArrowPosOffset{};                 ///< Of the quest arrow.

    // What a traffic driver drives it with.
    int PullForce = 300000;
    int EngineTorque = 10000;
    int RotateForce = 10000;
    float BrakeTorque = 50;
    int SteerMaxAngle = 60;

    Ref<SceneObject> PlayerSkeleton() const { return PlayerOnlySkeleton ? PlayerOnlySkeleton : Skeleton; }
    Ref<SceneObject> PlayerDeadSkeleton() const {
        return PlayerOnlyDeadSkeleton ? PlayerOnlyDeadSkeleton : SkeletonDead;
    }
};

}
