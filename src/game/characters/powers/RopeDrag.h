#pragma once

#include "game/Game.h"

namespace Engine {
class RigidBody;
}

namespace Game {

class HumanoidStatusNPC;
class Player;

/// One pull of the rope on whatever it has caught.
struct RopeDrag {
    Player& Puller;
    Vec3 Point;  ///< Where the rope struck.
    Vec3 Grip;   ///< The same, from the object that was struck.
    Vec3 Lift;   ///< Velocity upward...
    Vec3 Pull;   ///< ...and toward the puller, before each kind of target's own factors.

    /// The pulling speed: strongest at 50 m, and nothing at arm's length and at the end of the rope.
    static constexpr float ForceScale(float distance) { return -0.01f * distance * distance + distance - 1; }

    void Apply(SceneObject& target) const;

private:
    void PullPerson(HumanoidStatusNPC& person) const;
    void PullRagdollPart(RigidBody& part) const;
    void Push(RigidBody& body, float directionMultiplier, float upMultiplier, Vec3 offset) const;
};

}
