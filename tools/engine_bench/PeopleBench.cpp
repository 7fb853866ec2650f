#include "content/city/CityPlaces.h"
#include "content/people/People.h"
#include "game/core/pool/PoolManager.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/health/BaseStatusNPC.h"
#include "game/world/traffic/TrafficManager.h"
#include "support/GameDriver.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Content;

/// One undrawn frame of the whole game while two gangs fight on the lawn. The run without fighters is the base line.
void PeopleFighting(benchmark::State& state) {
    GameDriver game;
    game.StartInWorld();
    game.PlacePlayerAt(Landmark::Lawn, {0, 0, -18});
    TrafficManager::Instance()->AllowSpawnTraffic(false);
    game.Wait(12s);

    for (int i = 0; i < state.range(0); ++i) {
        const bool red = i % 2 == 0;
        const Vec3 place = City::At(Landmark::Lawn).Offset({red ? -6 : 6, 0, i - 10});
        const TemplateOf<BaseNPC> who = People::All(red ? Crowd::RedGang : Crowd::PurpleGang)[i / 2 % 2];
        BaseNPC& fighter = PoolManager::Instance()->GetFromPool(who, place);
        fighter.StatusNpc->Immortal = true;
        fighter.Rouse();
    }
    game.Wait(1s);
    for (auto _ : state) game.RunFrames();
}
BENCHMARK(PeopleFighting)->Arg(0)->Arg(20)->Iterations(900)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}
