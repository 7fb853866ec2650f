/*
 * Poses a bare skeleton in a car's seat and finds the door points beside it, using the stances and
 * offsets of the riding clips.
 */
#include "content/clips/CarSeat.h"

#include "content/clips/Riding.h"

namespace Content::CarSeat {

static_assert(Height == Clips::SeatFromDoor.y);

SceneObject& AddPose(SceneObject& parent, Vec3 seat, Occupant occupant) {
    const bool isDead = occupant == Occupant::Dead;
    SceneObject& model = parent.AddChild(isDead ? "SkeletonDead" : "Skeleton", seat);
    ApplyStance(AddSkeleton(model), isDead ? Clips::SlumpedAtTheWheel() : Clips::Driving());
    return model;
}

std::array<Vec3, 5> DoorPoints(Vec3 seat, float roadY) {
    // Taking away the door-to-seat offset leads from the hips back to the door.
    const Vec3 door = WithY(seat - Clips::SeatFromDoor, roadY);
    return {door, door, door + Clips::ThrownFromDoor, door, door};
}

}
