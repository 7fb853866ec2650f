/*
 * Follows spawn sequences from the smallest unit up: a subblock repeats one entity, a block runs
 * or mixes its subblocks, and the data runs its blocks in order. Drain reads a generator to its
 * end, and the spawns are told apart by the names of their templates. The last test covers the
 * modifiers, which set an enemy's health from the wave number or the survival time.
 */
#include "game/modes/spawning/SpawnSequences.h"

#include "game/characters/damage/HitEntity.h"
#include "game/combat/attacks/AnimatedAttackBehaviour.h"
#include "game/modes/ArenaScores.h"
#include "support/WorldTest.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct SpawnSequencesTest : WorldTest {
    // Templates that build nothing, since just their names are compared.
    Template x{"x", [](SceneObject&) {}}, y{"y", [](SceneObject&) {}}, z{"z", [](SceneObject&) {}};

    static GenerableSubblock Times(int count, Template entity) { return {count, std::move(entity), nullptr}; }

    /// The names of everything that the generator gives until it runs dry, at most 20.
    static std::vector<std::string> Drain(Generator& generator) {
        std::vector<std::string> names;
        // The limit of 20 ends the loop for a generator that does not run dry. The pair is read
        // before Next, which moves on from it.
        while (generator.HasCurrent() && names.size() < 20) {
            const HitEntityModifablePair pair = generator.CurrentSpawnPair();
            names.push_back(pair.Entity ? pair.Entity.Name() : "empty");
            generator.Next();
        }
        return names;
    }
};

TEST_F(SpawnSequencesTest, SubblocksAndOrderedBlocksYieldTheirCountsInTurn) {
    SubblockGenerator three(Times(3, x));
    EXPECT_THAT(Drain(three), ElementsAre("x", "x", "x"));
    // A drained generator can still be asked and answers with an empty pair.
    EXPECT_TRUE(three.CurrentSpawnPair().IsEmpty());

    BlockGenerator ordered({false, {Times(1, x), Times(2, y)}});
    EXPECT_THAT(Drain(ordered), ElementsAre("x", "y", "y"));
}

TEST_F(SpawnSequencesTest, ARandomBlockSpawnsTheSumOfItsCountsInSomeInterleaving) {
    // The order is drawn at random, so several draws are made and just the contents are compared.
    for (int draw = 0; draw < 8; ++draw) {
        BlockGenerator random({true, {Times(1, x), Times(1, y)}});
        EXPECT_THAT(Drain(random), UnorderedElementsAre("x", "y"));
    }
}

TEST_F(SpawnSequencesTest, DataRunsItsBlocksInOrderEndsEmptyAndStartsAfreshAtReset) {
    auto data = std::make_shared<GenerableData>();
    data->m_Blocks = {{false, {Times(2, x), Times(1, y)}}, {true, {Times(1, y), Times(2, z)}}};
    DataGenerator generator(data);

    std::vector<std::string> first = Drain(generator);
    // The ranges below reach begin() + 3, so a shorter result has to stop the test here.
    ASSERT_EQ(first.size(), 6u);
    // The first block is ordered and gives x, x, y. The second is random, so its 1 + 2 spawns are
    // compared in no set order.
    EXPECT_THAT(std::vector(first.begin(), first.begin() + 3), ElementsAre("x", "x", "y"));
    EXPECT_THAT(std::vector(first.begin() + 3, first.end()), UnorderedElementsAre("y", "z", "z"));
    EXPECT_FALSE(generator.HasCurrent());
    EXPECT_TRUE(generator.CurrentSpawnPair().IsEmpty());

    generator.Reset();
    EXPECT_EQ(Drain(generator).size(), 6u);
}

TEST_F(SpawnSequencesTest, ModifiersGrowHealthAlongTheirCurveAndThenOnAStraightLine) {
    SceneObject& enemy = SceneObject::Create("Enemy");
    HitEntity& entity = enemy.Add<HitEntity>();
    auto& attacks = enemy.Add<AnimatedAttackBehaviour>();

    WaveHitEntityModifier wave;
    // The curve runs from 50 at wave 0 to 150 at wave 10, so wave 5 gives 100. Past its last key
    // the straight line takes over: 20 * 11 + 5 = 225. Wave -1 gives 1 and not the 50 of the first
    // key.
    wave.HealthCurve = Curve::Linear({{0, 50}, {10, 150}});
    wave.HealthInfiniteCoef = 20;
    wave.HealthInfiniteOffset = 5;
    wave.m_Attacks = {std::make_shared<AnimatedAttackData>()};

    struct Case {
        int Wave;
        float Health;
    };
    for (const Case test : {Case{-1, 1}, Case{0, 50}, Case{5, 100}, Case{10, 150}, Case{11, 225}}) {
        ArenaWave::SetNumber(test.Wave);
        wave.Modify(entity);
        EXPECT_FLOAT_EQ(entity.Health.Max, test.Health) << test.Wave;
        // Modify also refills the entity, so the current health equals the new maximum.
        EXPECT_FLOAT_EQ(entity.Health.Current, test.Health) << test.Wave;
    }
    // The attacks sit in another component of the same object, which Modify reaches through the
    // entity it is given.
    EXPECT_EQ(attacks.Attacks(), wave.m_Attacks);

    SurvivalHitEntityModifier survival;
    // Here the curve is read in minutes: 90 s is 1.5, and 40 + 1.5 * 20 = 70. The tolerance allows
    // for the time of the last frame.
    survival.HealthCurve = Curve::Linear({{0, 40}, {2, 80}});
    SurvivalTimer::Start();
    RunFor(90s);
    survival.Modify(entity);
    EXPECT_NEAR(entity.Health.Max, 70, 0.5f);

    SurvivalHitEntityModifier straight;
    straight.HealthInfiniteCoef = 10;
    straight.HealthInfiniteOffset = 30;
    // Without a curve the last curve time is -1, so the straight line applies from the start: 10 *
    // 1.5 + 30 = 45.
    straight.Modify(entity);
    EXPECT_EQ(straight.LastCurveTime(), -1);
    EXPECT_NEAR(entity.Health.Max, 45, 0.5f);
}

}
}
