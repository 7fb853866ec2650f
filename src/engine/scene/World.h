#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace Engine {

/// The places in a frame at which the engine's systems run, in order.
enum class Phase {
    Input,             ///< Pointer events.
    PhysicsAnimation,  ///< In each physics step, after the components' steps.
    Simulation,        ///< In each physics step: the solver, then contacts and triggers.
    PhysicsStepEnd,    ///< In each physics step, last.
    Animation,         ///< After frame steps and routines, before late steps.
    Presentation,      ///< After late steps: layout, particles, sound.
    Drawing,
    FrameEnd,  ///< After end-of-frame routines, before destruction.
};

/// A world service that takes part in every frame.
class System {
public:
    virtual ~System() = default;
    virtual void Run(Phase phase) = 0;
};

/// One run of the game: its scenes, clocks and services. Exactly one exists at a time.
class World {
public:
    explicit World(std::uint64_t seed = 0);
    World(const World&) = delete;
    /// Destroys every object, then the services, newest first.
    ~World();

    static bool Exists();
    static World& Current();
    /// Differs from world to world.
    static int RunNumber();

    /// The world's one T, made at first use. A System then runs in every frame.
    template <class T>
    static T& Service() {
        if (!service<T>) {
            auto made = std::make_shared<T>();
            service<T> = made.get();
            System* system = nullptr;
            if constexpr (std::is_base_of_v<System, T>) system = made.get();
            Current().AddService({std::move(made), system, [] { service<T> = nullptr; }});
        }
        return *service<T>;
    }

    /// Null when nothing has asked for it yet.
    template <class T>
    static T* FindService() {
        return service<T>;
    }

    /// Plays one frame that took `seconds` of real time.
    void RunFrame(float seconds);
    /// Carries out pending scene loads now; between frames only.
    void FinishSceneChanges();

    /// For what covers the whole game, as an ad does. Frames then only take input and draw, and no time passes.
    void SetSuspended(bool value);
    bool IsSuspended() const { return suspended; }

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

private:
    struct ServiceEntry {
        std::shared_ptr<void> Owner;
        System* AsSystem;
        void (*Forget)();
    };

    template <class T>
    static inline T* service = nullptr;

    void AddService(ServiceEntry entry);
    void RunSystems(Phase phase);
    void RunPhysicsStep();

    std::vector<ServiceEntry> services;
    bool suspended = false;
};

/// A static variable that survives scene changes but begins anew with each World.
///
///     static inline PerRun<bool> CanShow{true};      if (*CanShow) CanShow = false;
template <class T>
class PerRun {
public:
    PerRun() : reset([](std::optional<T>& slot) { slot.emplace(); }) {}
    explicit PerRun(T initial) : reset([initial](std::optional<T>& slot) { slot.emplace(initial); }) {}

    T& operator*() {
        if (run != World::RunNumber()) {
            run = World::RunNumber();
            reset(value);
        }
        return *value;
    }
    T* operator->() { return &**this; }
    void operator=(T newValue) { **this = std::move(newValue); }

private:
    std::function<void(std::optional<T>&)> reset;
    std::optional<T> value;
    int run = -1;
};

}
