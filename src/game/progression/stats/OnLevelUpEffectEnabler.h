#pragma once

#include "game/Game.h"

namespace Game {

/// Shows an effect at each level-up on foot. The effect hides itself again.
class OnLevelUpEffectEnabler : public Component {
public:
    Ref<SceneObject> Effect;

protected:
    void OnCreated() override;

private:
    void Activate();
};

}
