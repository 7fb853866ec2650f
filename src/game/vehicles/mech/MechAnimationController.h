#pragma once

#include "game/Game.h"
#include "game/core/SlowUpdateProc.h"

namespace Engine {
class Animator;
}

namespace Game {

class DrivableMech;
struct MechInputs;

/// Turns a mech's input into its animator's walk, turn, quick turns, stand-up, sit-down and shoot pose, whose root
/// motion moves the body; and checks the ground under it.
class MechAnimationController : public Component {
public:
    static constexpr float turnBackInputValue = -0.9f;   ///< Forward input at or below which a biped turns around.
    static constexpr float DisableAnimatorDelay = 2.8f;  ///< Seconds that sitting down takes.
    static constexpr float GroundRayLift = 0.1f;         ///< Metres above the feet where the ground ray starts.
    static constexpr float GroundRayLength = 0.5f;

    bool isSpider = false;  ///< No quick turns and no shoot pose.
    LayerMask groundLayerMask = LayerMask::All();
    bool OnGround = true;            ///< Only ever set: nothing clears it.
    Ref<Engine::Animator> animator;  ///< Its own, else the first among its children.

    void Move(const MechInputs& inputs);
    /// Turns the mech to face the world's forward axis and stands it up.
    void StandUp();
    /// Sits it down; the animator goes off once it sits.
    void Down();
    void DisableAnimator();

    bool MakesShoot() const { return makeShoot; }
    bool QuickTurnsAvailable() const { return buttonsAvailableForUse; }

protected:
    void OnCreated() override;
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }

private:
    void CheckGround();

    Ref<DrivableMech> drivableMech;
    SlowUpdateProc slowUpdateProc{[this] { CheckGround(); }, 0.1f};
    bool makeShoot = false;
    bool buttonsAvailableForUse = true;
};

}
