/*
 * Takes up to RunsPerFrame items a frame from the front of a queue and runs them; the rest wait
 * for later frames.
 */
#include "game/core/MainThreadExecuter.h"

#include "game/core/Singletons.h"

namespace Game {

void MainThreadExecuter::OnCreated() {
    RegisterAcrossScenes(instance, *this);
}

void MainThreadExecuter::OnFrame() {
    for (int run = 0; run < RunsPerFrame && !runnables.empty(); ++run) {
        // Taken off the queue before it runs, so that the call may itself post more work.
        const Runnable runnable = std::move(runnables.front());
        runnables.pop_front();
        runnable();
    }
}

}
