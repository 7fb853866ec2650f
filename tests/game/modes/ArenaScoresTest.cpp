#include "game/modes/ArenaScores.h"
#include "game/modes/RuleInterpreter.h"
#include "support/WorldTest.h"

namespace Game {
namespace {

using testing::ElementsAre;

struct ArenaScoresTest : WorldTest {};

TEST_F(ArenaScoresTest, EverySettingOfTheWaveNumberIsAnnouncedEvenWhenItIsUnchanged) {
    std::vector<int> heard;
    ArenaWave::OnNumberUpdate().Subscribe([&](int wave) { heard.push_back(wave); });
    EXPECT_EQ(ArenaWave::Number(), -1);

    ArenaWave::Next();
    ArenaWave::Next();
    ArenaWave::SetNumber(1);
    ArenaWave::Reset();
    EXPECT_THAT(heard, ElementsAre(0, 1, 1, -1));
}

TEST_F(ArenaScoresTest, TheSurvivalClockCountsWholeSecondsOfGameTimeAndStartsOverWhenStartedAgain) {
    EXPECT_EQ(SurvivalTimer::CurrentTimeToInt(), 0);
    SurvivalTimer::Start();
    EXPECT_EQ(SurvivalTimer::CurrentTimeToInt(), 0);

    RunFor(2.5s);
    EXPECT_EQ(SurvivalTimer::CurrentTimeToInt(), 2);
    EXPECT_NEAR(SurvivalTimer::CurrentTime(), 2.5f, 0.05f);

    SurvivalTimer::Start();
    RunFor(1.2s);
    EXPECT_EQ(SurvivalTimer::CurrentTimeToInt(), 1);

    Time::SetScale(0);
    RunFor(3s);
    EXPECT_EQ(SurvivalTimer::CurrentTimeToInt(), 1);
    Time::SetScale(1);
}

}
}
