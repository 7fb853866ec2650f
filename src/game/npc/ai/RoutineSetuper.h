#pragma once

#include <functional>

#include "game/Game.h"

namespace Game {

/// Holds at most one running routine of one component, and knows which kind it is.
class RoutineSetuper {
public:
    using EnumeratorCreater = std::function<Routine()>;

    explicit RoutineSetuper(Component& owner) : owner(&owner) {}

    /// Nothing when a routine of this kind runs already; otherwise the running one ends and, when asked, this starts.
    void SetRoutine(const void* kind, EnumeratorCreater creater, bool start);
    const void* CurrentCreater() const { return currentKind; }
    bool IsRunning(const void* kind) const { return currentKind == kind && current.IsRunning(); }
    bool IsRunning() const { return current.IsRunning(); }

    /// Forgets the kind and stops the routine.
    void Reset();
    /// Stops the routine; the kind stays, so that `Continue` can begin it again.
    void Stop();
    /// Begins the kept kind afresh when nothing runs.
    void Continue();

private:
    Component* owner;
    const void* currentKind = nullptr;
    EnumeratorCreater creater;
    Task current;
};

}
