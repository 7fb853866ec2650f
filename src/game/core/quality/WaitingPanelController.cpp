/*
 * Each wait is a coroutine entered under its own id, and the panel stays up until the last entry
 * is gone.
 */
#include "game/core/quality/WaitingPanelController.h"

namespace Game {

void WaitingPanelController::StartWaiting(Callback<> callback, int frameCount) {
    StartWaiting(std::move(callback),
                 [target = Time::FrameCount() + frameCount] { return Time::FrameCount() >= target; });
}

void WaitingPanelController::StartWaiting(Callback<> callback, std::function<bool()> checkFunction) {
    PanelWaiting->SetActive(true);
    const int id = GenerateCoroutineID();
    ShowCoroutines[id] = Start(WaitFor(id, std::move(checkFunction), std::move(callback)));
}

Routine WaitingPanelController::WaitFor(int id, std::function<bool()> isOver, Callback<> callback) {
    // Yields before the first check, so StartWaiting has stored the entry before it is removed,
    // even if the condition already holds.
    do {
        co_await EndOfFrame();
    } while (isOver && !isOver());
    // Removal comes first, so the callback may start a new wait and bring the panel back.
    RemoveIDCoroutine(id);
    callback();
}

int WaitingPanelController::GenerateCoroutineID() {
    // Restarts before the increment could overflow; the id after the wrap is the minimum plus one,
    // as on the first call.
    if (*lastID >= std::numeric_limits<int>::max() - 1) lastID = std::numeric_limits<int>::min();
    return ++*lastID;
}

void WaitingPanelController::RemoveIDCoroutine(int id) {
    if (ShowCoroutines.erase(id) == 0) return;
    std::erase_if(ShowCoroutines, [](const auto& entry) { return !entry.second.IsRunning(); });
    if (ShowCoroutines.empty()) PanelWaiting->SetActive(false);
}

}
