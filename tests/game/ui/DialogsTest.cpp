/*
 * Drives the yes-no dialog, the waiting panel, the rate prompt and a tooltip through their public
 * calls and simulated taps, then checks what is on screen. The fixture loads a scene with one
 * overlay canvas, and its destructor checks that no errors were logged. Pausing is shared state: a
 * dialog may pause the game, but it must leave alone a pause that was there before it.
 */
#include "content/screens/Panels.h"
#include "engine/platform/Device.h"
#include "game/core/GameplayUtils.h"
#include "game/core/quality/WaitingPanelController.h"
#include "game/ui/RateUsManager.h"
#include "game/ui/UIDescriptor.h"
#include "game/ui/UniversalYesNoPanel.h"
#include "support/Hands.h"
#include "support/WorldTest.h"

using namespace Content;
using GameplayUtils::OnPause;

namespace {

class Dialogs : public ::testing::Test, public Hands {
protected:
    Dialogs() {
        // The overlay is assigned while the scene is being built, so it can be used only after the
        // load and the frames that follow.
        Scenes::Define("Dialogs", [this](Scene& scene) {
            overlay = AddCanvas(scene.Add("UI"), "Overlay").Object();
            AddYesNoDialog(*overlay);
            AddWaitingPanel(*overlay);
        });
        Scenes::Load("Dialogs");
        RunFrames(2);
    }
    ~Dialogs() override { ExpectNoErrors(*this); }

    Ref<SceneObject> overlay;
};

TEST_F(Dialogs, AHeldBackOfferShowsLaterAsItsLatestVersionAndUndoesOnlyItsOwnPause) {
    UniversalYesNoPanel& dialog = *UniversalYesNoPanel::Instance();
    std::string answers;
    UniversalYesNoPanel::CanShow = false;
    dialog.DisplayOffer("First", [&] { answers += "first "; });
    // This offer takes the place of the one still held back, so the answer given with "First" is
    // not called later.
    dialog.DisplayOffer("Title", "Second", [&] { answers += "yes "; }, [&] { answers += "no "; }, true);
    Wait(1s);
    EXPECT_FALSE(IsShown("Dialog") || OnPause());

    // The flag is static and outlives this dialog, so it must be true again before the test ends.
    UniversalYesNoPanel::CanShow = true;
    RunFrames(2);
    EXPECT_TRUE(Shows("Title") && Shows("Second") && OnPause());
    EXPECT_FALSE(CanTap("Yes"));
    Tap("No");
    EXPECT_FALSE(OnPause());

    // The game is already paused when the third offer opens, so answering it must leave that pause
    // standing.
    GameplayUtils::PauseGame();
    dialog.DisplayOffer("Third", [&] { answers += "third"; });
    EXPECT_FALSE(IsShown("Header"));
    Tap("Yes");
    EXPECT_TRUE(OnPause());
    EXPECT_EQ(answers, "no third");
}

TEST_F(Dialogs, TheWaitingPanelStaysUntilTheLastWaitEnds) {
    bool loaded = false;
    int finished = 0;
    // This wait runs out within the ten frames below, while the next one lasts until its condition
    // turns true. The panel has to outlast both.
    WaitingPanelController::Instance()->StartWaiting([&] { ++finished; }, 5);
    WaitingPanelController::Instance()->StartWaiting([&] { ++finished; }, [&] { return loaded; });
    RunFrames(10);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(IsShown("Waiting"));

    loaded = true;
    RunFrames();
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(IsShown("Waiting"));
}

TEST_F(Dialogs, EachRefusalPutsTheRatePromptOffLongerAndAgreeingOpensTheStore) {
    SceneObject& owner = SceneObject::Create("RateUs");
    RateUsManager& rate = owner.Add<RateUsManager>();
    rate.StorePagePrefix = "https://store.example/";
    rate.rateDialog = owner.AddChild("Prompt");
    // The prompt starts hidden, since an active one would satisfy the first wait at once.
    rate.rateDialog->SetActive(false);
    owner.Add<TimerBehavior>().totalseconds = 3;
    Device::Current().AppIdentifier = "city";
    const auto prompted = [&] { return rate.rateDialog->IsActive(); };

    EXPECT_FALSE(RunUntil(prompted, 1.8s));
    EXPECT_TRUE(RunUntil(prompted, 0.5s));
    rate.NoBtn();
    // One refusal holds the prompt back for more than 121 seconds, and it returns within the next
    // two.
    EXPECT_FALSE(RunUntil(prompted, 121s));
    EXPECT_TRUE(RunUntil(prompted, 2s));

    rate.YesBtn();
    rate.CheckForRateUsDialog();
    EXPECT_FALSE(prompted());
    EXPECT_THAT(Device::Current().LinksToOpen, testing::ElementsAre("https://store.example/city"));
}

TEST_F(Dialogs, ATooltipOpensTowardTheMiddleAndClosesWhilePaused) {
    UIDescriptor& tooltip = Ui::Group(*overlay, "Tooltip", Ui::Centered({300, 150})).Add<UIDescriptor>();
    tooltip.DescriptionText = Ui::Text(tooltip.Object(), "Body", Ui::Fill(), "");
    tooltip.Container = tooltip.DescriptionText->Object();
    Widget& subject =
        *Ui::Group(*overlay, "Subject", Ui::Around(Anchor::BottomLeft, {150, 150}, {90, 90})).Get<Widget>();

    GameplayUtils::PauseGame();
    tooltip.ShowInfo(subject, "Twice the strength", 3);
    // The subject sits in the bottom left, so the body's lower left corner has to meet the
    // subject's upper right corner.
    EXPECT_THAT(Vec3(Find("Tooltip/Body")->ScreenRect().Min, 0), IsNear(Vec3(subject.ScreenRect().Max, 0), 0.01f));
    // The game is still paused here, so the three seconds of display must run on time that a pause
    // does not stop.
    Wait(3.1s);
    EXPECT_FALSE(Shows("Twice the strength"));
}

}
