/*
 * Checks the player's counters and what depends on them: bonuses and limits, the moments at which
 * money is stored, levels gained from experience, and bought stat points. The counters are reached
 * through static calls on a shared manager, so a step builds on the values that the steps before
 * it left.
 */
#include "game/core/profile/BaseProfile.h"
#include "game/progression/counters/PlayerInfoManager.h"
#include "game/progression/stats/LevelManager.h"
#include "game/progression/stats/StatsManager.h"
#include "support/ServicesTest.h"

namespace Game {
namespace {

using CountersTest = ServicesTest;
using Counters = PlayerInfoManager;

TEST_F(CountersTest, ChangesGetTheVipBonusAndStopAtTheLimits) {
    Counters::SetVipLevel(3);
    Counters::Instance()->ChangeInfoValue(PlayerInfoType::Money, 100, true);
    // VIP level 3 adds 30 %, so 100 becomes 130.
    EXPECT_EQ(Counters::Money(), 130);
    Counters::AddMoney(-500);
    EXPECT_EQ(Counters::Money(), 0);
    // Spending does not lower the total received, even when the balance stops at 0.
    EXPECT_EQ(Counters::TotalReceivedMoney(), 130);

    Counters::SetMoney(Counters::MoneyMaxValue - 50);
    // With the bonus the gain is 2.6 billion, more than a 32-bit int can hold. The sum has to stop
    // at the limit instead of wrapping to a negative value.
    Counters::Instance()->ChangeInfoValue(PlayerInfoType::Money, 2'000'000'000, true);
    EXPECT_EQ(Counters::Money(), Counters::MoneyMaxValue);
    Counters::SetLevel(60);
    EXPECT_EQ(Counters::Level(), 50);
}

TEST_F(CountersTest, MoneyIsStoredInStepsAndWheneverTheGameMayBeLeft) {
    const auto stored = [] { return BaseProfile::GetValue<int>("MoneyPlayerInfo"); };
    Counters::AddMoney(999);
    EXPECT_EQ(stored(), 0);
    Counters::AddMoney(1);
    // The coin that completes 1000 causes a write, but the 300 spent after it do not, so the
    // profile still holds 1000 until the pause.
    Counters::AddMoney(-300);
    EXPECT_EQ(stored(), 1000);
    World::Current().NotifyPause(true);
    EXPECT_EQ(stored(), 700);

    Counters::AddMoney(5);
    Scenes::Load("Game");
    // The scene change stores the balance as well, and takes effect while these frames run.
    RunFrames(2);
    EXPECT_EQ(stored(), 705);
    Counters::AddGems(4);
    EXPECT_EQ(Counters::AllRecievedGems(), 4);
}

TEST_F(CountersTest, OneGainCanRaiseSeveralLevelsWithoutASecondBonus) {
    Counters::SetVipLevel(5);
    LevelManager::Instance()->AddExperience(1200, true);
    EXPECT_EQ(Counters::Level(), 3);
    // The bonus doubles 1200 to 2400. Levels 2 and 3 cost 1100 and 1210, which leaves 90, short of
    // the next 1331. A bonus applied again to the carried rest would show here.
    EXPECT_EQ(Counters::Experience(), 2400 - 1100 - 1210);
    EXPECT_EQ(Counters::UpgradePoints(), 2);
    EXPECT_EQ(LevelManager::Instance()->ExpForNextLevel, 1331);
}

TEST_F(CountersTest, ABoughtPointReachesTheLivingBodyAndItsRegenerationAtOnce) {
    const auto initialise = [](StatsManager& stats) {
        stats.upgradeValues = {{"Stamina", StatsList::Stamina, {60, 120}}};
        stats.Init();
    };
    {
        // A manager from an earlier game is set up and destroyed first. SaveStat must then reach
        // the living one below and not the one that is gone.
        StatsManager ofTheLastGame;
        initialise(ofTheLastGame);
    }
    StatsManager stats;
    initialise(stats);
    stats.stamina.Set(0);
    stats.stamina.DoFixedUpdate();
    // One fixed step restores a sixtieth of the maximum per second: 60 gives a rate of 1.
    EXPECT_FLOAT_EQ(stats.stamina.Current, 1 * Time::Step);

    StatsManager::SaveStat(StatsList::Stamina, 1);
    // Index 1 of the values is 120. The purchase raises the stamina from almost empty straight to
    // the new maximum.
    EXPECT_EQ(stats.stamina.Current, 120);
    stats.stamina.Set(0);
    stats.stamina.DoFixedUpdate();
    // The rate follows the new maximum without another Init: 120 / 60 = 2 per second.
    EXPECT_FLOAT_EQ(stats.stamina.Current, 2 * Time::Step);
}

}
}
