/*
 * Times basic scene work: frames with a crowd of ticking components, frames with the same crowd
 * inactive, the copying of a template and the saving of a setting. PlainVirtualCalls makes the
 * crowd's calls directly, so what FrameStep takes beyond it is the engine's own share of a frame.
 */
#include <benchmark/benchmark.h>

#include "engine/platform/Settings.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

constexpr int Crowd = 10'000;

class Ticker : public Component {
public:
    void OnFrame() override { age += Time::Delta(); }

private:
    float age = 0;
};

std::vector<Component*> AddTickers(bool active) {
    std::vector<Component*> tickers;
    for (int i = 0; i < Crowd; ++i) {
        SceneObject& object = SceneObject::Create("Ticker");
        // Set before the component is added, so an inactive ticker is never part of an active
        // object.
        object.SetActive(active);
        // The pointers do not own the tickers and are good only while their scene objects live.
        tickers.push_back(&object.Add<Ticker>());
    }
    return tickers;
}

void RunFramesWithTickers(benchmark::State& state, bool active) {
    TestWorld world;
    AddTickers(active);
    for (auto _ : state) world.RunFrames();
}

void FrameStep(benchmark::State& state) {
    RunFramesWithTickers(state, true);
}
BENCHMARK(FrameStep)->Unit(benchmark::kMicrosecond);

void FrameStepInactive(benchmark::State& state) {
    RunFramesWithTickers(state, false);
}
BENCHMARK(FrameStepInactive)->Unit(benchmark::kMicrosecond);

void PlainVirtualCalls(benchmark::State& state) {
    TestWorld world;
    const std::vector<Component*> tickers = AddTickers(true);
    for (auto _ : state) {
        for (Component* ticker : tickers) ticker->OnFrame();
    }
}
BENCHMARK(PlainVirtualCalls)->Unit(benchmark::kMicrosecond);

void InstantiateSixtyObjects(benchmark::State& state) {
    TestWorld world;
    const Template tree("Tree", [](SceneObject& root) {
        SceneObject* branch = &root;
        for (int i = 1; i < 60; ++i) {
            // Branches 1 to 5 hang in a chain from the root; 6 starts again at the root and 7 to
            // 11 hang below it, and so on. With the root that makes sixty objects in ten chains.
            branch = &(i % 6 == 0 ? root : *branch).AddChild("Branch", {0, 1, 0});
            branch->Add<Ticker>();
        }
    });
    for (auto _ : state) {
        SceneObject& instance = tree.Instantiate();
        // The copy is removed with the clock stopped, so copies do not pile up and only
        // Instantiate is timed.
        state.PauseTiming();
        instance.Destroy();
        world.RunFrames();
        state.ResumeTiming();
    }
}
BENCHMARK(InstantiateSixtyObjects)->Unit(benchmark::kMicrosecond);

void SaveSetting(benchmark::State& state) {
    TestWorld world;
    int value = 0;
    for (auto _ : state) {
        // The number grows on each pass, so every save has a changed value to store.
        Settings::SetString("Money", std::to_string(++value));
        Settings::Save();
    }
}
BENCHMARK(SaveSetting)->Unit(benchmark::kMicrosecond)->UseRealTime();

}
