/*
 * Casts a ray down from the parent late in each frame and puts the object where it lands, or at
 * the parent if it finds nothing.
 */
#include "game/combat/effects/LiesOnGround.h"

#include "engine/physics/Physics.h"

namespace Game {

void LiesOnGround::OnLateFrame() {
    constexpr float Clearance = 0.1f;
    const Vec3 above = Object().Parent()->Position();
    // Starting a little above the parent lets the ray find ground that is level with the parent's
    // origin.
    const auto ground =
        Physics::Raycast(above + Axis::Up * Clearance, Axis::Down, Reach, {GroundLayers, Triggers::Ignore});
    Object().SetPositionAndRotation(ground ? ground->Point : above, {});
}

}
