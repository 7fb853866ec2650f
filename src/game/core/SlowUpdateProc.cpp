/*
 * Counts the owner's steps down to the next callback.
 */
#include "game/core/SlowUpdateProc.h"

#include "engine/scene/time/Time.h"

namespace Game {

void SlowUpdateProc::ProceedOnFixedUpdate() {
    if (updateCurrentTime <= 0) {
        slowUpdate();
        // Added after the callback, so that DeltaTime still sees the overshoot: a period of 0.5
        // with the timer at -0.02 gives 0.52.
        updateCurrentTime += UpdateTime;
    }
    updateCurrentTime -= Engine::Time::Delta();
}

}
