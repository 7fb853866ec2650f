/*
 * Holds a component's single routine: a different kind replaces it, and a stopped one can restart.
 */
#include "game/npc/ai/RoutineSetuper.h"

namespace Game {

void RoutineSetuper::SetRoutine(const void* kind, EnumeratorCreater newCreater, bool start) {
    // Asking again for the running kind neither restarts it nor replaces its creator.
    if (IsRunning(kind)) return;
    Reset();
    currentKind = kind;
    creater = std::move(newCreater);
    if (start) current = owner->Start(creater());
}

void RoutineSetuper::Reset() {
    Stop();
    currentKind = nullptr;
    creater = nullptr;
}

void RoutineSetuper::Stop() {
    current.Stop();
    current = {};
}

void RoutineSetuper::Continue() {
    if (creater && !current.IsRunning() && owner->Object().IsActive()) current = owner->Start(creater());
}

}
