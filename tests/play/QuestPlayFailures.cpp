/*
 * Covers the ways a quest can go wrong or be cut short: the clock running out, giving up from the
 * pause list, dying with collected items, and the offer of extra time. A quest that fails or is
 * given up leaves the active list and is offered again, while death only resets what was
 * collected. The timed cases move the clock with AddAdditionalTime instead of waiting for it.
 */
#include "QuestPlay.h"

#include "content/city/CityPlaces.h"
#include "content/people/People.h"
#include "engine/audio/AudioSource.h"
#include "game/characters/damage/EntityManager.h"
#include "game/core/music/BackgroundMusic.h"
#include "game/core/pool/PoolManager.h"
#include "game/missions/quests/tasks/QuestTasks.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/health/HumanoidStatusNPC.h"
#include "game/progression/pickups/PickUps.h"
#include "engine/ui/controls/Button.h"
#include "game/ui/UniversalYesNoPanel.h"
#include "game/ui/map/MarkForMiniMap.h"

using namespace Game;
using Content::Crowd;
using Content::Landmark;
namespace People = Content::People;

namespace {

/// The music player's source: the timed quest's clip loops on it.
AudioSource& Music() {
    return *BackgroundMusic::Instance()->Object().Get<AudioSource>();
}

}

TEST_F(QuestPlay, ATimedQuestSilencesTheOthersCountsDownAndFailsAtZero) {
    AfterFinishing({"FirstSteps", "TobinsCustomer"});
    // Walks in without Begin, which would read the dialog away before the stopped clock could be
    // checked. The quest gives 125 seconds, shown as 02:05.
    WalkInto(Quest("HarbourRush").StartPosition);
    // The dialog stops the clock, and hides the HUD meanwhile.
    EXPECT_EQ(Timer().TimerText->Text, "02:05");
    ReadDialogs();
    EXPECT_EQ(Hub().CurrentTimeQwest.Get(), &Quest("HarbourRush"));
    EXPECT_TRUE(Music().Loop && Music().IsPlaying());
    EXPECT_TRUE(game.IsShown("QuestTimer"));

    // Other rings do nothing meanwhile.
    WalkInto(Quest("LifeguardLaps").StartPosition);
    EXPECT_FALSE(IsRunning("LifeguardLaps"));
    EXPECT_TRUE(IsOffered("LifeguardLaps"));

    // The step that crosses zero still reads 00:00; the quest fails on the next.
    Timer().AddAdditionalTime(0.01f - Timer().TimeLeft());
    ASSERT_TRUE(game.RunUntil([] { return Timer().TimeLeft() <= 0; }, 1s));
    EXPECT_EQ(game.TextOf("QuestTimer"), "00:00");
    EXPECT_TRUE(IsRunning("HarbourRush"));
    game.Wait(0.5s);
    EXPECT_FALSE(IsRunning("HarbourRush"));
    EXPECT_TRUE(IsOffered("HarbourRush"));
    EXPECT_TRUE(Quest("HarbourRush").MarkForMiniMap->Object().IsActive());
    EXPECT_FALSE(game.IsShown("QuestTimer"));
    EXPECT_FALSE(Hub().TimeQwestActive());
    EXPECT_FALSE(Music().Loop);
    EXPECT_TRUE(Logged("'Harbour Rush' failed!"));
}

TEST_F(QuestPlay, GivingUpInThePauseListPutsTheQuestBackAndTheListMarksTheOneTheArrowFollows) {
    AfterFinishing({"FirstSteps"});
    Begin("LifeguardLaps");
    Begin("RoofShortcut");
    game.Tap("PauseButton");
    game.Tap("OpenQuests");
    EXPECT_FALSE(game.IsShown("NoQuest"));
    EXPECT_TRUE(game.Shows("Lifeguard Laps: Run down to the beach"));
    // The quest started last is the one marked at first.
    EXPECT_EQ(Hub().MarkedQwest.Get(), &Quest("RoofShortcut"));

    game.Tap("Quest0/Mark");
    EXPECT_EQ(Hub().MarkedQwest.Get(), &Quest("LifeguardLaps"));
    // Rows follow the order of starting, so Quest1 is the shortcut. Giving it up first leaves the
    // other quest in row 0 for the tap below.
    game.Tap("Quest1/GiveUp");
    EXPECT_FALSE(IsRunning("RoofShortcut"));
    EXPECT_TRUE(IsOffered("RoofShortcut"));
    EXPECT_TRUE(Logged("'Nico's Shortcut' failed!"));
    game.Tap("Quest0/GiveUp");
    EXPECT_EQ(Hub().MarkedQwest.Get(), nullptr);

    game.Tap("Close");
    // Opened afresh, the list has no running quest to show and puts up its notice instead.
    game.Tap("OpenQuests");
    EXPECT_TRUE(game.IsShown("NoQuest"));
}

TEST_F(QuestPlay, DeathLosesWhatWasCollectedButNotTheQuest) {
    AfterFinishing({"FirstSteps", "DoctorsKit"});
    Begin("RedLedger");
    const Vec3 lawn = Content::City::At(Landmark::Marina).Position;
    game.PlacePlayerAt(lawn, 0);
    game.Wait(2.5s);
    BaseNPC& member = PoolManager::Instance()->GetFromPool(People::All(Crowd::RedGang).front(), lawn + Vec3{0, 0, 6});
    member.ChangeController(BaseNPC::NPCControllerType::Simple);
    game.RunFrames(2);
    member.StatusNpc->OnHit(DamageType::Bullet, Hero(), 10000, member.Object().Position(), -member.Object().Forward());
    game.Wait(0.5s);
    const auto pages = Scenes::FindAll<QuestPickUp>();
    // One kill drops exactly one folder, and standing on it is enough to collect it, which the
    // status shows as 1/3.
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages.front()->type, QwestPickupType::DocumentsFolder);
    game.PlacePlayerAt(pages.front()->Object().Position(), 0);
    EXPECT_EQ(Quest("RedLedger").GetQwestStatus(),
              "The Red Ledger: Take the ledger pages from the red gang\nItem collected 1/3");

    Hero().OnHit(DamageType::Bullet, nullptr, 10000, Feet(), Axis::Forward);
    // Dying takes a while to play out, so this waits for the count to fall from 1/3 to 0/3. The
    // quest itself has to be running still.
    ASSERT_TRUE(game.RunUntil([] { return Quest("RedLedger").GetQwestStatus().ends_with("0/3"); }, 20s));
    EXPECT_TRUE(IsRunning("RedLedger"));
}

TEST_F(QuestPlay, UnderFiveSecondsTheTimeHelpOffersAQuarterOfTheTimeAgain) {
    AfterFinishing({"FirstSteps", "TobinsCustomer"});
    Begin("HarbourRush");
    // AfterFinishing sets this to infinity, which keeps the offer from coming up in the other
    // tests; zero lets it appear here.
    HelpfullAdsManager::Instance()->HelpTimerLength = 0;
    Timer().AddAdditionalTime(4.5f - Timer().TimeLeft());
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("Watch a short ad for more time?"); }, 1s));
    const float left = Timer().TimeLeft();
    game.Tap(UniversalYesNoPanel::Instance()->YesButton->Object().Name);
    game.Tap("CloseAd");
    game.RunFrames(3);
    // A quarter of 125 is 31.25, so about 4.5 seconds become about 35.75. The tolerance covers the
    // frames that run meanwhile, and the log shows whole seconds.
    EXPECT_NEAR(Timer().TimeLeft(), left + 125 * 0.25f, 0.5f);
    EXPECT_TRUE(Logged("+31 seconds"));
    EXPECT_TRUE(IsRunning("HarbourRush"));
}
