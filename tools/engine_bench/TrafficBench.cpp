#include <benchmark/benchmark.h>

#include "game/world/traffic/TrafficManager.h"
#include "support/GameDriver.h"

namespace {

using namespace Game;

/// One undrawn frame of the whole game with this many cars on the road. The run without any is the base line.
void TrafficDriving(benchmark::State& state) {
    GameDriver game;
    game.StartInWorld();
    TrafficManager::Instance()->MaxCountVehicles = static_cast<int>(state.range(0));
    TrafficManager::Instance()->MaxCountPedestrians = 0;
    game.Wait(20s);
    for (auto _ : state) game.RunFrames();
}
BENCHMARK(TrafficDriving)->Arg(0)->Arg(10)->Iterations(3600)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

/// The few frames in which the traffic reads its maps and fills its pools.
void TrafficSetUp(benchmark::State& state) {
    GameDriver game;
    game.StartInWorld();
    while (Time::SinceSceneLoad() < 9.95f) game.RunFrames();
    for (auto _ : state) game.Wait(0.1s);
}
BENCHMARK(TrafficSetUp)->Iterations(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}
