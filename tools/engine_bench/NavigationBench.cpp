#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "support/TestWorld.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Engine;

constexpr int Blocks = 10;
constexpr float BlockPitch = 50;
constexpr Vec3 Start{125, 0, 125};
constexpr Vec3 End{175, 0, 215};  // 103 m off, round two corners.

/// Streets between buildings on kerbed pavements, with lamp posts.
NavMeshSurface& BuildTown() {
    SceneObject& town = SceneObject::Create("Town");
    const float side = Blocks * BlockPitch;
    town.Add<BoxCollider>(Vec3{side, 1, side}, Vec3{side - BlockPitch, -1, side - BlockPitch} / 2.f);
    for (int i = 0; i < Blocks * Blocks; ++i) {
        SceneObject& block = town.AddChild("Block", Vec3{i % Blocks, 0, i / Blocks} * BlockPitch);
        block.Add<BoxCollider>(Vec3{38, 0.3f, 38});
        block.Add<BoxCollider>(Vec3{30, 24, 30}, Vec3{0, 12, 0});
        for (Vec3 post : {Vec3{18, 2, 8}, Vec3{-18, 2, -8}, Vec3{8, 2, -18}, Vec3{-8, 2, 18}})
            block.Add<BoxCollider>(Vec3{0.3f, 4, 0.3f}, post);
    }
    return town.Add<NavMeshSurface>();
}

void NavigationBake500m(benchmark::State& state) {
    TestWorld world;
    for (auto _ : state) BuildTown().Mesh();
}
BENCHMARK(NavigationBake500m)->Iterations(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

void NavigationPath100m(benchmark::State& state) {
    TestWorld world;
    BuildTown().Mesh();
    NavPath path;
    for (auto _ : state) Navigation::CalculatePath(Start, End, {}, path);
    if (path.Status != NavPathStatus::Complete) state.SkipWithError("No complete path");
}
BENCHMARK(NavigationPath100m)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void NavigationSteering(benchmark::State& state) {
    TestWorld world;
    BuildTown().Mesh();
    NavMeshAgent& agent = SceneObject::Create("Walker").Add<NavMeshAgent>();
    agent.Object().SetPosition(Start);
    if (!agent.SetDestination(End)) state.SkipWithError("No path");
    for (auto _ : state) benchmark::DoNotOptimize(agent.SteeringTarget());
}
BENCHMARK(NavigationSteering)->Iterations(20000)->Unit(benchmark::kMicrosecond);

}
