#pragma once

#include "game/characters/helpers/LeftHandIk.h"
#include "game/characters/player/StuffHelper.h"
#include "game/progression/items/PreviewVariables.h"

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

/// Puts the dummy's left hand on its weapon. The poses' own events switch it.
class PreviewIKHandler : public LeftHandIkHandler {
public:
    void TurnIkOn() { DoIKAnimation = true; }
    void TurnIkOff() { DoIKAnimation = false; }
};

}
