/*
 * Covers the roulette from the draw to the chips that pay for it. Prize draws are checked by their
 * shares over many rolls, and the weight lists by their exact values after normalising. The stores
 * keep their chips in the settings under two keys and have one registered instance per kind. The
 * survival and wave rules pay chips into the store of their kind, so those tests create the store
 * before the rule begins.
 */
#include "engine/platform/Settings.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "game/modes/ArenaScores.h"
#include "game/modes/roulette/RouletteController.h"
#include "game/modes/roulette/RoulettePanel.h"
#include "game/modes/roulette/RouletteRules.h"
#include "support/WorldTest.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pair;

// A prize whose answer to CanBeGiven is fixed at construction, so a test can put one in the list
// that must not be won.
struct TestPrize : Prize {
    explicit TestPrize(std::string name, bool givable = true) : givable(givable) { m_Description = std::move(name); }
    bool CanBeGiven() const override { return givable; }
    void WillBeGiven() override {}
    bool givable;
};

struct RouletteTest : WorldTest {
    const PrizePtr a = std::make_shared<TestPrize>("A");
    const PrizePtr b = std::make_shared<TestPrize>("B");
    const PrizePtr c = std::make_shared<TestPrize>("C");
    const PrizePtr locked = std::make_shared<TestPrize>("Locked", false);

    /// Share of each prize's name over many draws; "none" counts draws that gave nothing.
    static std::map<std::string, float> Shares(const PrizeList& list, int draws = 8000) {
        // A prize that is not drawn gets no entry, so a list of expected pairs also proves that
        // nothing else was won. The map sorts by name, which fixes the order the pairs are written
        // in.
        std::map<std::string, int> counts;
        for (int i = 0; i < draws; ++i) {
            const PrizePtr prize = PrizeProbabilitiesUtility::GetRandomPrize(list);
            ++counts[prize ? prize->Description() : "none"];
        }
        std::map<std::string, float> shares;
        for (const auto& [name, count] : counts) shares[name] = static_cast<float>(count) / static_cast<float>(draws);
        return shares;
    }
};

TEST_F(RouletteTest, ADrawSharesTheWeightOfRollsThatFindNothingGivableAmongTheOthers) {
    // With 8000 draws a share of 0.5 has a standard deviation of about 0.0056, so 0.03 leaves more
    // than five of them before chance alone fails the test.
    constexpr float Slack = 0.03f;
    // Half of the rolls land on the locked prize, and its weight has to go to A in full.
    EXPECT_THAT(Shares({{a, 0.5f}, {locked, 0.5f}}), ElementsAre(Pair("A", 1.f)));
    // The weights add up to 0.5, so half of the rolls pass the end of the list. Their share is
    // split evenly and no draw ends empty.
    EXPECT_THAT(Shares({{a, 0.25f}, {b, 0.25f}}),
                ElementsAre(Pair("A", FloatNear(0.5f, Slack)), Pair("B", FloatNear(0.5f, Slack))));
    // Past a running sum of 1 nothing is ever reached; a negative weight pushes the later ones back.
    EXPECT_THAT(Shares({{a, 0.6f}, {b, 0.6f}, {c, 0.3f}}),
                ElementsAre(Pair("A", FloatNear(0.6f, Slack)), Pair("B", FloatNear(0.4f, Slack))));
    // The running sum goes 0.5, 0.2, 1.0. A takes the rolls below 0.5, so B is left with those
    // from 0.5 to 1 in spite of its weight of 0.8.
    EXPECT_THAT(Shares({{a, 0.5f}, {c, -0.3f}, {b, 0.8f}}),
                ElementsAre(Pair("A", FloatNear(0.5f, Slack)), Pair("B", FloatNear(0.5f, Slack))));
}

TEST_F(RouletteTest, ADrawEndsWhenTheWeightsTotalNothingOrNothingCanBeGiven) {
    // When the weights are all zero, the givable prizes share the draw equally and the locked one
    // stays out.
    EXPECT_THAT(Shares({{a, 0}, {locked, 0}, {b, 0}}),
                ElementsAre(Pair("A", FloatNear(0.5f, 0.03f)), Pair("B", FloatNear(0.5f, 0.03f))));
    // Nothing can be given here, so the draw has to return null instead of rolling on for ever.
    EXPECT_THAT(Shares({{locked, 1}}, 10), ElementsAre(Pair("none", 1.f)));
    // The zero weight of A counts as zero, because the list as a whole has weight: A is no
    // fallback for the locked prize.
    EXPECT_THAT(Shares({{locked, 1}, {a, 0}}, 10), ElementsAre(Pair("none", 1.f)));
    EXPECT_THAT(Shares({}, 10), ElementsAre(Pair("none", 1.f)));
    // Signed weights that cancel out are still drawn by weight, and a negative one is never won.
    EXPECT_THAT(Shares({{a, 0.5f}, {c, -0.5f}}), ElementsAre(Pair("A", 1.f)));
    EXPECT_THAT(Shares({{c, -0.5f}, {locked, 0.5f}}, 10), ElementsAre(Pair("none", 1.f)));
}

TEST_F(RouletteTest, NormalisingMergesRepeatsDropsNegativeSumsAndScalesToOne) {
    // Keeps the order of the list, so the expected pairs check the order of the entries too.
    const auto weights = [](const PrizeList& list) {
        std::vector<std::pair<std::string, float>> out;
        for (const PrizeProbability& entry : list) out.emplace_back(entry.Prize->Description(), entry.Probability);
        return out;
    };
    // The two entries of a merge to 3. The divisor is 3 + 1 + 5 = 9: the null entry counts in it
    // although it is missing from the result, and the negative c does not.
    EXPECT_THAT(weights(PrizeProbabilitiesUtility::Normalized({{a, 2}, {b, 1}, {a, 1}, {c, -1}, {nullptr, 5}})),
                ElementsAre(Pair("A", FloatNear(3.f / 9, 1e-6f)), Pair("B", FloatNear(1.f / 9, 1e-6f))));
    // Without the null entry the divisor is 3 + 1 = 4. Had the -1 of c counted, it would be 3 and
    // a would come out as 1.
    EXPECT_THAT(weights(PrizeProbabilitiesUtility::Normalized({{a, 2}, {b, 1}, {a, 1}, {c, -1}})),
                ElementsAre(Pair("A", 0.75f), Pair("B", 0.25f)));
    // A total of zero cannot be scaled, so the entries get equal shares.
    EXPECT_THAT(weights(PrizeProbabilitiesUtility::Normalized({{a, 0}, {b, 0}})),
                ElementsAre(Pair("A", 0.5f), Pair("B", 0.5f)));

    // A boost of 0.2 on a prize of 0.1.
    PrizeList boosted{{a, 0.1f + 0.2f}, {b, 0.9f}};
    // Changes the list in place, where Normalized returns its result. The total is 1.2, which
    // gives 0.3 / 1.2 = 0.25 and 0.9 / 1.2 = 0.75.
    PrizeProbabilitiesUtility::Normalize(boosted);
    EXPECT_THAT(weights(boosted), ElementsAre(Pair("A", FloatNear(0.25f, 1e-6f)), Pair("B", FloatNear(0.75f, 1e-6f))));
}

TEST_F(RouletteTest, LuckTextsCutThePercentagesToOneDecimal) {
    SceneObject& object = SceneObject::Create("LuckUp");
    LuckUpButton& button = object.Add<LuckUpButton>();
    button.m_CurrentDiscribution = object.AddChild("Now").Add<Label>();
    button.m_LuckDiscribution = object.AddChild("Boost").Add<Label>();
    // 0.1234 is 12.34 % and reads 12.3. 0.0999 is 9.99 % and tells cutting from rounding, which
    // would give 10. Whole percentages show no decimal.
    for (const auto& [current, luck, now, boost] :
         {std::tuple{0.1234f, 0.05f, "12.3%", "+5%"}, {0.0999f, 0.2f, "9.9%", "+20%"}, {1.f, 0.15f, "100%", "+15%"}}) {
        button.SetLuckPrize(*a, current, luck);
        EXPECT_EQ(button.m_CurrentDiscribution->Text, now);
        EXPECT_EQ(button.m_LuckDiscribution->Text, boost);
    }
}

TEST_F(RouletteTest, AStoreLoadsItsChipsOnlyWhenTheCheckCopyMatchesAndWritesBothAtEveryChange) {
    struct Case {
        std::optional<int> check;
        int loaded;
    };
    // A matching copy, a differing one and an absent one. The last two both load as no chips.
    for (const Case& c : {Case{5, 5}, Case{4, 0}, Case{std::nullopt, 0}}) {
        Settings::SetInt("ChipsWave", 5);
        if (c.check) {
            Settings::SetInt("ChipsCheetWave", *c.check);
        } else {
            // The round before wrote this key, so it has to be deleted for the case of a missing
            // copy to arise at all.
            Settings::Delete("ChipsCheetWave");
        }
        SceneObject& object = SceneObject::Create("Store");
        // The store loads when its object becomes active, so the button and the label are set
        // before that.
        object.SetActive(false);
        SceneObject& show = object.AddChild("Show");
        WaveRouletteController& store = object.Add<WaveRouletteController>();
        store.m_ShowButton = show.Add<Button>();
        store.m_ChipsIndicator = show.Add<Label>();
        store.Object().SetActive(true);
        EXPECT_EQ(store.Spins(), c.loaded);
        EXPECT_EQ(show.IsActiveSelf(), c.loaded > 0);
        // Loading writes both keys back: after a mismatch the stored 5 becomes 0 as well. The
        // default of -1 tells a missing copy from a stored 0.
        EXPECT_EQ(Settings::GetInt("ChipsWave"), c.loaded);
        EXPECT_EQ(Settings::GetInt("ChipsCheetWave", -1), c.loaded);

        store.Spins(3);
        EXPECT_EQ(std::pair(Settings::GetInt("ChipsWave"), Settings::GetInt("ChipsCheetWave")), std::pair(3, 3));
        EXPECT_EQ(store.m_ChipsIndicator->Text, "3");
        EXPECT_TRUE(show.IsActiveSelf());
        // The next round creates a store of the same kind, which would count as a second one if
        // this were still registered.
        object.DestroyNow();
        EXPECT_FALSE(WaveRouletteController::HasInstance());
    }
}

TEST_F(RouletteTest, ASecondStoreOfAKindGoesAndLeavesTheFirstRegistered) {
    SurvivalRouletteController& first = SceneObject::Create("First").Add<SurvivalRouletteController>();
    const Ref<SceneObject> second = SceneObject::Create("Second");
    second->Add<SurvivalRouletteController>();
    // The surplus store is gone once frames have run, and the Ref then tests false.
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(SurvivalRouletteController::Instance(), &first);
    // The instance is kept per kind, so a wave store can live beside the survival store.
    WaveRouletteController& wave = SceneObject::Create("Wave").Add<WaveRouletteController>();
    EXPECT_EQ(WaveRouletteController::Instance(), &wave);
}
TEST_F(RouletteTest, SurvivalPaysAtOddMinutesFromTheThirdOnOncePerMinute) {
    SurvivalRouletteController& store = SceneObject::Create("Survival").Add<SurvivalRouletteController>();
    SurvivorRouletteRule rule;
    rule.RuleBegin();
    // The test plays about 41 minutes of game time, and a low frame rate keeps the number of
    // frames down. The times lie half a second past the minute, more than one frame of 0.1 s.
    FramesPerSecond = 10;
    SurvivalTimer::Start();
    struct Step {
        float seconds;
        int chips;
    };
    std::vector<int> paid;
    // Minute 3 pays 1, minute 5 pays 2 and minute 7 pays 3, which makes the totals 1, 3 and 6.
    // Even minutes pay nothing, and minute 41 pays 4.
    for (const Step step : {Step{61, 0},
                            {179, 0},
                            {180.5f, 1},
                            {200, 1},
                            {239, 1},
                            {250, 1},
                            {300.5f, 3},
                            {420.5f, 6},
                            {2400.5f, 0},
                            {2460.5f, 4}}) {
        // The steps hold absolute times, so only the difference from the timer's present value is
        // run.
        RunFor(std::chrono::duration<float>(step.seconds - SurvivalTimer::CurrentTime()));
        const int before = store.Spins();
        rule.RuleProcess();
        // The second call falls in the same minute and must not pay again.
        rule.RuleProcess();
        // The two steps past 2400 s are listed as the gain of that step, the earlier ones as the
        // running total.
        paid.push_back(step.seconds > 2400 ? store.Spins() - before : store.Spins());
        EXPECT_EQ(paid.back(), step.chips) << step.seconds << " s";
    }

    // A restart counts the minutes from nothing again.
    rule.RuleRestart();
    // The timer starts again as well, so 180.5 s on it is minute 3, which pays its single chip a
    // second time.
    SurvivalTimer::Start();
    RunFor(180.5s);
    const int before = store.Spins();
    rule.RuleProcess();
    EXPECT_EQ(store.Spins() - before, 1);
}

TEST_F(RouletteTest, WavesPayAtOddNumbersFromTheThirdOnWhileTheRuleTakesPart) {
    WaveRouletteController& store = SceneObject::Create("Wave").Add<WaveRouletteController>();
    WaveRouletteRule rule;
    ArenaWave::Reset();
    rule.RuleBegin();
    std::vector<int> chips;
    for (const int wave : {0, 1, 2, 3, 4, 5, 6, 7, 39, 41}) {
        // Setting the number is enough: the rule pays on the change, with no RuleProcess in
        // between. The list holds running totals, so 39 adds 3 and 41 adds 4.
        ArenaWave::SetNumber(wave);
        chips.push_back(store.Spins());
    }
    EXPECT_THAT(chips, ElementsAre(0, 0, 0, 1, 1, 3, 3, 6, 9, 13));

    rule.RuleEnd();
    // 43 is odd and would pay if the rule still took part, so the total staying at 13 shows that
    // it has let go.
    ArenaWave::SetNumber(43);
    EXPECT_EQ(store.Spins(), 13);
}

}
}
