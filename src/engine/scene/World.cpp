/*
 * Brings up a world, plays its frames and takes it down again. RunFrame sets the components'
 * steps, scheduled calls and routines between the phases of the systems, and leaves destruction
 * and scene loads to the end. Services sit in one list in order of creation: systems run in that
 * order within a phase, and the destructor takes them down in reverse.
 */
#include "engine/scene/World.h"

#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/platform/Memory.h"
#include "engine/scene/loading/SceneGraph.h"
#include "engine/scene/loading/SceneLoader.h"
#include "engine/scene/time/Clock.h"
#include "engine/scene/time/Scheduler.h"
#include "engine/scene/time/Stepper.h"

namespace Engine {

namespace {
World* current = nullptr;
int runNumber = 0;
}

World::World(std::uint64_t seed) {
    if (current) Fail("A world exists already");
    current = this;
    // A PerRun variable compares this number with the one it last saw, and so resets at its first
    // use in the new world.
    ++runNumber;
    KeepLargeBlocksApart();
    Clock::Current() = {};
    Random::Source() = RandomSource(seed);
}

World::~World() {
    SceneGraph& graph = Service<SceneGraph>();
    // Emptying runs the teardown callbacks, and FinishFrame then handles what those have doomed
    // and frees the buried objects. FreeAll comes last, for objects that were in no scene.
    // Services are still available throughout.
    for (const auto& scene : graph.Scenes) graph.Empty(*scene);
    graph.FinishFrame();
    Service<Scheduler>() = {};
    graph.FreeAll();

    while (!services.empty()) {
        // The entry leaves the list before its owner goes, so a service first requested by a
        // destructor is appended and taken down in a later round. Forget runs after the destructor
        // and clears the static pointer, without which the next world would be handed a dead
        // service.
        ServiceEntry newest = std::move(services.back());
        services.pop_back();
        newest.Owner.reset();
        newest.Forget();
    }
    // Cleared last, because making a service during the teardown needs a current world.
    current = nullptr;
}

bool World::Exists() {
    return current != nullptr;
}

World& World::Current() {
    if (!current) Fail("There is no world");
    return *current;
}

int World::RunNumber() {
    return runNumber;
}

void World::AddService(ServiceEntry entry) {
    services.push_back(std::move(entry));
}

void World::RunFrame(float seconds) {
    Clock& clock = Clock::Current();
    Stepper& stepper = Service<Stepper>();
    Scheduler& scheduler = Service<Scheduler>();

    clock.BeginFrame(suspended ? 0 : seconds);
    if (!suspended) stepper.RunStarts();
    RunSystems(Phase::Input);
    // A suspended frame also skips FinishSceneChanges, so pending destruction and loads wait for a
    // normal frame or a direct call.
    if (suspended) {
        for (const Phase phase : {Phase::Presentation, Phase::Drawing, Phase::FrameEnd}) RunSystems(phase);
        return;
    }
    while (clock.TakePhysicsStep()) RunPhysicsStep();

    stepper.Run(Step::Frame);
    scheduler.MakeDueCalls();
    scheduler.ResumeRoutines(Scheduler::Moment::Frame);
    RunSystems(Phase::Animation);
    stepper.Run(Step::LateFrame);
    // A second round of starts, ahead of presentation and drawing in the same frame.
    stepper.RunStarts();

    RunSystems(Phase::Presentation);
    RunSystems(Phase::Drawing);
    scheduler.ResumeRoutines(Scheduler::Moment::EndOfFrame);
    RunSystems(Phase::FrameEnd);
    FinishSceneChanges();
}

void World::RunPhysicsStep() {
    Clock::Current().InPhysicsStep = true;
    Service<Stepper>().Run(Step::Physics);
    RunSystems(Phase::PhysicsAnimation);
    RunSystems(Phase::Simulation);
    Service<Scheduler>().ResumeRoutines(Scheduler::Moment::PhysicsStep);
    RunSystems(Phase::PhysicsStepEnd);
    Clock::Current().InPhysicsStep = false;
}

void World::RunSystems(Phase phase) {
    // By index, since a system may be the first to ask for another service.
    for (std::size_t i = 0; i < services.size(); ++i) {
        // The try is inside the loop, so a system that throws is logged and the others still run
        // in this phase.
        try {
            if (System* system = services[i].AsSystem) system->Run(phase);
        } catch (const std::exception& error) {
            Log::Error("{}: {}", EnumName(phase), error.what());
        }
    }
}

void World::FinishSceneChanges() {
    // Doomed objects go before the loader moves on to pending loads.
    Service<SceneGraph>().FinishFrame();
    Service<SceneLoader>().Advance();
}

void World::SetSuspended(bool value) {
    // The exchange yields the old value, so setting the same value twice notifies once.
    if (std::exchange(suspended, value) != value) NotifyPause(value);
}

void World::NotifyPause(bool paused) {
    Service<SceneGraph>().Broadcast([=](Component& component) { component.OnAppPause(paused); });
}

void World::NotifyFocus(bool focused) {
    Service<SceneGraph>().Broadcast([=](Component& component) { component.OnAppFocus(focused); });
}

void World::NotifyQuit() {
    Service<SceneGraph>().Broadcast([](Component& component) { component.OnAppQuit(); });
}

}
