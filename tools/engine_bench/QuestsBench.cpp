/*
 * Times the parsing of the quest list, and a world frame with and without a quest hub. The list's
 * text is read before the timed loops, so file access stays out of the figures. Both frame
 * benchmarks create the same pool object and run ten untimed frames first, so the gap between them
 * is what the hub adds.
 */
#include <benchmark/benchmark.h>

#include "content/quests/Quests.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Files.h"
#include "game/core/codec/ObjectGraph.h"
#include "game/core/pool/PoolManager.h"
#include "game/missions/events/GameEventManager.h"
#include "game/missions/quests/QuestList.h"
#include "game/missions/quests/QwestPoints.h"
#include "support/TestWorld.h"

namespace {

using namespace Game;

std::string QuestListText() {
    return Files::ReadAsset(std::string(Content::QuestListAsset));
}

/// Budget: 50 ms.
void ReadQuestList(benchmark::State& state) {
    const std::string text = QuestListText();
    for (auto _ : state) {
        // A fresh graph for each pass, so nothing read in one pass is there in the next; building
        // and dropping it is timed too.
        ObjectGraph graph;
        benchmark::DoNotOptimize(ReadQuestList(text, graph));
    }
}
BENCHMARK(ReadQuestList)->Unit(benchmark::kMillisecond);

void StepEmptyWorld(benchmark::State& state) {
    TestWorld world;
    SceneObject::Create("Pool").Add<PoolManager>();
    world.RunFrames(10);
    for (auto _ : state) world.RunFrames();
}
BENCHMARK(StepEmptyWorld)->Unit(benchmark::kMicrosecond);

/// Budget: 0.05 ms more than the empty world, with every first quest's ring out and nothing running.
void StepIdleQuestHub(benchmark::State& state) {
    TestWorld world;
    SceneObject::Create("Pool").Add<PoolManager>();
    SceneObject& object = SceneObject::Create("GameEvents");
    // The quest text and the ring prefab are set while the object is inactive, and it is switched
    // on only when both are in place.
    object.SetActive(false);
    GameEventManager& hub = object.Add<GameEventManager>();
    hub.SerializedQwests = QuestListText();
    hub.QwestStartPrefab = Template("QuestStart", [](SceneObject& root) {
        root.Add<SphereCollider>(1.0f).SetTrigger(true);
        root.Add<QwestStart>();
    });
    object.SetActive(true);
    world.RunFrames(10);
    for (auto _ : state) world.RunFrames();
    state.counters["rings"] = static_cast<double>(hub.availableQwests.size());
}
BENCHMARK(StepIdleQuestHub)->Unit(benchmark::kMicrosecond);

}
