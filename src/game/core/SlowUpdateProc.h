#pragma once

#include <functional>

namespace Game {

/// A periodic callback that its owner advances from its own step. It fires on the first step, then once per period of
/// game time, and carries each overshoot into the next interval:
///
///     SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, 0.5f};
///     void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
class SlowUpdateProc {
public:
    using SlowUpdateDelegate = std::function<void()>;

    SlowUpdateProc(SlowUpdateDelegate slowUpdate, float updateTime)
        : UpdateTime(updateTime), slowUpdate(std::move(slowUpdate)) {}

    float UpdateTime;  ///< Seconds. Changed from inside the callback, it sets the interval that starts then.

    void ProceedOnFixedUpdate();
    /// Inside the callback: the time since the previous firing.
    float DeltaTime() const { return UpdateTime - updateCurrentTime; }

private:
    SlowUpdateDelegate slowUpdate;
    float updateCurrentTime = 0;
};

}
