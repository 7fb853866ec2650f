#pragma once

#include "game/missions/events/IEvent.h"

namespace Game {

class GameItem;

/// One step of a quest. It hears the game's events while it is the current one.
class BaseTask : public Tracked, public IEvent {
public:
    std::string TaskText;  ///< Its line in the quest panel.

    virtual void BuyItemEvent(GameItem&) {}
};

/// A chain of tasks.
class Qwest : public Tracked {
public:
    std::string Name;
    Ref<BaseTask> currentTask;

    Ref<BaseTask> GetCurrentTask() const { return currentTask; }
};

}
