/*
 * Drives the chip stores and their roulette through the running game's own screen: chips are set
 * or earned, a store button opens the panel, a finger pulls the slider, and the strip lands on a
 * prize. Tests take a Wallet snapshot before the pull and hand it, with the prize landed on, to
 * ExpectCredited. The order matters: a pull needs a chip in the store and the panel open, and the
 * prize is taken before the panel is closed. The draw itself is also sampled directly, with no
 * panel involved.
 */
#include "ModePlay.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Settings.h"
#include "engine/ui/controls/Slider.h"
#include "game/modes/ArenaScores.h"
#include "game/progression/ads/AdsManager.h"
#include "game/progression/counters/PlayerInfoManager.h"
#include "game/progression/items/GameItemHider.h"
#include "game/progression/items/ItemsManager.h"
#include "game/progression/shop/ShopManager.h"

using namespace Game;

namespace {

using Counters = PlayerInfoManager;

// A snapshot of the hero's counters. The member initialisers read them at construction, so
// declaring a Wallet is what takes the reading; it has to stand before the pull whose prize is to
// be measured.
struct Wallet {
    int Money = Counters::Money();
    int Gems = Counters::Gems();
    int Experience = Counters::Experience();
    int Level = Counters::Level();
};

/// Whether the prize was handed over since `before`.
void ExpectCredited(const Prize& prize, const Wallet& before) {
    // Constructed here, so it holds the counters as they are after the payment.
    const Wallet now;
    if (const auto* currency = dynamic_cast<const PrizeCurrency*>(&prize)) {
        // Both differences must match exactly: a prize of money alone also has to leave the gems
        // as they were.
        EXPECT_EQ(now.Money - before.Money, currency->m_Money);
        EXPECT_EQ(now.Gems - before.Gems, currency->m_Gems);
    } else if (dynamic_cast<const PrizeExperience*>(&prize)) {
        // A change in either counter is enough, and the amount is not compared.
        EXPECT_TRUE(now.Experience != before.Experience || now.Level != before.Level);
    } else if (const auto* item = dynamic_cast<const PrizeGameItem*>(&prize)) {
        EXPECT_TRUE(ShopManager::Instance()->BoughtAlredy(item->GameItemID)) << prize.Description();
    } else if (const auto* reveal = dynamic_cast<const PrizeAntiHider*>(&prize)) {
        EXPECT_FALSE(reveal->m_Hider->IsHide());
    } else {
        // A prize class without a branch above fails the test rather than passing unchecked, so a
        // new kind of prize needs its own branch here.
        ADD_FAILURE() << "Unknown prize " << prize.Description();
    }
}

/// How far the cell's middle stands from the pointer, in cells, measured on the screen.
float MissFromPointer(const RoulettePanel& roulette, const RouletteCell& cell) {
    const Engine::Widget& window = *roulette.m_Mask;
    // SelectPositionPercent is used as a fraction of the mask's width. With a mask starting at x =
    // 100 and 600 wide, a fraction of 0.5 puts the pointer at 400; a cell 150 wide with its middle
    // at 415 then misses by 15 / 150 = 0.1 cells. Dividing by the cell's width makes the result
    // independent of screen size.
    const float pointer = window.ScreenRect().Min.x + window.ScreenRect().Size().x * roulette.SelectPositionPercent;
    return std::abs(cell.Object().Get<Engine::Widget>()->ScreenRect().Center().x - pointer) /
           cell.Object().Get<Engine::Widget>()->ScreenRect().Size().x;
}

}

TEST_F(ModePlay, AChipSpinsTheRouletteByTouchWhichSlowsLandsAndPaysAndTheChipStaysSpentAfterARestart) {
    EXPECT_FALSE(game.IsShown("RouletteChipsWave"));
    // With an argument Spins sets the number of chips; without one it reads it. The button appears
    // as soon as the count leaves zero.
    WaveChips().Spins(2);
    ASSERT_TRUE(game.IsShown("RouletteChipsWave"));
    EXPECT_EQ(game.TextOf("RouletteChipsWave/Count"), "2");

    game.Tap("RouletteChipsWave");
    ASSERT_TRUE(game.IsShown("Roulette"));
    EXPECT_TRUE(game.Shows("You have 2 spins"));
    EXPECT_TRUE(game.IsShown("Hint/Finger"));
    EXPECT_EQ(Engine::Time::Scale(), 0) << "The roulette is spun with the world paused";

    const Wallet before;
    Pull();
    ASSERT_TRUE(Roulette().IsSpinning());
    EXPECT_FALSE(game.IsShown("Hint/Finger"));
    EXPECT_FALSE(game.CanTap("Roulette/Card/Close")) << "No way out while it spins";
    // The chip is spent as the pull starts, not at the landing: the count is down to 1 while the
    // strip still runs.
    EXPECT_TRUE(game.Shows("You have 1 spins"));
    // Written at once, not only when the store goes.
    EXPECT_EQ(Engine::Settings::GetInt("ChipsWave"), 1);
    EXPECT_EQ(Engine::Settings::GetInt("ChipsCheetWave"), 1);

    // It runs on real time, fast at first and ever slower towards the end.
    std::vector<float> travelled;
    // Each sample is the distance covered in half a second. The cap of 20 samples bounds the wait
    // at about ten seconds, and the assertion after the loop tells a landing from a strip that ran
    // out of samples.
    while (Roulette().IsSpinning() && travelled.size() < 20) {
        const float left = Roulette().TravelLeft();
        game.Wait(0.5s);
        travelled.push_back(left - Roulette().TravelLeft());
    }
    ASSERT_FALSE(Roulette().IsSpinning());
    // Also keeps the index size() - 2 below within the vector.
    ASSERT_GE(travelled.size(), 4u);
    EXPECT_GT(travelled.front(), 1000) << "A long pull runs several cells a second at first";
    // The last sample is passed over because the strip may have stopped partway through it, which
    // would make it small however the strip slowed. The one before it covers a full half second of
    // movement.
    EXPECT_LT(travelled[travelled.size() - 2], travelled.front() / 3) << "It slows before it stops";

    const Ref<RouletteCell> landed = Roulette().Selected();
    ASSERT_TRUE(landed && landed->Prize());
    // The strip may stop off a cell's middle by up to LandingJitter; the extra 0.05 of a cell is
    // measuring tolerance.
    EXPECT_LE(MissFromPointer(Roulette(), *landed), RoulettePanel::LandingJitter + 0.05f);
    ASSERT_TRUE(game.IsShown("Prize"));
    EXPECT_EQ(game.TextOf("Prize/Card/Name"), landed->Prize()->Description());
    ExpectCredited(*landed->Prize(), before);

    // The back key takes the prize, and then leaves the roulette.
    game.PressBack();
    EXPECT_FALSE(game.IsShown("Prize"));
    EXPECT_TRUE(game.IsShown("Roulette"));
    EXPECT_TRUE(game.CanTap("Roulette/Card/Close"));
    game.PressBack();
    EXPECT_FALSE(game.IsShown("Roulette"));
    EXPECT_EQ(Engine::Time::Scale(), 1);

    game.RestartInWorld();
    // Two chips less the one spun; the count has to come through the restart.
    EXPECT_EQ(WaveChips().Spins(), 1);
    EXPECT_EQ(game.TextOf("RouletteChipsWave/Count"), "1");
    game.Tap("RouletteChipsWave");
    Pull();
    ASSERT_TRUE(WaitForLanding());
    EXPECT_EQ(WaveChips().Spins(), 0);
    EXPECT_FALSE(Roulette().m_Slider->Interactable) << "No chip, no pull";
    game.Tap("Take");
    game.Tap("Roulette/Card/Close");
    EXPECT_FALSE(game.IsShown("RouletteChipsWave")) << "The last chip hides the button";
}

TEST_F(ModePlay, APullThatStartsFarAlongOrOnALockedSliderSpinsNothing) {
    SurvivalChips().Spins(1);
    game.Tap("RouletteChipsSurvival");
    // Presses at the middle of the slider and drags on to 0.9. The end point is that of a good
    // pull, so only the starting point can be what refuses it.
    Pull(0.9f, 0.5f);
    EXPECT_FALSE(Roulette().IsSpinning());
    EXPECT_EQ(Roulette().m_Slider->Value(), 0);
    EXPECT_EQ(SurvivalChips().Spins(), 1);

    // The slider answers again after a failed pull.
    Pull();
    EXPECT_TRUE(Roulette().IsSpinning());
    ASSERT_TRUE(WaitForLanding());
    EXPECT_EQ(SurvivalChips().Spins(), 0);
}

// Samples the draw 20,000 times per store and compares each prize's share with its weight. The
// spread of a share is sqrt(p(1 - p) / 20000), at most about 0.0035 at p = 0.5, so the tolerance
// of 0.012 leaves over three deviations even there. Fewer draws would need a wider tolerance.
TEST_F(ModePlay, TheDrawFollowsTheWeightsOfTheRealDistributions) {
    constexpr int Draws = 20'000;
    for (const RouletteController* store :
         std::initializer_list<const RouletteController*>{&WaveChips(), &SurvivalChips()}) {
        const PrizeList prizes = store->Distribution()->Probabilities();
        ASSERT_GE(prizes.size(), 8u);
        float sum = 0;
        for (const PrizeProbability& entry : prizes) sum += entry.Probability;
        EXPECT_NEAR(sum, 1, 1e-5f);

        std::map<const Prize*, int> drawn;
        for (int i = 0; i < Draws; ++i) ++drawn[PrizeProbabilitiesUtility::GetRandomPrize(prizes).get()];
        for (const PrizeProbability& entry : prizes) {
            ASSERT_TRUE(entry.Prize->CanBeGiven()) << entry.Prize->Description();
            // A prize that was not drawn at all gets a zero from the map's operator[], and so is
            // still compared with its weight.
            EXPECT_NEAR(static_cast<float>(drawn[entry.Prize.get()]) / Draws, entry.Probability, 0.012f)
                << entry.Prize->Description();
            EXPECT_TRUE(entry.Prize->Icon()) << entry.Prize->Description();
        }
    }
}

TEST_F(ModePlay, ARouletteWithNothingToGiveTakesNoChipAndASmallOneStillLands) {
    const auto money = std::make_shared<PrizeCurrency>();
    money->m_Money = 250;
    money->m_Description = "250 money";
    const auto owned = std::make_shared<PrizeAntiHider>();
    owned->m_Hider = std::make_shared<SimpleGameItemHider>("RoulettePlayHider", false);
    owned->m_Description = "Already out";

    WaveRouletteController& store = WaveChips();
    // The luck prizes refer to entries of the distribution that is about to be replaced.
    store.m_LuckPrizes.clear();
    store.m_Distribution = std::make_shared<PrizeDistribution>();
    store.m_Distribution->m_Distributions = {{owned, 1}};
    store.Spins(1);
    game.Tap("RouletteChipsWave");
    Pull();
    // The only prize cannot be given, so the pull is refused before a chip is taken, and the panel
    // can still be closed.
    EXPECT_FALSE(Roulette().IsSpinning());
    EXPECT_EQ(store.Spins(), 1);
    EXPECT_TRUE(game.CanTap("Roulette/Card/Close"));
    game.Tap("Roulette/Card/Close");

    // The revealed prize cannot be given and the money may not follow itself: the strip repeats the money.
    store.m_Distribution->m_Distributions = {{owned, 0.5f}, {money, 0.5f}};
    const Wallet before;
    game.Tap("RouletteChipsWave");
    Pull();
    ASSERT_TRUE(WaitForLanding());
    // Compares the pointers, so it has to be this very prize and not one that looks like it. The
    // chip spent here is the one the refused pull left in the store.
    EXPECT_EQ(Roulette().Selected()->Prize(), money);
    EXPECT_EQ(Counters::Money() - before.Money, 250);
}

TEST_F(ModePlay, AWatchedAdRaisesOnePrizesOddsForOneSpin) {
    ASSERT_TRUE(game.RunUntil(AdsManager::IsRewardReady, 5s));
    WaveChips().Spins(2);
    game.Tap("RouletteChipsWave");
    // A copy taken before the boost, to compare with both the raised and the restored weights.
    const PrizeList authored = WaveChips().Distribution()->Probabilities();
    const LuckPrize& luck = WaveChips().LuckPrizes().front();
    const int entry = PrizeProbabilitiesUtility::IndexOf(authored, luck.Prize().get());
    ASSERT_GE(entry, 0);

    game.Tap("Luck");
    ASSERT_EQ(game.Find("LuckUps")->Object().GetAllInChildren<LuckUpButton>().size(), 3u);
    EXPECT_EQ(game.TextOf("LuckUpButton/Now"), "4%");
    EXPECT_EQ(game.TextOf("LuckUpButton/Boost"), "+15%");
    game.Tap("LuckUpButton");
    EXPECT_FALSE(game.IsShown("LuckPanel"));
    EXPECT_FALSE(game.IsShown("Luck"));
    EXPECT_FALSE(game.IsShown("LuckIndicator")) << "Nothing before the ad is watched";
    game.Tap("CloseAd");
    game.RunFrames(3);
    EXPECT_TRUE(game.IsShown("LuckIndicator"));
    // The boost is added to one weight and the total scaled back to 1. With the 4% and +15% shown
    // on the button, that is (0.04 + 0.15) / 1.15, about 0.165.
    const float boosted = (authored[entry].Probability + luck.LuckDistribution()) / (1 + luck.LuckDistribution());
    EXPECT_NEAR(Roulette().WorkingDistribution()[entry].Probability, boosted, 1e-5f);

    Pull();
    ASSERT_TRUE(Roulette().IsSpinning());
    ASSERT_TRUE(WaitForLanding());
    EXPECT_FALSE(game.IsShown("LuckIndicator"));
    // The boost lasts for one spin: after the landing the working weight is the authored one
    // again.
    EXPECT_NEAR(Roulette().WorkingDistribution()[entry].Probability, authored[entry].Probability, 1e-6f);
    EXPECT_FALSE(AdsManager::IsRewardReady()) << "Rewarded ads are 30 s apart";
    EXPECT_FALSE(game.IsShown("Luck")) << "Offered only with an ad to show";
}

TEST_F(ModePlay, ShortAndLongPullsAllLandOnTheDrawnPrize) {
    int spins = 0;
    Roulette().OnSpin.Subscribe([&] { ++spins; });
    SurvivalChips().Spins(3);
    game.Tap("RouletteChipsSurvival");
    for (const float share : {0.1f, 0.5f, 1.f}) {
        SCOPED_TRACE(share);
        const Wallet before;
        Pull(share);
        ASSERT_TRUE(Roulette().IsSpinning());
        EXPECT_TRUE(Roulette().m_MusicSource->IsPlaying());
        // The ratchet clicks for every cell that comes under the pointer, and the whir ends as the strip stands.
        int passed = 0, clicked = 0;
        Ref<RouletteCell> selected = Roulette().Selected();
        // Steps one frame at a time so that a change of cell is seen in the frame it happens,
        // while its click can still be heard. The 900 frames keep a strip that does not stop from
        // hanging the test.
        for (int frame = 0; frame < 900 && Roulette().IsSpinning(); ++frame) {
            game.RunFrames(1);
            if (Roulette().Selected() == selected) continue;
            selected = Roulette().Selected();
            ++passed;
            clicked += Roulette().m_TickSource->IsPlaying() ? 1 : 0;
        }
        ASSERT_FALSE(Roulette().IsSpinning());
        EXPECT_GE(passed, 6);
        EXPECT_EQ(clicked, passed);
        EXPECT_FALSE(Roulette().m_MusicSource->IsPlaying());
        ASSERT_TRUE(Roulette().DrawnPrize());
        EXPECT_EQ(Roulette().Selected()->Prize(), Roulette().DrawnPrize());
        EXPECT_LE(MissFromPointer(Roulette(), *Roulette().Selected()), RoulettePanel::LandingJitter + 0.05f);
        ExpectCredited(*Roulette().DrawnPrize(), before);
        EXPECT_EQ(game.TextOf("Prize/Card/Name"), Roulette().DrawnPrize()->Description());
        game.Tap("Take");
    }
    EXPECT_EQ(spins, 3);
    // The three spins bring at least 18 cells under the pointer, yet six cell objects exist.
    EXPECT_EQ(Roulette().Cells().size(), 6u) << "The strip reuses its cells";
}

// Follows a chip from the arena to the prize. The first two cleared waves pay nothing; clearing
// the third opens the fourth wave and brings the chip, which is saved at once and outlasts the
// hero's death.
TEST_F(ModePlay, TheFourthWaveOfARoundEarnsAChipThatSpinsTheRouletteBackInTheCity) {
    ASSERT_EQ(WaveChips().Spins(), 0);
    WalkIntoTheHall();
    Fight("Waves");
    ClearTheWave();
    ClearTheWave();
    EXPECT_EQ(game.TextOf("ArenaReadout/Info"), "3 Wave");
    EXPECT_EQ(WaveChips().Spins(), 0) << "Up to the third wave nothing is paid";
    ClearTheWave();
    EXPECT_EQ(game.TextOf("ArenaReadout/Info"), "4 Wave");
    EXPECT_EQ(WaveChips().Spins(), 1);
    EXPECT_EQ(Engine::Settings::GetInt("ChipsWave"), 1);
    EXPECT_EQ(SurvivalChips().Spins(), 0);

    KillTheHero();
    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("Result/Card/Leave"); }, 3s));
    game.Tap("Result/Card/Leave");
    ExpectBackInTheCity();
    EXPECT_EQ(WaveChips().Spins(), 1) << "Kept past the round's end";

    ASSERT_TRUE(game.CanTap("RouletteChipsWave"));
    game.Tap("RouletteChipsWave");
    // Taken only now, after the arena, so that nothing gained in the fight counts towards the
    // prize.
    const Wallet before;
    Pull();
    ASSERT_TRUE(Roulette().IsSpinning());
    // Lets the strip get under way, so the picture shows it in motion.
    game.Wait(0.6s);
    Picture("roulette-spin.png");
    ASSERT_TRUE(WaitForLanding());
    ASSERT_TRUE(Roulette().DrawnPrize());
    EXPECT_EQ(Roulette().Selected()->Prize(), Roulette().DrawnPrize());
    ExpectCredited(*Roulette().DrawnPrize(), before);
    Picture("roulette-prize.png");
    EXPECT_EQ(WaveChips().Spins(), 0);
    game.Tap("Take");
    game.Tap("Roulette/Card/Close");
    EXPECT_FALSE(game.IsShown("RouletteChipsWave"));
}
