#include "QuestPlay.h"
#include "support/RaceDriver.h"

#include "content/hero/Hero.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Button.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/characters/player/PlayerManager.h"
#include "game/missions/achievements/Achievement.h"
#include "game/missions/cutscenes/CutsceneManager.h"
#include "game/missions/races/QuestToRaceAdapter.h"
#include "game/missions/races/Race.h"
#include "game/missions/races/RaceManager.h"
#include "game/missions/races/Racer.h"
#include "game/missions/races/UiRaceManager.h"
#include "game/missions/search/SearchProcessing.h"
#include "game/ui/DangerIndicator.h"
#include "game/ui/UIGame.h"
#include "game/ui/marks/UIMarkManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleController.h"
#include "game/world/traffic/TrafficManager.h"

using namespace Game;

namespace {

constexpr int OldTownSprint = 0, DowntownLaps = 1, GrandTour = 2;

RaceManager& Races() {
    return *RaceManager::Instance();
}

PlayerInteractionsManager& Interactions() {
    return *PlayerInteractionsManager::Instance();
}

}

/// A race quest from its ring on the pavement, with the player's hands only.
class RacePlayQuests : public QuestPlay, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        QuestPlay::SetUp();
        game.FramesPerSecond = static_cast<float>(GetParam());
        AfterFinishing({"FirstSteps"});
    }

    /// Walks into the race's ring, reads the greeting and says yes.
    void Accept(int race) {
        const std::string name = Races().races[race]->Object().Name;
        Begin(name);
        ASSERT_EQ(TaskOf(name), "Win the race");
        ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("Yes"); }, 2s));
        game.Tap("Yes");
    }
    /// From the offer to the green light.
    void WaitForTheStart() {
        ASSERT_TRUE(game.RunUntil([] { return Races().GetState() == RaceState::Race; }, 30s));
    }
    std::vector<std::string> ResultLines() const {
        std::vector<std::string> lines;
        for (const auto& line : game.Find("RaceResults/Lines")->Object().GetAllInChildren<RaceItemView>())
            lines.push_back(line->position->Text + " " + line->racerName->Text);
        return lines;
    }
};

INSTANTIATE_TEST_SUITE_P(Rates, RacePlayQuests, testing::Values(30, 60));

TEST_P(RacePlayQuests, ARaceWonByTouchPaysItsPlaceThroughAPausedResultTable) {
    const int money = Counters::Money();
    Accept(OldTownSprint);
    const Ref<CutsceneManager> fade = Races().enterCutsceneManager;
    ASSERT_TRUE(game.RunUntil([&] { return fade->Inited(); }, 2s));
    // The traffic is gone: the opponents' cars are all that it counts.
    EXPECT_EQ(TrafficManager::Instance()->VehicleCount(), 3);

    // Seated on the grid and held there for 6 s, and through the countdown.
    ASSERT_TRUE(game.RunUntil([] { return Interactions().inVehicle && Races().GetPlayerVehicle(); }, 10s));
    const float seated = Time::Now();
    ASSERT_TRUE(game.RunUntil([] { return Races().GetState() == RaceState::Start; }, 10s));
    EXPECT_NEAR(Time::Now() - seated, 6, 2.1f);
    EXPECT_FALSE(Races().GetPlayerVehicle()->controller->IsInitialized);
    ASSERT_TRUE(game.RunUntil([&] { return game.TextOf("Countdown/Text") == "2"; }, 3s));
    EXPECT_FALSE(Races().GetPlayerVehicle()->controller->IsInitialized);
    WaitForTheStart();
    EXPECT_TRUE(Races().GetPlayerVehicle()->controller->IsInitialized);
    game.Wait(0.1s);
    EXPECT_EQ(game.TextOf("Race/Position"), "1/4");

    ASSERT_TRUE(RaceDriver(game, 100 / 3.6f).Drive(150));
    ASSERT_EQ(Races().GetState(), RaceState::Finish);
    EXPECT_EQ(Time::Scale(), 0);
    const std::vector<std::string> lines = ResultLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "1 Player");
    for (const Race::Opponent& rival : Races().GetCurrentRace()->racers)
        EXPECT_EQ(std::ranges::count_if(
                      lines, [&](const std::string& line) { return line.ends_with(" " + rival.driverName); }),
                  1);

    // The table first, then what the quest paid: the first place's prize, once.
    ReadDialogs();
    const int prize = Races().GetCurrentRace()->rewards[0].MoneyReward;
    EXPECT_EQ(Counters::Money(), money + prize);
    game.Tap("RaceResults/Close");
    EXPECT_EQ(Races().GetState(), RaceState::BeforeStart);
    EXPECT_FALSE(game.IsShown("RaceResults/Lines"));
    Collect();
    EXPECT_EQ(Time::Scale(), 1);
    game.Wait(1s);
    EXPECT_EQ(Counters::Money(), money + prize);
    EXPECT_FALSE(IsRunning("OldTownSprint"));
}

TEST_P(RacePlayQuests, ARaceLostByTouchFailsTheQuestAndPaysNothing) {
    const int money = Counters::Money();
    Accept(OldTownSprint);
    WaitForTheStart();
    // A timid driver, at a third of the pace.
    EXPECT_TRUE(RaceDriver(game, 35 / 3.6f).Drive(150));
    EXPECT_EQ(Races().GetState(), RaceState::BeforeStart);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(IsRunning("OldTownSprint"));
    EXPECT_TRUE(IsOffered("OldTownSprint"));
    EXPECT_EQ(Counters::Money(), money);
    EXPECT_EQ(Races().GetPlayerVehicle()->Object().Tag, "Untagged");
}

TEST_P(RacePlayQuests, DecliningTheOfferTakesTheRaceOffTheMapForTenSeconds) {
    const std::string name = Races().races[DowntownLaps]->Object().Name;
    Begin(name);
    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("No"); }, 2s));
    game.Tap("No");
    EXPECT_FALSE(IsRunning(name));
    EXPECT_TRUE(Logged("Street Race: Downtown Laps canceled"));
    game.Wait(9s);
    EXPECT_FALSE(IsOffered(name));
    EXPECT_TRUE(game.RunUntil([&] { return IsOffered(name); }, 2.5s));
    EXPECT_EQ(Races().GetState(), RaceState::BeforeStart);
}

// The robot gets into no vehicle but its own car form: the race is called off as if declined, where its start would
// wait for ever to seat the robot, with the city's traffic held off.
TEST_P(RacePlayQuests, TheRobotIsNotOfferedTheRaceWhichComesBackToTheMapLater) {
    PlayerManager::Instance()->SwitchPlayer(Content::RobotTemplate());
    game.Wait(1s);
    const std::string name = Races().races[OldTownSprint]->Object().Name;
    WalkInto(Quest(name).StartPosition);
    ReadDialogs();
    game.Wait(0.5s);
    EXPECT_FALSE(game.IsShown("Yes"));
    EXPECT_FALSE(IsRunning(name));
    EXPECT_TRUE(Logged(QuestToRaceAdapter::RobotRefused));
    game.Wait(3s);
    EXPECT_EQ(Races().GetState(), RaceState::BeforeStart);
    EXPECT_FALSE(Races().GetPlayerVehicle());
    EXPECT_TRUE(game.RunUntil([&] { return IsOffered(name); }, 10s));
}

// Out of the race car, 30 s to get back in, with the car marked meanwhile; the mark and the countdown go with the
// race, however it ends.
TEST_P(RacePlayQuests, OutOfTheRaceCarTheCountdownRunsTheCarIsMarkedAndBothEndWithTheRace) {
    Accept(DowntownLaps);
    WaitForTheStart();
    const auto search = [] { return Scenes::FindObject("SearchProcessing_RaceTask"); };
    game.Tap("GetOutButton");
    ASSERT_TRUE(game.RunUntil([] { return !Interactions().inVehicle; }, 5s));
    // Once the door has shut behind him.
    ASSERT_TRUE(game.RunUntil([] { return Timer().Counting(); }, 5s));
    EXPECT_NEAR(Timer().TimeLeft(), 30, 3);
    ASSERT_TRUE(search());
    game.Wait(0.5s);
    EXPECT_TRUE(game.IsShown("QuestTimer"));
    // The countdown is what tells him to get back in: it stands beside the position and the lap, not over them.
    const Rect timer = game.Find("QuestTimer")->ScreenRect();
    for (const char* readout : {"Race/Position", "Race/Lap"}) {
        ASSERT_TRUE(game.IsShown(readout)) << readout;
        EXPECT_FALSE(timer.Intersects(game.Find(readout)->ScreenRect())) << readout;
    }

    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("GetInButton"); }, 5s));
    game.Tap("GetInButton");
    ASSERT_TRUE(game.RunUntil([] { return Interactions().inVehicle; }, 12s));
    EXPECT_FALSE(Timer().Counting());
    EXPECT_FALSE(search());
    // Back in, the on-screen mark points the way again, at the checkpoint he was driving to.
    game.Wait(0.1s);
    UIMarkManager& marks = *UIMarkManager::Instance();
    EXPECT_TRUE(marks.m_StaticMark.mark->Object().IsActiveSelf());
    EXPECT_EQ(marks.TargetStaticMark(), Races().GetCurrentRace()->GetCheckPoints()[Races().GetCheckpointIndex()]);

    // Out again, and two opponents finish meanwhile: the second place is the last that wins, so the race is lost.
    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("GetOutButton") && Interactions().IsPossibleGetOut(); }, 9s));
    game.Tap("GetOutButton");
    ASSERT_TRUE(game.RunUntil([] { return Timer().Counting(); }, 8s));
    const std::vector<Ref<Racer>> table = RacePositionController::Instance()->GetRaceTable();
    UiRaceManager& hud = *UiRaceManager::Instance();
    for (const Ref<Racer>& racer : table) {
        if (racer != RacePositionController::Instance()->GetPlayerRacer() &&
            hud.resultTableInfoPanelView->GetItemPosition() < 2)
            hud.AddItemToResultTable(*racer, false);
    }
    EXPECT_FALSE(IsRunning("DowntownLaps"));
    EXPECT_EQ(Races().GetState(), RaceState::BeforeStart);
    EXPECT_FALSE(Timer().Counting());
    game.Wait(0.1s);
    EXPECT_FALSE(search());
    EXPECT_TRUE(Logged("'Street Race: Downtown Laps' failed!"));
    // Nothing is left to fail the quest again: the next attempt runs its race to the end.
    game.Wait(31s);
    Accept(DowntownLaps);
    WaitForTheStart();
    game.Wait(5s);
    EXPECT_TRUE(IsRunning("DowntownLaps"));
    EXPECT_EQ(Races().GetState(), RaceState::Race);
}

TEST_P(RacePlayQuests, ThirtySecondsOutOfTheRaceCarLoseTheRace) {
    Accept(DowntownLaps);
    WaitForTheStart();
    game.Tap("GetOutButton");
    ASSERT_TRUE(game.RunUntil([] { return Timer().Counting(); }, 8s));
    game.Wait(28s);
    EXPECT_TRUE(IsRunning("DowntownLaps"));
    game.Wait(3s);
    EXPECT_FALSE(IsRunning("DowntownLaps"));
    EXPECT_EQ(Races().GetState(), RaceState::BeforeStart);
}

// The line of a race given up in the pause menu goes at once, under the finger; the race ends once play resumes.
TEST_P(RacePlayQuests, ARaceGivenUpInThePauseListLeavesTheListAtOnceAndEndsOnResume) {
    Accept(OldTownSprint);
    WaitForTheStart();
    game.Tap("PauseButton");
    game.Tap("OpenQuests");
    EXPECT_TRUE(game.Shows("Street Race: Old Town Sprint: Win the race"));
    game.Tap("Quest0/GiveUp");
    EXPECT_FALSE(IsRunning("OldTownSprint"));
    EXPECT_TRUE(game.IsShown("NoQuest"));
    EXPECT_FALSE(game.IsShown("Quest0"));
    EXPECT_FALSE(game.Shows("Street Race: Old Town Sprint: Win the race"));

    game.Tap("Close");
    game.Tap("Resume");
    ASSERT_TRUE(game.RunUntil([] { return Races().GetState() == RaceState::BeforeStart; }, 5s));
    EXPECT_TRUE(IsOffered("OldTownSprint"));
}

// A race given up is offered again at once from the ring where it was found, not somewhere else and not after a wait,
// and walking into that ring runs it afresh.
TEST_P(RacePlayQuests, ARaceGivenUpIsOfferedAgainFromItsOwnRing) {
    const std::string name = Races().races[GrandTour]->Object().Name;
    const Vec3 ring = Quest(name).StartPosition;
    Accept(GrandTour);
    WaitForTheStart();
    game.Tap("PauseButton");
    game.Tap("OpenQuests");
    game.Tap("Quest0/GiveUp");
    game.Tap("Close");
    game.Tap("Resume");
    ASSERT_TRUE(game.RunUntil([] { return Races().GetState() == RaceState::BeforeStart; }, 5s));
    EXPECT_TRUE(IsOffered(name));
    EXPECT_EQ(Quest(name).StartPosition, ring);
    game.Tap("GetOutButton");
    ASSERT_TRUE(game.RunUntil([] { return !Interactions().inVehicle; }, 5s));
    game.Wait(2s);

    Accept(GrandTour);
    WaitForTheStart();
    EXPECT_EQ(Races().GetCurrentRace(), Races().races[GrandTour]);
}

// A quest run again begins afresh: a win remembered from the last run would keep a failure before the start from
// ending the race, which would then go on without its quest.
TEST_P(RacePlayQuests, ARaceWonOnceAndFailedBeforeTheStartTheNextTimeIsCalledOff) {
    Accept(OldTownSprint);
    WaitForTheStart();
    DrivableVehicle& car = *Races().GetPlayerVehicle();
    for (const Ref<SceneObject>& checkpoint : Races().GetCurrentRace()->GetCheckPoints()) {
        car.Object().SetPosition(checkpoint->Position() + Vec3{0, 0.5f, 0});
        car.MainRigidbody()->SetVelocity({});
        game.Wait(0.1s);
    }
    ASSERT_EQ(Races().GetState(), RaceState::Finish);
    ReadDialogs();
    game.Tap("RaceResults/Close");
    Collect();
    game.Tap("GetOutButton");
    game.Wait(3s);

    ASSERT_TRUE(game.RunUntil([] { return IsOffered("OldTownSprint"); }, 5s));
    Accept(OldTownSprint);
    ASSERT_TRUE(game.RunUntil([] { return Interactions().inVehicle && Races().GetPlayerVehicle(); }, 10s));
    Hero().OnHit(DamageType::Instant, {}, 1000, Feet(), Axis::Forward);
    // Quests hear of a death only once the hero stands again, some 12 s later at 30 frames a second.
    ASSERT_TRUE(game.RunUntil([] { return !IsRunning("OldTownSprint"); }, 20s));
    game.Wait(10s);
    EXPECT_EQ(Races().GetState(), RaceState::BeforeStart);
}

// Out of the race car in a race of laps, with a save that cannot be written and an achievement just unlocked,
// everything that the top of the screen can show at once has its own place there, on a wide screen, a phone and a
// tablet alike. A danger is told of only while it lasts (the hero's height or the water takes the banner down every
// frame otherwise), so its banner is taken where it would show. The achievement's pop-up outlasts the reward panel
// that opens with it: it clears that panel, the controls and the middle of the screen too.
TEST_P(RacePlayQuests, TheReadoutsAtTheTopOfTheScreenNeverCoverOneAnother) {
    Accept(DowntownLaps);
    WaitForTheStart();
    game.Tap("GetOutButton");
    ASSERT_TRUE(game.RunUntil([] { return Timer().Counting(); }, 10s));
    Settings::LimitFileSize(1);
    Settings::SetString("Ballast", std::string(256 * 1024, 'x'));
    Settings::Save();
    game.Wait(0.5s);
    const auto found = std::ranges::find(Hub().allAchievements, "Fare Dodger", &Achievement::achievementName);
    ASSERT_NE(found, Hub().allAchievements.end());
    (*found)->AchievComplite();

    const std::vector<std::string_view> readouts{"Police",     "Race/Position",      "Race/Lap",
                                                 "QuestTimer", "SaveFailure/Banner", "Achievement"};
    const Widget& danger = *DangerIndicator::Instance()->Panel->Get<Widget>();
    const auto rectOf = [&](std::string_view name) {
        const Ref<Widget> widget = game.Find(name);
        return widget ? std::optional(widget->ScreenRect()) : std::nullopt;
    };
    for (const bool collected : {false, true}) {
        if (collected) game.Tap("Collect");
        for (const auto& [width, height] : {std::pair{1280, 720}, {2340, 1080}, {1024, 768}}) {
            const std::string size = std::to_string(width) + "x" + std::to_string(height);
            SCOPED_TRACE(size + (collected ? ", collected" : ", reward shown"));
            game.Resize(width, height);
            const Rect screen{{0, 0}, {static_cast<float>(width), static_cast<float>(height)}};
            const std::optional<Rect> popUp = rectOf("Achievement");
            ASSERT_TRUE(popUp) << "the achievement is not shown";
            EXPECT_FALSE(popUp->Intersects(Rect::FromCenter(screen.Center(), screen.Size() * 0.4f)))
                << "the achievement covers the middle";
            if (!collected) {
                EXPECT_FALSE(popUp->Intersects(*rectOf("MissionComplete/Card"))) << "the achievement covers its reward";
                if (const char* folder = std::getenv("RACE_PICTURES"))
                    game.Screenshot(std::filesystem::path(folder) / ("race-reward-" + size + ".png"));
                continue;
            }
            std::vector<std::pair<std::string_view, Rect>> rects;
            for (const std::string_view name : readouts) {
                const std::optional<Rect> rect = rectOf(name);
                ASSERT_TRUE(rect) << name << " is not shown";
                rects.emplace_back(name, *rect);
            }
            rects.emplace_back("Danger/Banner", danger.ScreenRect());
            for (size_t a = 0; a < rects.size(); ++a) {
                const auto& [name, rect] = rects[a];
                EXPECT_TRUE(screen.Contains(rect.Min) && screen.Contains(rect.Max - Vec2{1, 1}))
                    << name << " is cut off";
                for (size_t b = a + 1; b < rects.size(); ++b)
                    EXPECT_FALSE(rect.Intersects(rects[b].second)) << name << " covers " << rects[b].first;
            }
            for (const Ref<Button>& control : UIGame::Instance()->Object().GetAllInChildren<Button>()) {
                if (!control->Object().IsActive() || !game.IsShown(control->Object().Name)) continue;
                EXPECT_FALSE(popUp->Intersects(control->Object().Get<Widget>()->ScreenRect()))
                    << "the achievement covers " << control->Object().Name;
            }
            if (const char* folder = std::getenv("RACE_PICTURES")) {
                DangerIndicator::Instance()->Activate("You are drowning.");
                game.Screenshot(std::filesystem::path(folder) / ("race-top-" + size + ".png"));
            }
        }
    }
    Settings::LimitFileSize(0);
}
