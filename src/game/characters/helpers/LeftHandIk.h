#pragma once

#include "game/Game.h"

namespace Engine {
struct IkGoals;
}

namespace Game {

/// Puts the left hand of the animator on its object onto a two-handed weapon.
class LeftHandIkHandler : public Component {
public:
    float ikWeightHand = 1;
    float ikWeightElbow = 1;
    bool DoIKAnimation = false;
    Ref<SceneObject> leftIKHandTarget;
    Ref<SceneObject> leftIKHandHint;

protected:
    void OnStarted() override;
    virtual bool IsHolding() const { return DoIKAnimation; }

private:
    void OnIk(IkGoals& goals);
};

/// On the player's body, which grips its weapon with both hands only while it aims.
class ShootinIKHandler : public LeftHandIkHandler {
protected:
    bool IsHolding() const override;
};

/// The place on a weapon where the left hand goes. It works for whoever holds the weapon, the player or the dummy in
/// the shop, and does nothing in a hand without a handler above it.
class IKPointOnGun : public Component {
public:
    Ref<SceneObject> LeftHandHintOnWeapon;  ///< Optional: where the elbow goes.

protected:
    void OnDeactivated() override;
    void OnFrame() override;

private:
    Ref<LeftHandIkHandler> IKHandler;
};

using PreviewHandTarget = IKPointOnGun;

}
