#pragma once

#include "game/Game.h"
#include "game/input/SampleFilter.h"

namespace Engine {
class NavMeshAgent;
}

namespace Game {

class AnimationController;
class HitEntity;
class Human;
class InputManager;

/// A demonstration of steering a body by its navigation agent: it walks to a way point, or where the stick points, and
/// fights whoever stands at the way point. The body's own step must be off meanwhile.
class AIController : public Component {
public:
    float AttackDistance = 5;         ///< Metres to the enemy within which it attacks.
    float TargetChangeTolerance = 1;  ///< Metres that a new target must lie from the old one.
    float Speed = 100;
    float TargetLookOffset = 1.4f;  ///< Metres above the way ahead that it looks at.

    /// Switches the controller and its agent, and makes where the body stands its target.
    void Activate(bool on);

    Vec3 Target() const { return target; }
    Ref<HitEntity> Enemy() const { return enemyTarget; }
    bool IsAttacking() const { return attack; }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void ReadInput();
    void SetTarget(Vec3 point);
    void FollowEnemy();
    /// The movement; `strikes` when the weapon can attack in this frame.
    Vec3 Steer(Vec3& lookPos, bool strikes);

    Ref<NavMeshAgent> agent;
    Ref<AnimationController> animController;
    Ref<InputManager> input;
    Ref<Human> body;
    InputFilter velocityFilter{10, 1};

    Vec3 target{};
    Ref<HitEntity> enemyTarget;
    bool stickMovement = false;
    bool attack = false;
};

}
