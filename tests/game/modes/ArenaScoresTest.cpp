/*
 * Tests the scoring of the arena modes: the wave counter, the survival clock, the bounded result
 * table and the poison level. ArenaWave and SurvivalTimer keep static state and hand a finished
 * game's result to PlayerInfo, which exposes the last result, whether it is a record, and the
 * table to show. Bests are kept in Settings, so the tests set the stored value or check its
 * absence around a game.
 */
#include "game/modes/ArenaScores.h"

#include "engine/platform/Settings.h"
#include "game/modes/RuleInterpreter.h"
#include "support/WorldTest.h"

namespace Game {
namespace {

using testing::ElementsAre;

struct ArenaScoresTest : WorldTest {};

TEST_F(ArenaScoresTest, EverySettingOfTheWaveNumberIsAnnouncedEvenWhenItIsUnchanged) {
    std::vector<int> heard;
    ArenaWave::OnNumberUpdate().Subscribe([&](int wave) { heard.push_back(wave); });
    // No wave is -1 and the first wave is 0, so one Next after a reset already counts as being in
    // a wave.
    EXPECT_EQ(ArenaWave::Number(), -1);

    ArenaWave::Next();
    ArenaWave::Next();
    ArenaWave::SetNumber(1);
    ArenaWave::Reset();
    // The second 1 comes from SetNumber(1) while the number was already 1: listeners hear the
    // setting, not the change.
    EXPECT_THAT(heard, ElementsAre(0, 1, 1, -1));
}

TEST_F(ArenaScoresTest, TheSurvivalClockCountsWholeSecondsOfGameTimeAndStartsOverWhenStartedAgain) {
    EXPECT_EQ(SurvivalTimer::CurrentTimeToInt(), 0);
    SurvivalTimer::Start();
    EXPECT_EQ(SurvivalTimer::CurrentTimeToInt(), 0);

    RunFor(2.5s);
    // The whole-second reading cuts off the fraction, so 2.5 gives 2.
    EXPECT_EQ(SurvivalTimer::CurrentTimeToInt(), 2);
    EXPECT_NEAR(SurvivalTimer::CurrentTime(), 2.5f, 0.05f);

    SurvivalTimer::Start();
    RunFor(1.2s);
    EXPECT_EQ(SurvivalTimer::CurrentTimeToInt(), 1);

    Time::SetScale(0);
    // With the time scale at 0 the clock stands still at 1, however long the frames run.
    RunFor(3s);
    EXPECT_EQ(SurvivalTimer::CurrentTimeToInt(), 1);
    Time::SetScale(1);
}

// Results and names are read in the table's own order, so comparing them checks the sorting as
// well as the content.
std::vector<float> Results(const ResultTable& table) {
    std::vector<float> results;
    for (const ResultLine& line : table.ResultLines()) results.push_back(line.Result);
    return results;
}

std::vector<std::string> Names(const ResultTable& table) {
    std::vector<std::string> names;
    for (const ResultLine& line : table.ResultLines()) names.push_back(line.Name);
    return names;
}

// The lines are given out of order on purpose: the table must sort them from 10 to 50 itself.
// `invers` leaves that order alone and chooses which end is worst, the lowest result when false
// and the highest when true.
ResultTable Five(bool invers) {
    return ResultTable({{"e", 50}, {"a", 10}, {"c", 30}, {"b", 20}, {"d", 40}}, invers);
}

TEST_F(ArenaScoresTest, AFullTableDropsItsWorstLineAndAnEqualResultGoesBeforeItsTwin) {
    struct Case {
        bool Invers;
        float Added;
        std::vector<float> Expected;
        std::vector<std::string> Names;
    };
    // Adding 35 makes six lines, so the plain table drops 10 and the inverse one drops 50. An
    // added 30 lands before "c", its twin, and 50 is again the line that goes.
    const std::vector<Case> cases{
        {false, 35, {20, 30, 35, 40, 50}, {"b", "c", "new", "d", "e"}},
        {false, 5, {10, 20, 30, 40, 50}, {"a", "b", "c", "d", "e"}},
        // Inserted before the lowest line, and so the first to go.
        {false, 10, {10, 20, 30, 40, 50}, {"a", "b", "c", "d", "e"}},
        {true, 35, {10, 20, 30, 35, 40}, {"a", "b", "c", "new", "d"}},
        {true, 30, {10, 20, 30, 30, 40}, {"a", "b", "new", "c", "d"}},
    };
    for (const Case& test : cases) {
        ResultTable table = Five(test.Invers);
        int updates = 0;
        table.OnLinesUpdate.Subscribe([&] { ++updates; });
        table.Add({"new", test.Added});
        EXPECT_EQ(Results(table), test.Expected) << test.Added;
        EXPECT_EQ(Names(table), test.Names) << test.Added;
        // One update is announced per Add, even when the added line itself is the one dropped.
        EXPECT_EQ(updates, 1);
    }

    ResultTable ranged(3, {{"x", 7}, {"y", 1}}, false);
    // The limit of 3 applies to old and new lines together: of 0, 1, 3, 7 and 9 the highest three
    // stay, and the inverse table below keeps the lowest three.
    ranged.AddRange({{"p", 9}, {"q", 3}, {"r", 0}});
    EXPECT_THAT(Results(ranged), ElementsAre(3, 7, 9));
    ResultTable inverse(3, true);
    inverse.AddRange({{"p", 9}, {"q", 3}, {"r", 0}, {"s", 4}});
    EXPECT_THAT(Results(inverse), ElementsAre(0, 3, 4));
}

TEST_F(ArenaScoresTest, ASurvivalGameRecordsWholeSecondsAndOnlyABetterTimeIsANewBest) {
    Settings::SetFloat(SurvivalTimer::SurvivalResultKey, 59);
    SurvivalTimer::InitTable(std::make_shared<ResultTable>(Five(false)));
    int tableUpdates = 0;
    PlayerInfo::OnTableUpdate().Subscribe([&] { ++tableUpdates; });

    // Stopping a clock that was not started gives 0 and leaves the tables unannounced.
    EXPECT_EQ(SurvivalTimer::Stop(), 0);
    EXPECT_EQ(tableUpdates, 0);

    SurvivalTimer::Start();
    RunFor(59.9s);
    SurvivalTimer::Stop();
    // The 59.9 seconds count as 59, which equals the stored best and so is no record.
    EXPECT_EQ(PlayerInfo::LastResult(), 59);
    EXPECT_FALSE(PlayerInfo::LastIsRecord());
    EXPECT_EQ(Settings::GetFloat(SurvivalTimer::SurvivalResultKey), 59);

    SurvivalTimer::Start();
    RunFor(61.2s);
    SurvivalTimer::Stop();
    EXPECT_EQ(PlayerInfo::LastResult(), 61);
    EXPECT_TRUE(PlayerInfo::LastIsRecord());
    EXPECT_EQ(Settings::GetFloat(SurvivalTimer::SurvivalResultKey), 61);
    // The shown table holds the new best in place of the lowest default line.
    ASSERT_TRUE(PlayerInfo::CurrentTable());
    // The earlier best of 59 is absent too: the player holds one line, which the new best
    // replaces.
    EXPECT_THAT(Results(*PlayerInfo::CurrentTable()), ElementsAre(20, 30, 40, 50, 61));
    EXPECT_GE(tableUpdates, 2);
}

TEST_F(ArenaScoresTest, AWaveGameEndedInTheFirstWaveScoresNothingAndStoresNothing) {
    ResultTablePtr table = std::make_shared<ResultTable>(Five(false));
    EXPECT_EQ(ArenaWave::InitTable(table), table);
    // The player's line of 0 falls off a full table at once.
    EXPECT_THAT(Results(*table), ElementsAre(10, 20, 30, 40, 50));

    ArenaWave::Reset();
    // One Next after the reset is wave 0, the first one, so the game ends with a result of 0,
    // which is not stored as a best.
    ArenaWave::Next();
    ArenaWave::SaveCurrentValue();
    EXPECT_EQ(PlayerInfo::LastResult(), 0);
    EXPECT_FALSE(PlayerInfo::LastIsRecord());
    EXPECT_FALSE(Settings::Has(ArenaWave::WaveResultKey));

    // The counter stands at 0 here, so 25 steps bring it to 25. That falls between "b" with 20 and
    // "c" with 30, and pushes out "a" with 10.
    for (int wave = 0; wave < 25; ++wave) ArenaWave::Next();
    ArenaWave::SaveCurrentValue();
    EXPECT_TRUE(PlayerInfo::LastIsRecord());
    EXPECT_EQ(ArenaWave::WavePlayerInfo().Value(), 25);
    EXPECT_THAT(Names(*PlayerInfo::CurrentTable()), ElementsAre("b", "Player", "c", "d", "e"));
    // The default table kept by the wave counter is unchanged by the player's lines.
    ArenaWave::UpdateTable();
    // Had the player's line been added to an already updated table, 25 would appear twice and 20
    // would be gone.
    EXPECT_THAT(Results(*ArenaWave::Table()), ElementsAre(20, 25, 30, 40, 50));
}

TEST_F(ArenaScoresTest, ThePoisonIsClampedAndAnnouncesOnlyItsChangesBetweenFullAndNot) {
    // The activation value is also the upper bound of the poison, so it is set before any value.
    ZombiePosionTimer::ActivateValue = 10;
    // Starting below full, before anyone listens, makes the first announcement a real change.
    ZombiePosionTimer::Value(4);
    std::vector<std::string> heard;
    ZombiePosionTimer::OnActivate().Subscribe([&] { heard.push_back("full"); });
    ZombiePosionTimer::OnDeactivate().Subscribe([&] { heard.push_back("not full"); });

    ZombiePosionTimer::Value(12);
    EXPECT_EQ(ZombiePosionTimer::Value(), 10);
    EXPECT_TRUE(ZombiePosionTimer::Activate());
    // Staying at 10 is silent, 7 is the step down from full, and the second 7 and the clamped -3
    // are silent again.
    ZombiePosionTimer::Value(10);
    ZombiePosionTimer::Value(7);
    ZombiePosionTimer::Value(7);
    ZombiePosionTimer::Value(-3);
    EXPECT_EQ(ZombiePosionTimer::Value(), 0);
    EXPECT_THAT(heard, ElementsAre("full", "not full"));
}

}
}
