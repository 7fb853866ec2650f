#pragma once

#include "game/Game.h"

namespace Engine {
class Cloth;
}

namespace Game {

/// Holds the cloth on its object still for the first frames after each activation, while the wearer is put in place.
class CloakResetter : public Component {
public:
    int Frames = 1;
    bool DebugLog = false;

protected:
    void OnActivated() override;
    void OnFrame() override;

private:
    Ref<Cloth> cloak;
    int framesToWait = 0;
    bool reseted = false;
};

}
