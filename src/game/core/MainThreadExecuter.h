#pragma once

#include <deque>

#include "game/Game.h"

namespace Game {

/// Runs posted work from the frame loop, in order and a few items a frame. Lives for the whole run.
class MainThreadExecuter : public Component {
public:
    using Runnable = Callback<>;

    int RunsPerFrame = 5;

    static Ref<MainThreadExecuter> Instance() { return instance; }

    void Run(Runnable runnable) { runnables.push_back(std::move(runnable)); }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    static inline Ref<MainThreadExecuter> instance;

    std::deque<Runnable> runnables;
};

}
