#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// A started routine with the routines that it is waiting on.
struct RunningRoutine : Task::State {
    RunningRoutine(Component& owner, Routine routine);

    bool IsOver() const override;
    bool IsDue() const;
    void Resume();
    void Enter(Routine routine);
    void Await(const Wait& next);

    Ref<Component> Owner;
    std::uint32_t Epoch;
    std::vector<Routine> Stack;  ///< The innermost last.
    Wait Waiting;
    double Deadline = 0;
    std::int64_t WaitFrame = 0;
};

/// Resumes routines and makes delayed calls. For the scene layer only.
class Scheduler {
public:
    enum class Moment { PhysicsStep, Frame, EndOfFrame };

    Task Start(Component& owner, Routine routine);
    void ResumeRoutines(Moment moment);

    Task Schedule(Component& owner, float delay, std::optional<float> period, Callback<> call);
    /// Without a call, all of the owner's.
    void Cancel(const Component& owner, const Callback<>* call);
    bool IsPending(const Callback<>& call) const;
    void MakeDueCalls();

private:
    struct DelayedCall : Task::State {
        bool IsOver() const override { return Finished || !Owner; }

        Ref<Component> Owner;
        Callback<> Call;
        double Due = 0;
        std::optional<float> Period;
    };

    std::vector<std::shared_ptr<RunningRoutine>> routines;
    std::vector<std::shared_ptr<DelayedCall>> calls;
};

}
