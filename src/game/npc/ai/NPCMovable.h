#pragma once

#include "engine/math/Curve.h"
#include "game/Game.h"

namespace Engine {
class RigidBody;
}

namespace Game {

class GroundSensor;
class NavigateAgent;
class NPCAnimationController;

/// Moves a scene-placed NPC's body in each physics step: keeps it on the ground or lets it fall, turns it toward the
/// path's next corner or a target to face, and sets how fast it walks. The walk clips' root motion carries it.
class NPCMovable : public Component {
public:
    Ref<NPCAnimationController> m_AnimatorController;
    Ref<Game::GroundSensor> m_GroundSensor;
    Ref<NavigateAgent> m_NavigateAgent;
    Ref<RigidBody> m_Rigidbody;
    float rotationSpeed = 1;
    Curve RotationCurve;  ///< Degrees off the aim point to degrees per second.
    Curve ForwardCurve;   ///< Cosine of the angle to the aim point to "Forward".

    Ref<SceneObject> RotateTarget() const { return m_RotateTarget; }
    Ref<SceneObject> MoveTarget() const;

    void ToRoam();
    void FollowTo(Ref<SceneObject> target);
    /// Stands and faces the target; the path and the follow target stay.
    void RotateTo(Ref<SceneObject> target);
    void Stop();
    void MoveTo(Vec3) {}
    void FlyTo(Vec3) {}
    void FlyHeight(float) {}

protected:
    void OnPhysicsStep() override;

private:
    void KeepOnGround();
    void Steer();

    Ref<SceneObject> m_RotateTarget;
};

}
