#pragma once

#include "game/Game.h"

namespace Engine {
class Label;
}

namespace Game {

/// Tells the player, for as long as it lasts, that progress cannot be saved. The store keeps what is pending and
/// tries again, so the banner goes once a save has gone through.
class SaveFailureBanner : public Component {
public:
    Ref<SceneObject> Panel;
    Ref<Label> Text;

protected:
    void OnFrame() override;
};

}
