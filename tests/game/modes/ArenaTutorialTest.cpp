/*
 * Tests the arena tutorial as a state machine whose states decide which pointing fingers are shown
 * and which buttons can be tapped. The fixture builds a tutorial with its widgets and reduces the
 * screen to a list of names, which the tests compare after each change of state. State and
 * instance are static and shared, so destroying the live tutorial must put the state back to None.
 * The last test adds the roulette, where entering the step lends a spin and leaving it may take
 * the spin back.
 */
#include "game/modes/ArenaTutorial.h"

#include "engine/ui/controls/Button.h"
#include "game/modes/roulette/RouletteController.h"
#include "game/modes/roulette/RoulettePanel.h"
#include "support/WorldTest.h"

namespace Game {
namespace {

using State = ArenaTutorial::TutorialState;
using testing::ElementsAre;

struct ArenaTutorialTest : WorldTest {
    ArenaTutorial& tutorial = Make();

    static ArenaTutorial& Make() {
        SceneObject& object = SceneObject::Create("Tutorial");
        // The object stays inactive while its references are filled in, so the tutorial wakes with
        // all the widgets made here.
        object.SetActive(false);
        ArenaTutorial& made = object.Add<ArenaTutorial>();
        const auto finger = [&](const char* name) -> Ref<SceneObject> {
            SceneObject& child = object.AddChild(name);
            // Fingers start hidden, so one that is seen later was shown by a step.
            child.SetActive(false);
            return child;
        };
        const auto button = [&](const char* name) -> Ref<Button> { return object.AddChild(name).Add<Button>(); };
        made.m_FingerToTutorial = finger("ToTutorial");
        made.m_FingerToRestart = finger("ToRestart");
        made.m_FingerToBackInMenu = finger("BackInMenu");
        made.m_FingerToBackInGame = finger("BackInGame");
        made.m_FingerToRoulette = finger("ToRoulette");
        made.m_FingerToBackRoulette = finger("BackRoulette");
        made.m_EnterStartButton = button("Start");
        made.m_EnterBackButton = button("Back");
        made.m_EnterTutorialButton = button("Training");
        // The training button starts hidden: the first step has to reveal it, and the end of the
        // tutorial to hide it again.
        made.m_EnterTutorialButton->Object().SetActive(false);
        made.m_ResultBackButton = button("ResultBack");
        made.m_ResultRestartButton = button("Again");
        made.m_RouletteBackButton = button("RouletteBack");
        object.SetActive(true);
        return made;
    }

    /// The fingers shown and the buttons that cannot be tapped.
    std::vector<std::string> Presented() const {
        // Names come out in the order of the two lists below, fingers before buttons, and not in
        // the order in which they changed. Expected lists must follow that order.
        std::vector<std::string> seen;
        for (const Ref<SceneObject>& finger :
             {tutorial.m_FingerToTutorial, tutorial.m_FingerToRestart, tutorial.m_FingerToBackInMenu,
              tutorial.m_FingerToBackInGame, tutorial.m_FingerToRoulette, tutorial.m_FingerToBackRoulette}) {
            if (finger->IsActiveSelf()) seen.push_back(finger->Name);
        }
        for (const Ref<Button>& button :
             {tutorial.m_EnterStartButton, tutorial.m_EnterBackButton, tutorial.m_EnterTutorialButton,
              tutorial.m_ResultBackButton, tutorial.m_ResultRestartButton, tutorial.m_RouletteBackButton}) {
            if (!button->Interactable) seen.push_back("no " + button->Object().Name);
        }
        return seen;
    }
};

TEST_F(ArenaTutorialTest, EachStepPointsTheWayAndSwitchesOffTheButtonsThatLeadAstray) {
    std::vector<State> heard;
    ArenaTutorial::OnChangeState->Subscribe([&](State state) { heard.push_back(state); });

    ArenaTutorial::State(State::ClickTutorial);
    // Setting the same state again is not announced: ClickTutorial is heard once in the list at
    // the end.
    ArenaTutorial::State(State::ClickTutorial);
    EXPECT_THAT(Presented(), ElementsAre("ToTutorial", "no Start", "no Back"));
    EXPECT_TRUE(tutorial.m_EnterTutorialButton->Object().IsActiveSelf());

    ArenaTutorial::State(State::WinArena);
    // This step adds to the one before it: the first finger stays shown, and Start and Back stay
    // switched off.
    EXPECT_THAT(Presented(), ElementsAre("ToTutorial", "ToRestart", "no Start", "no Back", "no ResultBack"));

    ArenaTutorial::State(State::RoulettleClick);
    // The roulette step clears the earlier fingers and frees Back and ResultBack, while Start
    // stays off and Training joins it.
    EXPECT_THAT(Presented(), ElementsAre("BackInMenu", "BackInGame", "ToRoulette", "no Start", "no Training",
                                         "no Again", "no RouletteBack"));

    // The wheel's back button does nothing before a spin, and ends the tutorial after one.
    tutorial.m_RouletteBackButton->Clicked();
    EXPECT_EQ(ArenaTutorial::State(), State::RoulettleClick);
    ArenaTutorial::SpinHandler();
    EXPECT_TRUE(tutorial.m_RouletteBackButton->Interactable);
    EXPECT_TRUE(tutorial.m_FingerToBackRoulette->IsActiveSelf());
    tutorial.m_RouletteBackButton->Clicked();
    EXPECT_EQ(ArenaTutorial::State(), State::None);
    EXPECT_TRUE(ArenaTutorial::IsCompleted());
    EXPECT_EQ(Settings::GetInt(ArenaTutorial::CompletedKey), 1);
    EXPECT_THAT(Presented(), ElementsAre());
    EXPECT_FALSE(tutorial.m_EnterTutorialButton->Object().IsActiveSelf());
    // End is announced on the way and None follows within the same click, so a listener hears both
    // although the state read afterwards is None.
    EXPECT_THAT(heard,
                ElementsAre(State::ClickTutorial, State::WinArena, State::RoulettleClick, State::End, State::None));
}

TEST_F(ArenaTutorialTest, OnlyOneTutorialLivesAndItsEndReturnsTheStateToNone) {
    ArenaTutorial::State(State::WinArena);
    // The second tutorial is activated inside Make while the first one lives, and comes back
    // already destroyed. The first stays the instance.
    ArenaTutorial& second = Make();
    EXPECT_TRUE(second.IsDestroyed());
    EXPECT_EQ(ArenaTutorial::Instance(), &tutorial);

    tutorial.Object().DestroyNow();
    // WinArena was still set when the tutorial was destroyed, so the reset comes from the
    // destruction and not from a completed run.
    EXPECT_EQ(ArenaTutorial::State(), State::None);
    EXPECT_FALSE(ArenaTutorial::Instance());
}

TEST_F(ArenaTutorialTest, TheRouletteStepGivesOneFreeSurvivalSpinAndTakesItBackOnlyWhileItIsUnspent) {
    SurvivalRouletteController& chips = SceneObject::Create("Chips").Add<SurvivalRouletteController>();
    RoulettePanel& roulette = SceneObject::Create("Roulette").Add<RoulettePanel>();
    // The panel is set after the tutorial has woken, but before the roulette step, which is when
    // its spins begin to matter.
    tutorial.roulettePanel = roulette;
    chips.Spins(2);

    // Left without a spin, by a reset of the state and by the tutorial's end.
    ArenaTutorial::State(State::RoulettleClick);
    // Entering the step lends one spin, 2 + 1 = 3, and leaving it unspent below brings back 2.
    EXPECT_EQ(chips.Spins(), 3);
    ArenaTutorial::State(State::None);
    EXPECT_EQ(chips.Spins(), 2);
    ArenaTutorial::State(State::RoulettleClick);
    // The count is emptied without a spin being reported, so the loan still counts as unspent and
    // taking it back has to stop at 0.
    chips.Spins(0);
    ArenaTutorial::State(State::None);
    EXPECT_EQ(chips.Spins(), 0) << "Never below nothing";

    chips.Spins(2);
    ArenaTutorial::State(State::RoulettleClick);
    EXPECT_FALSE(tutorial.m_RouletteBackButton->Interactable);
    // The spin event marks the free spin as spent; the count is lowered by hand on the next line,
    // from 3 to 2.
    roulette.OnSpin();
    chips.Spins(chips.Spins() - 1);
    EXPECT_TRUE(tutorial.m_RouletteBackButton->Interactable);
    tutorial.Object().DestroyNow();
    EXPECT_EQ(ArenaTutorial::State(), State::None);
    // Taking the loan back after the spin would leave 1.
    EXPECT_EQ(chips.Spins(), 2) << "The spent free spin takes none of the player's own";
}

}
}
