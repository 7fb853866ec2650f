#pragma once

#include "game/Game.h"

namespace Engine {
class Animator;
class Slider;
}

namespace Game {

/// Blinks a glow whenever the slider that it watches rises, so that a gauge that others fill catches the eye.
class RiseBlinker : public Component {
public:
    Ref<Slider> Watched;
    Ref<Animator> Glow;  ///< Takes the trigger "Blink".

protected:
    void OnActivated() override;
    void OnFrame() override;

private:
    float lastValue = 0;
};

}
