/*
 * Queues requests to load and unload scenes and carries them out when Advance is called. Load and
 * Unload append to the queue and return an operation that they share with the request, so the
 * caller can watch progress or hold back activation. Advance drops what a later replacing load
 * makes pointless, then works through the rest in the order asked. The last entry of the scene
 * list stays last throughout, so the list must never be empty here.
 */
#include "engine/scene/loading/SceneLoader.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/scene/loading/SceneGraph.h"
#include "engine/scene/time/Clock.h"
#include "engine/scene/time/Stepper.h"

namespace Engine {

namespace {

constexpr float ProgressWhenBuilt = 0.9f;

SceneGraph& Graph() {
    return World::Service<SceneGraph>();
}

// A std::exception from a stage or listener ends only that piece of work; the request it belongs
// to goes on.
void ForScene(const std::string& name, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Error("Scene '{}': {}", name, error.what());
    }
}

}

std::shared_ptr<SceneOperation> SceneLoader::Load(const std::string& name, LoadMode mode, bool staged) {
    // Checked here because Build looks the name up with at(), which throws. The finished operation
    // keeps a caller from waiting for ever.
    if (!Definitions.contains(name)) {
        Log::Error("No scene is named '{}'", name);
        return std::make_shared<SceneOperation>(SceneOperation{.IsDone = true});
    }
    return requests.emplace_back(Request{.Name = name, .Mode = mode, .Staged = staged}).Operation;
}

std::shared_ptr<SceneOperation> SceneLoader::Unload(const std::string& name) {
    return requests.emplace_back(Request{.Name = name, .Unloads = true}).Operation;
}

void SceneLoader::Advance() {
    // Callbacks may ask for more scenes during the loops below. Those requests land in the emptied
    // member, not in the list being walked.
    std::list<Request> due = std::exchange(requests, {});
    // A later switch of scenes overtakes whatever was asked for before it.
    bool overtaken = false;
    // Walks from newest to oldest. For an additive A, a replacing B and an additive C, C and B
    // stay and A is abandoned.
    for (auto request = due.rbegin(); request != due.rend(); ++request) {
        if (overtaken) Abandon(*request);
        overtaken |= !request->Unloads && request->Mode == LoadMode::Replace;
    }

    for (Request& request : due) {
        if (request.Operation->IsDone) continue;
        if (request.Unloads) {
            UnloadAdditive(request.Name);
        } else if (Build(request)) {
            Activate(request);
        } else {
            continue;
        }
        *request.Operation = {.Progress = 1, .IsDone = true};
    }
    due.remove_if([](const Request& request) { return request.Operation->IsDone; });
    // Unfinished requests go in front of those made meanwhile, which keeps the order of asking.
    requests.splice(requests.begin(), due);
}

bool SceneLoader::Build(Request& request) {
    const std::vector<Scenes::Builder>& stages = Definitions.at(request.Name);
    if (!request.Building) request.Building = std::make_unique<Scene>(request.Name);
    Graph().UnderConstruction = request.Building.get();
    while (request.NextStage < stages.size()) {
        // The stage is counted before it runs, so one that throws is not tried again.
        ForScene(request.Name, [&] { stages[request.NextStage++](*request.Building); });
        if (request.Staged) break;
    }
    Graph().UnderConstruction = nullptr;

    const bool built = request.NextStage == stages.size();
    // With one of four stages built this gives 0.225. An empty stage list counts as built, which
    // avoids dividing by zero.
    request.Operation->Progress =
        ProgressWhenBuilt * (built ? 1 : static_cast<float>(request.NextStage) / stages.size());
    return built && request.Operation->AllowActivation;
}

void SceneLoader::Activate(Request& request) {
    auto& scenes = Graph().Scenes;
    Scene& scene = *request.Building;
    // Goes in just before the last scene. The reference above stays valid, since only the pointer
    // moves.
    scenes.insert(scenes.end() - 1, std::move(request.Building));
    if (request.Mode == LoadMode::Replace) {
        // Everything before the new scene goes, from back to front, so the lower indices stay
        // right while entries are erased.
        for (std::size_t old = scenes.size() - 2; old > 0; --old) UnloadAt(old - 1);
        Clock::Current().SceneLoad = Clock::Current().Game;
    }
    Graph().Wake(scene);
    ForScene(request.Name, [&] { Loaded(request.Name); });
    // Comes after Loaded, so its listeners run before the starts that are still waiting.
    World::Service<Stepper>().RunStarts();
}

void SceneLoader::Abandon(Request& request) {
    if (request.Building) Graph().Empty(*request.Building);
    request.Operation->IsDone = true;
}

void SceneLoader::UnloadAdditive(const std::string& name) {
    const auto& scenes = Graph().Scenes;
    // Skips the first and the last scene; an unknown name does nothing.
    for (std::size_t index = 1; index + 1 < scenes.size(); ++index) {
        if (scenes[index]->Name() == name) return UnloadAt(index);
    }
}

void SceneLoader::UnloadAt(std::size_t index) {
    auto& scenes = Graph().Scenes;
    // Copied, because the scene is gone by the time Unloaded needs its name.
    const std::string name = scenes[index]->Name();
    Graph().Empty(*scenes[index]);
    scenes.erase(scenes.begin() + index);
    Graph().FinishFrame();
    if (!name.empty()) ForScene(name, [&] { Unloaded(name); });
}

}
