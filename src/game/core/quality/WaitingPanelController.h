#pragma once

#include <map>

#include "game/Game.h"

namespace Game {

/// Covers the screen for as long as any wait is pending. Its waits go on while the game is paused.
class WaitingPanelController : public Component {
public:
    Ref<SceneObject> PanelWaiting;

    static Ref<WaitingPanelController> Instance() { return Scenes::FindCached(instance); }

    bool IsActivate() const { return PanelWaiting->IsActiveSelf(); }
    void StartWaiting(Callback<> callback, int frameCount);
    /// The check is made at the end of every frame; without one the first frame ends the wait.
    void StartWaiting(Callback<> callback, std::function<bool()> checkFunction);

    static int GenerateCoroutineID();
    void RemoveIDCoroutine(int id);

protected:
    void OnCreated() override { instance = this; }

private:
    Routine WaitFor(int id, std::function<bool()> isOver, Callback<> callback);

    static inline Ref<WaitingPanelController> instance;
    static inline PerRun<int> lastID{std::numeric_limits<int>::min()};

    std::map<int, Task> ShowCoroutines;
};

}
