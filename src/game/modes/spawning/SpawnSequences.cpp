/*
 * Picks the next enemy to spawn and scales its health to how far the game has come. Generators
 * nest: the data generator walks its blocks in order, a block chooses among its subblocks, and a
 * subblock repeats one pair. Read CurrentSpawnPair first and then call Next, which steps past
 * whatever has run out.
 */
#include "game/modes/spawning/SpawnSequences.h"

#include <algorithm>

#include "game/characters/damage/HitEntity.h"
#include "game/combat/attacks/AnimatedAttackBehaviour.h"
#include "game/modes/ArenaScores.h"

namespace Game {

void HitEntityModifier::Modify(HitEntity& entity) {
    // ModifyHealth is asked once for each field, so an override must answer both calls alike for
    // the enemy to start at full health.
    entity.Health.Max = ModifyHealth();
    entity.Health.Current = ModifyHealth();
    if (Ref<AnimatedAttackBehaviour> attacks = entity.Object().Get<AnimatedAttackBehaviour>())
        attacks->SetAttacks(m_Attacks);
}

float ProgressHitEntityModifier::LastCurveTime() {
    // A negative time means not looked up yet, so keys added after the first successful lookup do
    // not move the end.
    if (m_LastCurveTime < 0 && !HealthCurve.Keys().empty()) m_LastCurveTime = HealthCurve.Keys().back().Time;
    return m_LastCurveTime;
}

// The line counts from progress 0, not from the last key: with a last key at 10, a coefficient of
// 20 and an offset of 50, progress 12 gives 290. Without keys the line serves from 0 on.
float ProgressHitEntityModifier::HealthAt(float progress) {
    if (progress < 0) return 1;
    if (progress <= LastCurveTime()) return HealthCurve.Evaluate(progress);
    return progress * HealthInfiniteCoef + HealthInfiniteOffset;
}

float SurvivalHitEntityModifier::ModifyHealth() {
    return HealthAt(SurvivalTimer::CurrentTime() / 60);
}

float WaveHitEntityModifier::ModifyHealth() {
    return HealthAt(static_cast<float>(ArenaWave::Number()));
}

BlockGenerator::BlockGenerator(GenerableBlock block) : m_Block(std::move(block)) {
    Reset();
}

void BlockGenerator::ChooseIndex() {
    const int count = static_cast<int>(subblockGenerators.size());
    if (m_Block.IsRandom) {
        m_CurrentIndex = Random::Range(0, count);
    } else {
        m_CurrentIndex = count > 0 ? 0 : -1;
    }
}

void BlockGenerator::Reset() {
    subblockGenerators.clear();
    for (const GenerableSubblock& subblock : m_Block.Subblocks) subblockGenerators.emplace_back(subblock);
    ChooseIndex();
}

bool BlockGenerator::HasCurrent() const {
    return !subblockGenerators.empty() && subblockGenerators.front().HasCurrent();
}

HitEntityModifablePair BlockGenerator::CurrentSpawnPair() const {
    if (m_CurrentIndex < 0 || m_CurrentIndex >= static_cast<int>(subblockGenerators.size())) return {};
    return subblockGenerators[m_CurrentIndex].CurrentSpawnPair();
}

void BlockGenerator::Next() {
    const auto inside = [this] {
        return m_CurrentIndex >= 0 && m_CurrentIndex < static_cast<int>(subblockGenerators.size());
    };
    if (!inside()) return;
    subblockGenerators[m_CurrentIndex].Next();
    // Spent subblocks are dropped one per round until the chosen one can spawn or none is left.
    // HasCurrent looks at the front alone, so a spent subblock must not stay there.
    do {
        if (inside() && !subblockGenerators[m_CurrentIndex].HasCurrent()) {
            subblockGenerators.erase(subblockGenerators.begin() + m_CurrentIndex);
        }
        ChooseIndex();
    } while (!subblockGenerators.empty() && !subblockGenerators[m_CurrentIndex].HasCurrent());
}

DataGenerator::DataGenerator(GenerableDataPtr data) : m_Data(std::move(data)) {
    const std::vector<GenerableBlock>& blocks = m_Data->Blocks();
    // Built from the last block to the first, so that random blocks draw their first picks in that order.
    std::vector<BlockGenerator> reversed;
    for (auto block = blocks.rbegin(); block != blocks.rend(); ++block) reversed.emplace_back(*block);
    // Turned round again to match the authored order, which Next follows by counting up.
    blockGenerators.assign(std::make_move_iterator(reversed.rbegin()), std::make_move_iterator(reversed.rend()));
}

bool DataGenerator::HasCurrent() const {
    return m_CurrentIndex >= 0 && m_CurrentIndex < static_cast<int>(blockGenerators.size());
}

HitEntityModifablePair DataGenerator::CurrentSpawnPair() const {
    return HasCurrent() ? blockGenerators[m_CurrentIndex].CurrentSpawnPair() : HitEntityModifablePair{};
}

void DataGenerator::Next() {
    if (!HasCurrent()) return;
    blockGenerators[m_CurrentIndex].Next();
    while (m_CurrentIndex < static_cast<int>(blockGenerators.size()) && !blockGenerators[m_CurrentIndex].HasCurrent()) {
        ++m_CurrentIndex;
    }
}

void DataGenerator::Reset() {
    for (BlockGenerator& block : blockGenerators) block.Reset();
    m_CurrentIndex = 0;
}

}
