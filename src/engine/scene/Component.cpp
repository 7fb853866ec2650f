/*
 * Carries a component through its life. Refresh creates it at the first activation and decides
 * whether it is live, SetLive registers it with the Stepper to match, and Destroy queues it for a
 * later tear-down. The flags are set before the callbacks run, so a callback that calls back in
 * does not repeat a change. Routines and delayed calls are passed to the Scheduler.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/scene/loading/SceneGraph.h"
#include "engine/scene/time/Scheduler.h"
#include "engine/scene/time/Stepper.h"

namespace Engine {

void Component::SetEnabled(bool value) {
    if (std::exchange(enabled, value) != value && created) Refresh();
}

void Component::Refresh() {
    const auto mayBegin = [this] { return object->IsActive() && !destroyed && !object->IsDestroyed(); };
    if (!created && mayBegin()) {
        created = true;
        Guarded([this] { OnCreated(); });
    }
    // Asked again because OnCreated may have destroyed the component or switched its object off.
    // One that is already live stays so after Destroy, until TearDown.
    SetLive(enabled && (live ? object->IsActive() : created && mayBegin()));
}

void Component::SetLive(bool value) {
    if (std::exchange(live, value) == value) return;
    if (!live) {
        World::Service<Stepper>().Remove(*this);
        return Guarded([this] { OnDeactivated(); });
    }
    World::Service<Stepper>().Add(*this);
    // Only a pose that has been read reports its next change.
    if (type->Uses(Step::Moved)) object->WorldPose();
    Guarded([this] { OnActivated(); });
}

void Component::Destroy() {
    if (std::exchange(destroyed, true)) return;
    World::Service<Stepper>().Remove(*this);
    World::Service<SceneGraph>().DestroyLater(*this);
}

void Component::DestroyNow() {
    // Marks it destroyed first, so that the callbacks in TearDown cannot make it live again.
    Destroy();
    TearDown();
    EndLife();
}

void Component::TearDown() {
    if (std::exchange(tornDown, true)) return;
    SetLive(false);
    if (created) Guarded([this] { OnDestroyed(); });
}

Task Component::Start(Routine routine) {
    if (!object->IsActive() || tornDown) return {};
    return World::Service<Scheduler>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    // Running routines keep the number they started with and so count as over.
    ++routineEpoch;
}

Task Component::Schedule(float delay, std::optional<float> period, Callback<> call) {
    return World::Service<Scheduler>().Schedule(*this, delay, period, std::move(call));
}

void Component::Cancel(const Callback<>& call) {
    World::Service<Scheduler>().Cancel(*this, &call);
}

void Component::CancelAllCalls() {
    World::Service<Scheduler>().Cancel(*this, nullptr);
}

bool Component::IsPending(const Callback<>& call) const {
    return World::Service<Scheduler>().IsPending(call);
}

void Component::ReportException() const {
    try {
        // Throws the current exception again to learn its type, so this may be called only from a
        // catch block, as Guarded does.
        throw;
    } catch (const std::exception& error) {
        Log::Error("{} on '{}': {}", type->Name, object->Path(), error.what());
    }
}

}
