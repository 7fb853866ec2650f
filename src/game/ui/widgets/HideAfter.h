#pragma once

#include "game/Game.h"

namespace Game {

/// Switches its object off a while after each time it is switched on. It counts real time, so that a notice shown
/// just before the game pauses still goes away.
class HideAfter : public Component {
public:
    float Seconds = 3;

protected:
    void OnActivated() override { Start(Hide()); }

private:
    Routine Hide() {
        co_await RealSeconds(Seconds);
        Object().SetActive(false);
    }
};

}
