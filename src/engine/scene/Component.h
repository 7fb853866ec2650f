#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/time/Routine.h"

namespace Engine {

class Collider;
class Component;
class SceneObject;
struct Contact;

/// The steps that are called only on classes that override them.
enum class Step {
    Physics,
    Frame,
    LateFrame,
    Contact,
    ContactStay,
    ContactEnd,
    VolumeEnter,
    VolumeStay,
    VolumeExit,
    Moved
};

/// What the engine knows of one concrete component class.
struct ComponentClass {
    std::string_view Name;
    std::uint32_t Steps = 0;
    int DefaultOrder = 0;
    int Order = 0;
    int OrderVersion = -1;

    bool Uses(Step step) const { return Steps >> static_cast<int>(step) & 1; }
};

/// A piece of behaviour or data on a SceneObject. Made by `SceneObject::Add`; its constructor cannot reach the object.
class Component : public Tracked {
public:
    /// Lower orders are created and stepped first. The engine's own components redeclare this as `EngineOrder`,
    /// so that they stand ready for the game's; the game's order is set in one list (see ComponentOrder.h).
    static constexpr int DefaultOrder = 0;
    static constexpr int EngineOrder = -10000;

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *object; }
    const ComponentClass& Class() const { return *type; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Between OnActivated and OnDeactivated: enabled, on an object that is active in the scene.
    bool IsLive() const { return live; }
    /// Inside OnCreated or past it.
    bool IsCreated() const { return created; }

    /// Leaves look-ups and steps at once, and is torn down at the end of the frame.
    void Destroy();
    void DestroyNow();
    bool IsDestroyed() const { return destroyed; }

    /// Runs the routine up to its first wait. It ends for good when the object is deactivated,
    /// and does not begin on an inactive one.
    Task Start(Routine routine);
    void StopAllRoutines();

    /// Calls a method of this component, or a lambda, after some game time, also when inactive by then.
    template <class F>
    Task After(float seconds, F function) {
        return Schedule(seconds, std::nullopt, Bind(std::move(function)));
    }
    template <class F>
    Task Every(float firstDelay, float period, F function) {
        return Schedule(firstDelay, period, Bind(std::move(function)));
    }
    /// Cancels every delayed and repeating call of this method.
    template <class T>
    void CancelCalls(void (T::*method)()) {
        Cancel(Bind(method));
    }
    template <class T>
    bool IsCallPending(void (T::*method)()) {
        return IsPending(Bind(method));
    }
    void CancelAllCalls();

    /// Runs one callback of this component so that an exception ends only that, and is logged with its name.
    template <class F>
    void Guarded(F&& call) {
        try {
            call();
        } catch (...) {
            ReportException();
        }
    }

    // The steps. Override them as protected; they are public here for the engine's systems.

    /// Inside the first activation, also when disabled.
    virtual void OnCreated() {}
    /// Whenever the component becomes live.
    virtual void OnActivated() {}
    /// Once, before the first step.
    virtual void OnStarted() {}
    /// `Object().IsActive()` tells whether only the component was switched off.
    virtual void OnDeactivated() {}
    /// Only if it was created.
    virtual void OnDestroyed() {}

    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}

    virtual void OnContact(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}
    virtual void OnVolumeEnter(Collider&) {}
    virtual void OnVolumeStay(Collider&) {}
    virtual void OnVolumeExit(Collider&) {}

    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    /// While every object still exists.
    virtual void OnAppQuit() {}

    // For the engine's components, while they are live. These three must not change the scene.

    /// The world pose that was last read is out of date. Not called again until the pose has been read anew.
    virtual void OnMoved() {}
    /// The object or one of its ancestors has another parent.
    virtual void OnReparented() {}
    virtual void OnLayerChanged() {}

private:
    friend class SceneObject;
    friend class SceneGraph;
    friend class Stepper;
    friend struct RunningRoutine;

    template <class T>
    Callback<> Bind(void (T::*method)()) {
        return {static_cast<T*>(this), method};
    }
    template <class F>
    Callback<> Bind(F lambda) {
        return {this, std::move(lambda)};
    }

    Task Schedule(float delay, std::optional<float> period, Callback<> call);
    void Cancel(const Callback<>& call);
    bool IsPending(const Callback<>& call) const;
    void ReportException() const;
    void Refresh();
    void SetLive(bool value);
    void TearDown();

    SceneObject* object = nullptr;
    ComponentClass* type = nullptr;
    std::array<int, 3> stepSlots{-1, -1, -1};  ///< Places in the lists of the three periodic steps.
    std::uint32_t routineEpoch = 0;            ///< Routines started in an earlier epoch are over.
    bool enabled = true;
    bool live = false;
    bool created = false;
    bool started = false;
    bool destroyed = false;
    bool tornDown = false;
};

namespace Detail {

/// A step that `T` overrides is either out of reach or no longer a member of Component.
#define ENGINE_OVERRIDES(step, ...)                                     \
    !requires {                                                         \
        { &T::step } -> std::same_as<void (Component::*)(__VA_ARGS__)>; \
    }

template <class T>
constexpr std::uint32_t StepsOf() {
    const bool used[] = {
        ENGINE_OVERRIDES(OnPhysicsStep),
        ENGINE_OVERRIDES(OnFrame),
        ENGINE_OVERRIDES(OnLateFrame),
        ENGINE_OVERRIDES(OnContact, const Contact&),
        ENGINE_OVERRIDES(OnContactStay, const Contact&),
        ENGINE_OVERRIDES(OnContactEnd, const Contact&),
        ENGINE_OVERRIDES(OnVolumeEnter, Collider&),
        ENGINE_OVERRIDES(OnVolumeStay, Collider&),
        ENGINE_OVERRIDES(OnVolumeExit, Collider&),
        ENGINE_OVERRIDES(OnMoved),
    };
    std::uint32_t steps = 0;
    for (std::size_t i = 0; i < std::size(used); ++i) steps |= std::uint32_t{used[i]} << i;
    return steps;
}

#undef ENGINE_OVERRIDES

template <class T>
inline ComponentClass ClassOf{TypeName<T>(), StepsOf<T>(), T::DefaultOrder};

}

}
