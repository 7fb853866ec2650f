/*
 * Checks what the mode screens show by building their objects by hand and reading the labels and
 * sliders back. MakeRows gives a table or panel a pool of rows, and Shown turns the visible ones
 * into strings that can be compared. The result panel, the survival readout and the progress icon
 * take their input from state outside the objects: the last checked result, the tutorial state,
 * the timers and the settings. Values set early in a test therefore still count in its later
 * steps.
 */
#include "game/modes/ui/GameModeUI.h"

#include "engine/platform/Settings.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Label.h"
#include "game/modes/ArenaTutorial.h"
#include "support/WorldTest.h"

namespace Game {
namespace {

using testing::ElementsAre;
using State = ArenaTutorial::TutorialState;

void BuildRow(SceneObject& root) {
    ResultElement& row = root.Add<ResultElement>();
    row.m_NameText = root.AddChild("Name").Add<Label>();
    row.m_ResultText = root.AddChild("Result").Add<Label>();
}

struct GameModeUITest : WorldTest {
    // BuildRow wires both labels of a row, so rows cloned from this template can be read without
    // further setup.
    Template row{"Row", BuildRow};

    /// The names and results that the shown rows read, top down.
    static std::vector<std::string> Shown(const ResultRows& rows) {
        std::vector<std::string> shown;
        for (const Ref<ResultElement>& element : rows.ResultElements) {
            // Hidden rows are skipped, because a table may hold more rows than it has lines to
            // show.
            if (element->Object().IsActiveSelf())
                shown.push_back(element->m_NameText->Text + " " + element->m_ResultText->Text);
        }
        return shown;
    }

    // Fills the pool with count rows before the first show. The container and the prototype are
    // set as well, so that the table can make further rows itself.
    template <class Rows>
    Rows& MakeRows(int count) {
        SceneObject& object = SceneObject::Create("Table");
        Rows& rows = object.Add<Rows>();
        rows.GroupContainer = object.AddChild("Rows");
        rows.PrototypeElement = row;
        for (int i = 0; i < count; ++i)
            rows.ResultElements.push_back(row.Instantiate(*rows.GroupContainer).template Get<ResultElement>());
        return rows;
    }
};

TEST_F(GameModeUITest, AShowerGainsEveryMissingRowAtOnceAndPutsTheBestOnTop) {
    ResultTableShower& shower = MakeRows<ResultTableShower>(4);
    const std::vector<ResultLine> six{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5.5f}, {"f", 6}};
    // The pool holds four rows and the list six lines, so two rows have to be added within this
    // one call. With false as the second argument the largest result comes first.
    shower.ShowTable(std::make_shared<ResultTable>(six, false));
    EXPECT_THAT(Shown(shower), ElementsAre("f 6", "e 5.5", "d 4", "c 3", "b 2", "a 1"));

    // With true the smallest result comes first. Six rows exist by now, so four of them must be
    // hidden for Shown to give just two.
    shower.ShowTable(std::make_shared<ResultTable>(std::vector<ResultLine>{{"fast", 40}, {"slow", 90}}, true));
    EXPECT_THAT(Shown(shower), ElementsAre("fast 40", "slow 90"));

    // A null table is valid input and hides the rows left from the call before.
    shower.ShowTable(nullptr);
    EXPECT_TRUE(Shown(shower).empty());
}

TEST_F(GameModeUITest, TheResultPanelReadsTheRecordTheResultOrTheTutorialsOutcome) {
    GameModeResultPanel& panel = MakeRows<GameModeResultPanel>(5);
    panel.m_TitleText = panel.Object().AddChild("Title").Add<Label>();
    panel.m_NumericalResultText = panel.Object().AddChild("Number").Add<Label>();
    const auto read = [&] { return panel.m_TitleText->Text + " / " + panel.m_NumericalResultText->Text; };

    PlayerInfo info("SomeBest", 0);
    // 41.8 beats the starting best of 0, which makes it a record, and the panel cuts the number to
    // 41 instead of rounding it to 42.
    info.CheckResult(41.8f, false);
    panel.UpdateResult();
    EXPECT_EQ(read(), "New Record! / 41");
    // It follows every later result while it is shown.
    info.CheckResult(12, false);
    // UpdateResult is not called again here: the panel has to hear of the new result by itself. 12
    // is below the record of 41.8, so the title changes too.
    EXPECT_EQ(read(), "Your result is / 12");

    struct Case {
        State Tutorial;
        std::string Reads;
    };
    // The tutorial state takes precedence over the last result: WinArena reads 0 although 12 was
    // checked just before, and the two later states replace the number with a sentence.
    for (const Case& test :
         {Case{State::WinArena, "Your result is / 0"}, Case{State::RoulettleClick, "Victory / You beat the zombies"},
          Case{State::End, "Victory / You beat the zombies"}}) {
        ArenaTutorial::State(test.Tutorial);
        panel.UpdateResult();
        EXPECT_EQ(read(), test.Reads);
    }
}

TEST_F(GameModeUITest, TheSurvivalReadoutCountsWholeSecondsAndItsPoisonBarEmptiesAtLevelZero) {
    // 125 s is 2 * 60 + 5. Below a minute the minutes part is left out, while at exactly 60 the
    // seconds stay as 0. The trailing space belongs to the text.
    EXPECT_EQ(SurvivalInfoManager::TimeText(125), "2 M 5 S ");
    EXPECT_EQ(SurvivalInfoManager::TimeText(59), "59 S ");
    EXPECT_EQ(SurvivalInfoManager::TimeText(60), "1 M 0 S ");

    SceneObject& hud = SceneObject::Create("Hud");
    // The hud stays inactive until its three references are set, so that whatever runs on
    // activation finds them filled.
    hud.SetActive(false);
    GameModeInfo& info = hud.Add<GameModeInfo>();
    info.m_TextInfo = hud.AddChild("Info").Add<Label>();
    info.m_SliderInfo = hud.AddChild("Poison").Add<Slider>();
    info.m_SliderText = hud.AddChild("PoisonLabel").Add<Label>();
    hud.SetActive(true);

    SurvivalInfoManager survival;
    ZombiePosionTimer::ActivateValue = 10;
    // The bar shows the value as a share of ActivateValue: 4 / 10 = 0.4.
    ZombiePosionTimer::Value(4);
    survival.BeginProcess(&info);
    EXPECT_FLOAT_EQ(info.m_SliderInfo->Value(), 0.4f);
    EXPECT_EQ(info.m_SliderText->Text, "Zombie Posion");

    SurvivalTimer::Start();
    RunFor(2.5s);
    // 12 of 10 would be 1.2, but the bar stops at 1. The 2.5 s that have run read as 2 whole
    // seconds.
    ZombiePosionTimer::Value(12);
    survival.UpdateProcess(&info);
    EXPECT_EQ(info.m_TextInfo->Text, "2 S ");
    EXPECT_FLOAT_EQ(info.m_SliderInfo->Value(), 1);

    ZombiePosionTimer::Value(0);
    survival.UpdateProcess(&info);
    EXPECT_FLOAT_EQ(info.m_SliderInfo->Value(), 0);

    survival.EndProcess(&info);
    EXPECT_FALSE(info.m_TextInfo->Object().IsActiveSelf());
    EXPECT_FALSE(info.m_SliderInfo->Object().IsActiveSelf());
}

TEST_F(GameModeUITest, TheProgressIconIsThatOfTheHighestStageTheBestHasReached) {
    const auto icon = [] { return std::make_shared<Sprite>(); };
    VisualGameMode look;
    look.TableKey = "SomeBest";
    look.progressStages = {{icon(), 0}, {icon(), 10}, {icon(), 20}};
    // 15 lies between the thresholds 10 and 20, so the stage at index 1 applies. -5 is below even
    // the first threshold of 0, which leaves no icon.
    Settings::SetFloat("SomeBest", 15);
    EXPECT_EQ(look.ProgressIcon(), look.progressStages[1].m_Icon);
    Settings::SetFloat("SomeBest", -5);
    EXPECT_EQ(look.ProgressIcon(), nullptr);

    // Without a TableKey there is no best to look up, so the same stages give no icon and there is
    // no result table either.
    VisualGameMode keyless;
    keyless.progressStages = look.progressStages;
    EXPECT_EQ(keyless.ProgressIcon(), nullptr);
    EXPECT_EQ(keyless.ResultTable(), nullptr);
}

}
}
