#pragma once

#include "game/characters/player/StuffHelper.h"
#include "game/progression/items/PreviewVariables.h"

namespace Engine {
struct IkGoals;
}

// The components of the preview room's dummy.
namespace Game {

class PreviewStuffHelper : public StuffHelper {
public:
    Ref<SceneObject> PreviewWeaponPlaceholder;
};

/// Chooses the pose of the animator beside it.
class PrevewAnimationController : public Component {
public:
    using PreviewAnimType = Game::PreviewAnimType;

    static constexpr std::string_view AnimationStateName = "AnimationType";

    void SetPreviewAnimation(PreviewAnimType animaType);
};

/// Puts the left hand on the weapon. The poses' own events switch it.
class PreviewIKHandler : public Component {
public:
    float ikWeightHand = 1;
    float ikWeightElbow = 1;
    bool DoIKAnimation = false;
    Ref<SceneObject> leftIKHandTarget;
    Ref<SceneObject> leftIKHandHint;

    void TurnIkOn() { DoIKAnimation = true; }
    void TurnIkOff() { DoIKAnimation = false; }

protected:
    void OnCreated() override;

private:
    void ReachForWeapon(IkGoals& goals);
};

}
