/*
 * Holds, for each pooled object, the events to run before its next return, and runs them newest
 * first.
 */
#include "game/core/pool/PoolEventProcessor.h"

#include <algorithm>

namespace Game {

void PoolEventProcessor::AddBeforeReturnToPoolEvent(SceneObject& poolingObject, PoolEvent event) {
    std::vector<PoolEvent>& events = beforeReturnToPoolEvent[poolingObject];
    // An event equal to one already waiting is not added again.
    if (std::ranges::find(events, event) == events.end()) events.push_back(std::move(event));
}

void PoolEventProcessor::InvokeBeforeReturnToPoolEvents(SceneObject& poolingObject) {
    const auto found = beforeReturnToPoolEvent.find(poolingObject);
    if (found == beforeReturnToPoolEvent.end()) return;

    std::vector<PoolEvent>& events = found->second;
    while (!events.empty()) {
        const PoolEvent event = std::move(events.back());
        // Removed before the call, so an event that throws is logged and not repeated, and the
        // rest still run.
        events.pop_back();
        try {
            event(poolingObject);
        } catch (const std::exception& error) {
            Log::Error("{}\nwhile returning {}", error.what(), poolingObject.Path());
        }
    }
}

}
