/*
 * Times the reading of a long serialized chain and one round trip through the object pool. The
 * chain's text comes from the same serializer that reads it back, and is made before the loop so
 * that writing is not timed.
 */
#include <benchmark/benchmark.h>

#include "game/core/codec/OrvanSerializier.h"
#include "game/core/pool/PoolManager.h"
#include "support/StoredChain.h"
#include "support/TestWorld.h"

namespace {

using namespace Game;

/// Budget: 20 ms.
void ReadRoadMapOf2000Points(benchmark::State& state) {
    ObjectGraph written;
    const std::string text = OrvanSerializier::JSONSerialize(Testing::MakeChain(written, 2000));
    for (auto _ : state) {
        ObjectGraph graph;
        benchmark::DoNotOptimize(OrvanSerializier::JSONDeserialize<std::vector<Testing::ChainPoint*>>(text, graph));
    }
}
BENCHMARK(ReadRoadMapOf2000Points)->Unit(benchmark::kMillisecond);

void TakeAndReturnPooledObject(benchmark::State& state) {
    TestWorld world;
    PoolManager& pool = SceneObject::Create("Pool").Add<PoolManager>();
    const Template crate{"Crate", [](SceneObject& root) { root.AddChild("Lid"); }};
    // Each pass gives back what it took, so no more than one crate is out at a time.
    for (auto _ : state) pool.ReturnToPool(pool.GetFromPool(crate));
}
BENCHMARK(TakeAndReturnPooledObject);

}
