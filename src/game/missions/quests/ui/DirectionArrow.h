#pragma once

#include "game/Game.h"

namespace Game {

/// A 3D arrow that bobs beside the player, or over the driven vehicle, and points at the marked quest's target. With
/// nothing to point at it switches its own object off; the hub switches it on again. It stays out of sight while a
/// dialog is up: the dialog's panel and its story come first, and the arrow would stand before the hero's face.
///
/// The camera behind the hero looks along the arrow when the target lies ahead, and against it when the target lies
/// behind; a level arrow shows as a disc in both. So the model tips its nose up the screen toward a target ahead and
/// down the screen toward one behind, and stays level for one to the side.
class DirectionArrow : public Component {
public:
    static constexpr float AmpValue = 0.3f;  ///< Metres of bob.
    static constexpr float FollowRate = 5;   ///< Share of the way to the hips per second.

    Vec3 Shift{};            ///< From the player.
    float AnimSpeed = 0;     ///< Radians added to the bob's phase each physics step.
    Ref<SceneObject> Model;  ///< What is drawn; its forward axis is the arrow's.
    float NoseTilt = 50;     ///< Degrees the model's nose rises toward a target straight ahead of the camera.
    /// Metres from the point the model turns about to its nose. Tipped down, the model is lifted by as much as its nose
    /// sinks, so that the head of the arrow stays over the hero's head instead of falling across his face.
    float NoseReach = 0;

    /// Found while it is switched off, too.
    static Ref<DirectionArrow> Instance() {
        return instance ? instance : instance = Scenes::Find<DirectionArrow>(Inactive::Include);
    }

    void RefreshShift(Vec3 offset) { currShift = Shift + offset; }

protected:
    void OnCreated() override { instance = this; }
    void OnStarted() override;
    void OnPhysicsStep() override;
    /// A dialog stops the game's time, so physics steps would not see it open or close; and the camera has moved.
    void OnLateFrame() override;

private:
    static inline Ref<DirectionArrow> instance;

    float animValue = 0;
    Vec3 currShift{};
};

}
