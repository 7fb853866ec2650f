/*
 * Drives the achievements by purchases and by raising game events, then checks the live counters,
 * the records stored in the profile and the lists on screen. Live state is read through Named,
 * saved state through Stored, and the visible line through LineOf. Several tests restart the world
 * or start a new game in between, to show that progress comes back from the profile. Achievements
 * are looked up again after each such reload, since the earlier references belong to the world
 * before it.
 */
#include "RacePlay.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Label.h"
#include "game/core/profile/BaseProfile.h"
#include "game/missions/achievements/AchievementPanelItem.h"
#include "game/missions/achievements/CarThiefAchievement.h"
#include "game/missions/achievements/SuicideAchievment.h"
#include "game/missions/achievements/TaxiDriverAchievement.h"
#include "game/ui/UIGame.h"
#include "game/ui/UniversalYesNoPanel.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleSpecific.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/world/traffic/TrafficManager.h"

using namespace Game;
namespace ItemId = Content::ItemId;

namespace {

using Record = Achievement::SaveLoadAchievmentStruct;

// Reads the saved record, not the live achiveParams, so it shows what a restart would find. The
// fields are the done flag, the counter and the target: {false, 9, 10} is nine of ten.
Record Stored(std::string_view name) {
    return BaseProfile::GetValue<Record>(name);
}

/// Stands for a car of that model for what the achievements read of it.
DrivableVehicle& Car(VehicleList model) {
    SceneObject& object = SceneObject::Create("Car");
    // Switched off before the vehicle is added, so the component never sits on an active object.
    object.SetActive(false);
    DrivableVehicle& car = object.Add<DrivableVehicle>();
    car.VehicleSpecificPrefab =
        TemplateOf<VehicleSpecific>("Model", [model](SceneObject& root) { root.Add<VehicleSpecific>().Name = model; });
    return car;
}

// A bare target for kill events, which also serves as a killer other than the hero.
HitEntity& Victim() {
    SceneObject& object = SceneObject::Create("Victim");
    object.SetActive(false);
    return object.Add<HitEntity>();
}

/// The line of that achievement in the list on screen.
std::string LineOf(const Hands& game, std::string_view name) {
    // The result joins the progress text and the state, as in "7 / 50, not done". A hidden bar
    // gives "no bar" whatever its text holds, and "unknown" means that neither state marker is
    // active.
    for (const auto& line : game.Find("Achievements/Content")->Object().GetAllInChildren<AchievementPanelItem>()) {
        if (line->AchievName->Text != name) continue;
        const bool done = line->DoneContrainer->IsActive();
        const bool notDone = line->NotDoneContainer->IsActive();
        const std::string count = line->StatusSlider->Object().IsActive() ? line->StatusText->Text : "no bar";
        return count + (done ? ", done" : notDone ? ", not done" : ", unknown");
    }
    return "missing";
}

}

TEST_F(RacePlay, TheTenthPurchaseIsAnnouncedPaidOnceAndKeptInBothListsAndAfterANewGame) {
    const Achievement& customer = Named("Regular Customer");
    // An achievement without progress already has a stored record, with its target filled in.
    EXPECT_EQ(Stored("Menace"), (Record{false, 0, 50}));
    Counters::SetMoney(100000);
    // Nine purchases stop one short of the target, so the next one must be what sets off the
    // announcement.
    for (int purchase = 1; purchase < 10; ++purchase) Buy(ItemId::HealthKit);
    EXPECT_EQ(customer.achiveParams, (Record{false, 9, 10}));
    EXPECT_FALSE(game.IsShown("AchevmentNameText"));

    const int gems = Counters::Gems();
    Buy(ItemId::HealthKit);
    EXPECT_EQ(game.TextOf("AchevmentNameText"), "Regular Customer");
    EXPECT_TRUE(Sounding(TypeOfSound::GetAchievment));
    EXPECT_TRUE(game.Shows("Achievment unlocked"));
    EXPECT_TRUE(game.Shows("+10 gems!"));
    EXPECT_EQ(Counters::Gems(), gems + 10);
    EXPECT_EQ(Stored("Regular Customer"), (Record{true, 10, 10}));
    game.Tap("Collect");
    game.Wait(0.1s);
    // The gems were credited at the purchase, before the tap, so collecting must not pay them a
    // second time.
    EXPECT_EQ(Counters::Gems(), gems + 10);
    // The shop's pause outlasts the announcement.
    EXPECT_EQ(Time::Scale(), 0);
    // An eleventh purchase goes past the target and must not pay again.
    Buy(ItemId::HealthKit);
    EXPECT_EQ(Counters::Gems(), gems + 10);
    LeaveShop();
    EXPECT_EQ(Time::Scale(), 1);
    game.Wait(4.5s);
    EXPECT_FALSE(game.IsShown("AchevmentNameText"));

    for (int kill = 0; kill < 7; ++kill) Hub().Event.NpcKilledEvent({}, Faction::Civilian, Victim(), Hero());
    game.Tap("PauseButton");
    game.Tap("OpenAchievements");
    EXPECT_EQ(LineOf(game, "Regular Customer"), "10 / 10, done");
    EXPECT_EQ(LineOf(game, "Menace"), "7 / 50, not done");
    EXPECT_EQ(LineOf(game, "Sunk Cost"), "no bar, not done");

    // Leaving for the menu saves them.
    game.Tap("Achievements/Close");
    game.Tap("Exit");
    UniversalYesNoPanel::Instance()->YesButton->Click();
    ASSERT_TRUE(game.WaitForScene("Menu"));
    game.Tap("OpenAchievements");
    EXPECT_EQ(LineOf(game, "Regular Customer"), "10 / 10, done");
    EXPECT_EQ(LineOf(game, "Menace"), "7 / 50, not done");

    game.Tap("Achievements/Close");
    game.Tap("NewGame");
    UniversalYesNoPanel::Instance()->YesButton->Click();
    ASSERT_TRUE(game.WaitForScene("Game"));
    // A new game keeps achievements: the finished one stays off the active list, and the
    // unfinished one keeps its 7 kills.
    EXPECT_FALSE(IsActive(Named("Regular Customer")));
    EXPECT_EQ(Named("Menace").achiveParams, (Record{false, 7, 50}));
}

TEST_F(RacePlay, AFreshProfileShowsOnlyNamesInTheMenu) {
    BaseProfile::ClearProfile();
    game.SkipFirstRun();
    Scenes::Load("Menu");
    ASSERT_TRUE(game.WaitForScene("Menu"));
    game.Tap("OpenAchievements");
    // With the profile cleared, the menu has no progress to show, so the line is neither done nor
    // not done.
    EXPECT_EQ(LineOf(game, "Menace"), "no bar, unknown");
}

TEST_F(RacePlay, CountedAchievementsCompleteOnTheEventThatReachesTheTarget) {
    struct Case {
        std::string_view name;
        std::function<void(int)> event;  ///< Given the event's number, from 1.
        int target;
    };
    // Only Veteran's event uses the number it is given, as the level reached; the other two count
    // calls.
    const Case cases[]{
        {"Frequent Patient", [](int) { Hub().Event.PlayerDeadEvent(DethType::Shooting); }, 20},
        {"Veteran", [](int level) { Hub().Event.GetLevelEvent(level); }, 20},
        {"Menace", [](int) { Hub().Event.NpcKilledEvent({}, Faction::Gang, Victim(), Hero()); }, 50},
    };
    for (const Case& c : cases) {
        const Achievement& achievement = Named(c.name);
        // Stops one event short, at 49 of 50 for Menace, so that completion can be pinned to the
        // very next event.
        for (int i = 1; i < c.target; ++i) c.event(i);
        EXPECT_EQ(achievement.achiveParams, (Record{false, c.target - 1, c.target})) << c.name;
        c.event(c.target);
        EXPECT_EQ(achievement.achiveParams, (Record{true, c.target, c.target})) << c.name;
        EXPECT_FALSE(IsActive(achievement)) << c.name;
    }
}

TEST_F(RacePlay, OnlyThePlayersKillsOfPeopleCount) {
    SceneObject& wreck = SceneObject::Create("Wreck");
    wreck.SetActive(false);
    // Three kills that must not count: a vehicle killed by the hero, a person killed by somebody
    // else, and a person with no killer at all.
    Hub().Event.NpcKilledEvent({}, Faction::Civilian, wreck.Add<VehicleStatus>(), Hero());
    Hub().Event.NpcKilledEvent({}, Faction::Civilian, Victim(), Victim());
    Hub().Event.NpcKilledEvent({}, Faction::Civilian, Victim(), nullptr);
    EXPECT_EQ(Named("Menace").achiveParams.achiveCounter, 0);
}

TEST_F(RacePlay, ListsOfModelsAndDeathsShrinkOnceEachAndAreKeptAcrossARestart) {
    // Only the first Pipit counts, giving 1 of 4: it leaves the wanted list, so the second finds
    // nothing to remove, and Police was never on that list.
    for (const VehicleList model : {VehicleList::Pipit, VehicleList::Pipit, VehicleList::Police}) {
        Hub().Event.GetIntoVehicleEvent(Car(model));
    }
    EXPECT_EQ(Named("Joyrider").achiveParams, (Record{false, 1, 4}));
    // The same kind of death twice also counts once, which leaves four of the five kinds.
    Hub().Event.PlayerDeadEvent(DethType::Falling);
    Hub().Event.PlayerDeadEvent(DethType::Falling);
    EXPECT_EQ(Named("Every Way Out").achiveParams, (Record{false, 1, 5}));
    // The police car was another achievement's last want.
    game.Tap("Collect");
    game.Tap("PauseButton");

    game.RestartInWorld();
    auto& thief = dynamic_cast<CarThiefAchievement&>(Named("Joyrider"));
    // The list itself must survive, not just the counter; otherwise a Pipit could count again
    // after the restart.
    EXPECT_THAT(thief.carsYouNeed,
                testing::ElementsAre(VehicleList::Burgess, VehicleList::Drayman, VehicleList::Falchion));
    for (const VehicleList model : {VehicleList::Burgess, VehicleList::Drayman, VehicleList::Falchion}) {
        Hub().Event.GetIntoVehicleEvent(Car(model));
    }
    EXPECT_EQ(Stored("Joyrider"), (Record{true, 4, 4}));
    // The remaining models are saved under a key of their own, and that list must run empty
    // together with the counter reaching 4.
    EXPECT_TRUE(BaseProfile::ResolveArray<VehicleList>("JoyriderCarsList").empty());

    auto& deaths = dynamic_cast<SuicideAchievment&>(Named("Every Way Out"));
    EXPECT_EQ(deaths.deathYouNeed.size(), 4u);
    // Loops over a copy, because each event removes its kind from deathYouNeed and would upset a
    // loop over the list itself.
    for (const DethType kind : std::vector(deaths.deathYouNeed)) Hub().Event.PlayerDeadEvent(kind);
    EXPECT_TRUE(Stored("Every Way Out").isDone);
}

TEST_F(RacePlay, TaxiTimeCountsOnlyInATaxiAndIsStoredInWholeSeconds) {
    // Robot cars would hunt down the hero, who stands in the street for ten minutes.
    const auto noRobots = [] { TrafficManager::Instance()->TransformerVehiclesPrefab.clear(); };
    noRobots();
    auto& taxi = dynamic_cast<TaxiDriverAchievement&>(Named("Night Shift"));
    Hub().Event.GetIntoVehicleEvent(Car(VehicleList::Pipit));
    game.Wait(2s);
    // Two seconds in another car leave the full 600 s to go.
    EXPECT_FLOAT_EQ(taxi.timeLeft, 600);
    Hub().Event.GetIntoVehicleEvent(Car(VehicleList::Taxi));
    // Taking a taxi is an achievement of its own, and its panel holds the game until it is collected.
    game.Tap("Collect");
    // The odd half second shows the rounding: about 299.5 s remain, yet the record holds 300 of
    // 600 and the restart resumes with exactly 300 s left.
    game.Wait(300.5s);
    Hub().Event.GetOutVehicleEvent(Car(VehicleList::Taxi));
    game.Tap("PauseButton");
    EXPECT_EQ(Stored("Night Shift"), (Record{false, 300, 600}));

    game.RestartInWorld();
    // The restart builds a new traffic manager state, so the robot cars have to be cleared again.
    noRobots();
    auto& again = dynamic_cast<TaxiDriverAchievement&>(Named("Night Shift"));
    EXPECT_FLOAT_EQ(again.timeLeft, 300);
    Hub().Event.GetIntoVehicleEvent(Car(VehicleList::Taxi));
    // One second more than the 300 left, so the time surely runs out.
    game.Wait(301s);
    EXPECT_TRUE(again.achiveParams.isDone);
}

TEST_F(RacePlay, AnAchievementWithoutAPictureHidesThePopUpsPicture) {
    Achievement& veteran = Named("Veteran");
    veteran.achievementPicture = nullptr;
    // Completes it directly, without the twenty level events; the picture has to be gone before
    // this call, which fills the pop-up.
    veteran.AchievComplite();
    EXPECT_TRUE(game.IsShown("AchevmentNameText"));
    EXPECT_FALSE(game.IsShown("Achievement/Picture"));
}

TEST_F(RacePlay, AnUnreadableRecordStartsAfresh) {
    // Puts a plain string where a record is expected; the restart makes the achievement read it.
    BaseProfile::StoreValue(std::string("garbled"), "Menace");
    game.RestartInWorld();
    EXPECT_EQ(Named("Menace").achiveParams, (Record{false, 0, 50}));
    // The fresh record also replaces the garbled one in the profile, so the next start reads a
    // valid record.
    EXPECT_EQ(Stored("Menace"), (Record{false, 0, 50}));
}
