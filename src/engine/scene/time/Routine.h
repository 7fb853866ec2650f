#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

/// What a routine waits for. Every wait lasts at least until the next chance to resume.
struct Wait {
    enum class Kind { GameTime, RealTime, EndOfFrame, PhysicsStep, Condition };

    Kind For = Kind::RealTime;
    float Duration = 0;
    std::function<bool()> IsOver;
};

/// Game time: stands still while paused.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds, {}};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds, {}};
}
inline Wait NextFrame() {
    return RealSeconds(0);
}
/// After drawing; also while paused.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0, {}};
}
/// After the next physics step's contacts.
inline Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep, 0, {}};
}
/// Tested now and then once a frame; does not wait at all when it holds already.
Wait Until(std::function<bool()> condition);

struct RunningRoutine;

/// A coroutine that a component runs with `Start`. It can `co_await` a Wait or another Routine.
/// Take parameters by value and never write one as a capturing lambda: both would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Suspend {
        bool Ready;
        bool await_ready() const noexcept { return Ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RunningRoutine* Run = nullptr;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        Suspend await_transform(const Wait& wait);
        Suspend await_transform(Routine&& inner);
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend struct RunningRoutine;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// A started routine or a delayed call. Dropping the handle lets it run on.
class Task {
public:
    struct State {
        virtual ~State() = default;
        virtual bool IsOver() const = 0;

        bool Finished = false;
    };

    Task() = default;
    explicit Task(std::weak_ptr<State> state) : state(std::move(state)) {}

    bool IsRunning() const;
    /// Harmless when it has ended. A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<State> state;
};

}
