/*
 * Lists the obstacle with the navigation system while it is active and supplies its upright box,
 * renewed only after a notable change.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Engine {

const NavCarving& NavMeshObstacle::Carving() {
    constexpr float IgnoredShift = 0.2f;  // Metres.
    constexpr float IgnoredTurn = 4;      // Degrees.
    const SceneObject& object = Object();
    const float yaw = Yaw(object.Forward());
    // With the yaw taken out, pitch and roll remain, and the bounds widen to cover them.
    const Pose tilt{{}, Euler(0, -yaw, 0) * object.Rotation(), object.Scale()};
    const NavCarving now{object.TransformPoint(Center), Bounds::FromCenter({}, Size).Transformed(tilt).Extents(), yaw};
    // Measured from the box last handed out, so slow drift adds up until it counts.
    if (Distance(now.Center, carving.Center) + Distance(now.Extents, carving.Extents) > IgnoredShift ||
        std::abs(DeltaAngle(now.Yaw, carving.Yaw)) > IgnoredTurn) {
        carving = now;
    }
    return carving;
}

void NavMeshObstacle::OnActivated() {
    World::Service<NavigationSystem>().Obstacles.push_back(this);
}

void NavMeshObstacle::OnDeactivated() {
    std::erase(World::Service<NavigationSystem>().Obstacles, Ref(this));
}

}
