#pragma once

#include <unordered_map>

#include "game/Game.h"

namespace Game {

/// The callbacks that undo a taker's bookkeeping just before its object goes back to the pool.
class PoolEventProcessor {
public:
    using PoolEvent = Callback<SceneObject&>;

    /// The same method of the same receiver is kept once.
    void AddBeforeReturnToPoolEvent(SceneObject& poolingObject, PoolEvent event);
    /// Newest first, each once; one that throws is logged and the rest still run.
    void InvokeBeforeReturnToPoolEvents(SceneObject& poolingObject);

private:
    std::unordered_map<Ref<SceneObject>, std::vector<PoolEvent>> beforeReturnToPoolEvent;
};

}
