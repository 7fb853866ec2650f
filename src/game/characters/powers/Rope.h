#pragma once

#include "game/characters/powers/RopePointsMaker.h"

namespace Engine {
class LineRenderer;
}

namespace Game {

/// The visible rope: unrolls from the hand as a spiral, draws tight, holds, and is reeled in.
/// It shares its object with a LineRenderer in local space.
class Rope : public Component {
public:
    /// While `decreasing` it is held tight between the hand and the target.
    enum class State { disabled, increasing, straightening, decreasing, dragDecreasing };

    Ref<SceneObject> HookPlaceholder;  ///< The hand.
    float dragDecreasingTime = 0.1f;   ///< Seconds to reel it in.
    RopePointsMaker maker;

    // `incTime` and `strTime` are the seconds of unrolling and of drawing tight.

    /// Does nothing for a target within arm's length.
    void ShootTarget(Vec3 point, float incTime, float strTime);
    /// `worldOffset` leads from the object to the point that was hit.
    void ShootMovingTarget(SceneObject& object, Vec3 worldOffset, float incTime, float strTime);
    /// Throws it into the air, where it vanishes.
    void ShootFail(Vec3 direction, float maxDistance, float incTime, float strTime);
    /// Reels it in.
    void Decrease();
    void Disable();

    bool RopeEnabled() const { return state != State::disabled; }
    /// Where the far end is, or last was.
    Vec3 target() const { return movingTarget ? movingTarget->Position() + offset : staticTarget; }

protected:
    void OnCreated() override { Disable(); }
    void OnLateFrame() override;

private:
    void Shoot(bool missed, float incTime, float strTime);
    void FollowHand();
    void Straighten(float elapsed);
    void SetRopeExpandProgress(float n);
    LineRenderer& Line() const;

    State state = State::disabled;
    float increasingTime = 0.5f;
    float straighteningTime = 0.5f;
    float startTime = 0;
    bool failShoot = false;
    Vec3 staticTarget{};
    Ref<SceneObject> movingTarget;
    Vec3 offset{};
};

}
