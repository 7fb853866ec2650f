#pragma once

#include <chrono>
#include <functional>

/// Background threads for work that touches no scene object.
namespace Engine::Workers {

/// An exception from `work` is logged.
void Run(std::function<void()> work);
/// Drops the waiting work and waits for the rest, so that none outlives the statics it uses. `Run` still works after
/// it.
void Stop();
/// Makes each piece of work wait this long before it begins, as on a busy machine; for tests.
void SetHeadStart(std::chrono::milliseconds delay);

}
