#pragma once

#include "game/Game.h"

namespace Game {

/// Hides models, such as a cape, while the player sits in a vehicle.
class HideMe : public Component {
public:
    std::vector<Ref<SceneObject>> Models;

protected:
    void OnFrame() override;

private:
    bool isHiden = false;
};

}
