/*
 * Runs coroutines and delayed calls on behalf of components. A co_await passes through
 * await_transform, which either records a wait or pushes an inner routine, and Resume reads from
 * the stack which of the two happened. Stopping and cancelling only set a flag; finished entries
 * are erased after a pass, so indices hold while callbacks add to the lists.
 */
#include "engine/scene/time/Scheduler.h"

#include <algorithm>

#include "engine/scene/time/Clock.h"

namespace Engine {

namespace {

Scheduler::Moment MomentOf(const Wait& wait) {
    switch (wait.For) {
        case Wait::Kind::PhysicsStep: return Scheduler::Moment::PhysicsStep;
        case Wait::Kind::EndOfFrame: return Scheduler::Moment::EndOfFrame;
        default: return Scheduler::Moment::Frame;
    }
}

}

Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

bool Task::IsRunning() const {
    const auto shared = state.lock();
    return shared && !shared->IsOver();
}

void Task::Stop() {
    if (const auto shared = state.lock()) shared->Finished = true;
}

// The exception leaves through resume() to the caller of Resume. It ends the whole run, so an
// outer routine cannot catch what an inner one throws.
void Routine::promise_type::unhandled_exception() {
    Run->Finished = true;
    throw;
}

Routine::Suspend Routine::promise_type::await_transform(const Wait& wait) {
    // A run that is over suspends without testing the condition, which may refer to an owner that
    // is gone.
    if (wait.For == Wait::Kind::Condition && !Run->IsOver() && wait.IsOver()) return {true};
    Run->Await(wait);
    return {false};
}

Routine::Suspend Routine::promise_type::await_transform(Routine&& inner) {
    Run->Enter(std::move(inner));
    return {false};
}

RunningRoutine::RunningRoutine(Component& owner, Routine routine) : Owner(owner), Epoch(owner.routineEpoch) {
    Enter(std::move(routine));
}

bool RunningRoutine::IsOver() const {
    // A change of the owner's routineEpoch ends every routine started before it at once.
    return Finished || !Owner || Owner->routineEpoch != Epoch;
}

void RunningRoutine::Enter(Routine routine) {
    // The promise keeps this address, so a RunningRoutine must not move; Start holds it in a
    // shared pointer.
    routine.frame.promise().Run = this;
    Stack.push_back(std::move(routine));
}

void RunningRoutine::Await(const Wait& next) {
    const Clock& clock = Clock::Current();
    Waiting = next;
    WaitFrame = clock.Frames;
    // Seconds(0.5) awaited at game time 2 is due from 2.499999. Inside a physics step the count
    // starts from physics time.
    Deadline = (next.For == Wait::Kind::GameTime ? clock.Now() : clock.Real) + next.Duration - Clock::Slack;
}

bool RunningRoutine::IsDue() const {
    const Clock& clock = Clock::Current();
    switch (Waiting.For) {
        // The frame test makes even a wait of zero last until a later frame.
        case Wait::Kind::GameTime: return clock.Frames > WaitFrame && clock.Game >= Deadline;
        case Wait::Kind::RealTime: return clock.Frames > WaitFrame && clock.Real >= Deadline;
        case Wait::Kind::Condition: return Waiting.IsOver();
        default: return true;
    }
}

// A deeper stack means an inner routine was entered, and it starts at once. A routine that is not
// done has begun a wait. One that is done is popped, and the routine awaiting it goes on in the
// same call.
void RunningRoutine::Resume() {
    while (!IsOver()) {
        const std::size_t depth = Stack.size();
        Stack.back().frame.resume();
        if (Stack.size() > depth) continue;
        if (!Stack.back().frame.done()) return;
        Stack.pop_back();
        if (Stack.empty()) Finished = true;
    }
}

Task Scheduler::Start(Component& owner, Routine routine) {
    const auto run = std::make_shared<RunningRoutine>(owner, std::move(routine));
    routines.push_back(run);
    // Runs the routine up to its first wait before Start returns.
    owner.Guarded([&] { run->Resume(); });
    return Task(run);
}

void Scheduler::ResumeRoutines(Moment moment) {
    // The count is fixed first, so routines started during the pass wait for a later one.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& run = *routines[i];
        if (MomentOf(run.Waiting) != moment || run.IsOver()) continue;
        // Stays true when the body throws, for instance from a condition tested outside the
        // coroutine, where unhandled_exception would not mark the run.
        bool failed = true;
        run.Owner->Guarded([&] {
            if (run.IsDue()) run.Resume();
            failed = false;
        });
        if (failed) run.Finished = true;
    }
    if (moment == Moment::EndOfFrame) std::erase_if(routines, [](const auto& run) { return run->IsOver(); });
}

Task Scheduler::Schedule(Component& owner, float delay, std::optional<float> period, Callback<> call) {
    const auto delayed = calls.emplace_back(std::make_shared<DelayedCall>());
    delayed->Owner = owner;
    delayed->Call = std::move(call);
    delayed->Due = Clock::Current().Now() + delay;
    delayed->Period = period;
    return Task(delayed);
}

void Scheduler::Cancel(const Component& owner, const Callback<>* call) {
    for (const auto& delayed : calls) {
        if (delayed->Owner == &owner && (!call || delayed->Call == *call)) delayed->Finished = true;
    }
}

bool Scheduler::IsPending(const Callback<>& call) const {
    return std::ranges::any_of(calls, [&](const auto& delayed) { return !delayed->IsOver() && delayed->Call == call; });
}

void Scheduler::MakeDueCalls() {
    const Clock& clock = Clock::Current();
    // While paused not even a call without delay is made.
    if (clock.GameDelta == 0) return;
    for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
        DelayedCall& delayed = *calls[i];
        if (delayed.Due > clock.Game + Clock::Slack || delayed.IsOver()) continue;
        // Set before the call, so a single call no longer counts as pending inside its own
        // callback.
        delayed.Finished = !delayed.Period;
        // Missed periods are not made up. Due at 1.0 with period 0.1 and game time 1.35, it is
        // called once and is next due at 1.35, hence in the next unpaused frame.
        delayed.Due = std::max(delayed.Due + delayed.Period.value_or(0), clock.Game);
        delayed.Owner->Guarded(delayed.Call);
    }
    std::erase_if(calls, [](const auto& delayed) { return delayed->IsOver(); });
}

}
