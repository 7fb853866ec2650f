/*
 * Writes down the city's quests as Story records and turns them into the quest list document. The
 * chapter functions fill one list and share one RingPlaces, so that no two start rings crowd each
 * other. LayOutQuests makes a tree of nodes from the list, with each quest under its parent and
 * its tasks under the quest. QuestListDocument builds that tree in a hidden, temporary hub, lets
 * QwestMaker gather it, and returns the written text. The order of the records matters: a parent
 * has to come before its children, and earlier quests get first choice of ring places.
 */
#include "content/quests/Quests.h"

#include "content/catalogue/Catalogue.h"
#include "content/city/CityPlaces.h"
#include "content/quests/Races.h"
#include "game/core/codec/ObjectGraph.h"
#include "game/core/codec/OrvanSerializier.h"
#include "game/missions/dialogs/Dialog.h"
#include "game/missions/events/GameEventManager.h"
#include "game/missions/quests/QuestList.h"
#include "game/missions/quests/authoring/QwestMaker.h"
#include "game/missions/quests/authoring/TaskNodes.h"
#include "game/ui/map/MarkForMiniMap.h"

// The city's story: who asks what of the hero, where, and what it pays.
namespace Content {

namespace {

using enum Landmark;
namespace Id = ItemId;
using Lines = std::initializer_list<std::pair<const char*, const char*>>;

/// How far behind a race's start line its quest ring is looked for, in metres along the road.
constexpr float RaceRingBehind = 40;

// The people of the story.
constexpr const char* Mara = "Mara";          // Runs the cafe on the market square.
constexpr const char* Renner = "Dr Renner";   // Night shift at the hospital.
constexpr const char* Brandt = "Sgt Brandt";  // The police station's last honest desk.
constexpr const char* Tobin = "Tobin";        // The garage.
constexpr const char* Quill = "Harbourmaster Quill";
constexpr const char* Nico = "Nico";  // A courier who knows every roof in the Gardens.
constexpr const char* Ludo = "Ludo";  // Runs the fights at the arena.

// Dialogs are kept as JSON text from here on, in the stories as well as in the tasks. The lines
// only live as long as the call, which is enough because their words are copied into the dialog
// first.
std::string DialogText(std::string name, Lines lines) {
    Dialog dialog{.DialogName = std::move(name)};
    for (const auto& [actor, line] : lines) dialog.Replics.push_back({actor, line});
    return OrvanSerializier::JSONSerialize(dialog);
}

/// Places the task nodes of one quest under its node, in the order they are added.
class Tasks {
public:
    // Keeps a reference to the quest's node, so it mustn't outlive it. LayOutQuests makes a new
    // one for each quest, and the numbering starts again with it.
    explicit Tasks(SceneObject& quest) : quest(quest) {}

    template <class Node>
    Node& Add(std::string text, Vec3 at = {}) {
        // The count goes up first, so the first task is Task1.
        SceneObject& object = quest.AddChild(fmt::format("Task{}", ++count));
        object.SetPosition(at);
        Node& node = object.Add<Node>();
        node.TaskText = std::move(text);
        // Returned by its concrete type, so that the caller can set the fields of that kind of
        // task.
        return node;
    }

    /// Each task leads to the next.
    static void Chain(std::initializer_list<TaskNode*> nodes) {
        // Sets the forward links only and leaves the last task's NextTask alone. The list needs at
        // least one entry, because the test looks one past the first: {&buy, &back} sets buy's
        // NextTask to back and stops, and a single task sets nothing.
        for (auto node = nodes.begin(); node + 1 != nodes.end(); ++node) (*node)->NextTask = *(node + 1);
    }

private:
    SceneObject& quest;
    int count = 0;
};

// One quest as it is written down. Making a Story creates no scene objects, so the stories can
// also be built just to be counted.
struct Story {
    std::string Name;    ///< The key of the finished set: never to change.
    // The Name of a quest that stands earlier in the list; LayOutQuests looks it up among those
    // already placed.
    std::string Parent;  ///< Empty for a quest that is offered from the start.
    std::string Title;
    Vec3 Start;
    UniversalReward Reward;
    // Called by LayOutQuests once the quest's node exists. By then the chapter function has
    // returned, so it mustn't hold references to that function's locals.
    std::function<void(Tasks&)> Lay;
    // Both dialogs are JSON from DialogText. A quest without one leaves the string empty, as
    // StreetRhythm does with its EndDialog.
    std::string StartDialog;
    std::string EndDialog;
    // Zero for a quest without a time limit.
    float Timer = 0;
    bool Repeatable = false;
};

// Looks the landmark up on each call, so rings and task points follow when a landmark is moved in
// the city.
Vec3 Near(Landmark landmark, Vec3 offset = {}) {
    return City::At(landmark).Offset(offset);
}

/// Hands out the start rings: each on a sidewalk near the wanted place, clear of the others and of the landmarks,
/// where people gather to climb, fight or drive and a ring would start a quest by accident.
class RingPlaces {
public:
    Vec3 Beside(Landmark landmark, Vec3 offset) { return Beside(Near(landmark, offset)); }
    // Takes the first sidewalk spot that passes both tests and remembers it for later calls. Which
    // ring ends up where thus depends on the order of the calls: a quest put in early can push the
    // rings of later ones to other spots.
    Vec3 Beside(Vec3 wanted) {
        constexpr float FromLandmarks = 15;
        // A quest's mark is some 48 m across on the full map at its closest, so that two marks never cover each
        // other there; finding that much room takes a longer walk along the sidewalks.
        constexpr float FromRings = 48;
        // Raising this lets a crowded place find room, at the price of rings farther from where
        // they were wanted.
        constexpr int SpotsTried = 60;
        for (const Spot& spot : City::Nearest(SpotKind::Sidewalk, wanted, SpotsTried)) {
            const auto near = [&](Vec3 other, float distance) { return Distance(spot.Position, other) < distance; };
            // Checks all landmarks, not just the one the ring was asked for, since a spot beside
            // one may lie at the foot of another.
            if (std::ranges::any_of(EnumValues<Landmark>(),
                                    [&](Landmark l) { return near(City::At(l).Position, FromLandmarks); }))
                continue;
            // The first two places wanted around StartSquare, {18, 0, 20} and {-22, 0, 18}, are
            // only some 40 m apart, so the two rings can't both stand exactly where they are
            // wanted. A ring at just 48 m is let through.
            if (std::ranges::any_of(used, [&](Vec3 ring) { return near(ring, FromRings); })) continue;
            used.push_back(spot.Position);
            return spot.Position;
        }
        // Reached when none of the spots passed. Nothing is returned after it, so Fail must not
        // come back.
        Fail(fmt::format("No room for a quest ring near ({:.0f}, {:.0f})", wanted.x, wanted.z));
    }

private:
    std::vector<Vec3> used;
};

/// Old Town: the first friend, the first errand, and a ledger that the red gang wants back.
void OldTownChapters(std::vector<Story>& story, RingPlaces& rings) {
    // The root of the story: the only record without a Parent, so all other quests hang below it,
    // directly or through others. It has to stay first in the list.
    story.push_back({
        .Name = "FirstSteps",
        .Title = "A Hand for the Hospital",
        .Start = rings.Beside(StartSquare, {18, 0, 20}),
        .Reward = {.ExperienceReward = 150, .MoneyReward = 300},
        .Lay = [](Tasks& tasks) { tasks.Add<ReachPointTaskNode>("Run to the hospital", Near(Hospital)); },
        .StartDialog = DialogText("FirstStepsStart", {{Mara, "You're the one who jumps off roofs? Good."},
                                                      {Mara, "Dr Renner at the hospital is short of hands tonight."},
                                                      {Mara, "Go. Run. I'll keep your coffee warm."}}),
        .EndDialog = DialogText("FirstStepsEnd", {{Renner, "Mara sent you? Then you'll do."},
                                                  {Renner, "Come back when you can. There's always more."}}),
    });
    story.push_back({
        .Name = "DoctorsKit",
        .Parent = "FirstSteps",
        .Title = "The Doctor's Kit",
        .Start = rings.Beside(Hospital, {-20, 0, 8}),
        .Reward = {.ExperienceReward = 200, .RelationRewards = {{Faction::Civilian, 5}}},
        .Lay =
            [](Tasks& tasks) {
                auto& buy = tasks.Add<BuyGameItemTaskNode>("Buy a health kit in the shop");
                buy.ItemID = ItemId::HealthKit;
                // This is the money Renner speaks of in the opening dialog.
                buy.AddMoneyBeforeStartTask = 250;
                auto& back = tasks.Add<ReachPointTaskNode>("Bring it to Dr Renner", Near(Hospital));
                Tasks::Chain({&buy, &back});
            },
        .StartDialog = DialogText("DoctorsKitStart", {{Renner, "Our cupboard is bare. Here's money for a kit."},
                                                      {Renner, "The shop has them. Don't spend it on hats."}}),
        .EndDialog = DialogText("DoctorsKitEnd", {{Renner, "That will patch up half the old town."}}),
    });
    story.push_back({
        .Name = "RedLedger",
        .Parent = "DoctorsKit",
        .Title = "The Red Ledger",
        .Start = rings.Beside(Alley, {0, 0, 25}),
        .Reward = {.ExperienceReward = 400,
                   .MoneyReward = 800,
                   .RelationRewards = {{Faction::Police, 4}, {Faction::Mafia, -8}}},
        .Lay =
            [](Tasks& tasks) {
                auto& ledger = tasks.Add<CollectItemTaskNode>("Take the ledger pages from the red gang");
                // The dialog says "Three folders", so the number and the words have to change
                // together.
                ledger.ItemCount = 3;
                ledger.QwestPickupType = QwestPickupType::DocumentsFolder;
                ledger.TagetFaction = Faction::Mafia;
                ledger.MarksCount = 3;
            },
        .StartDialog = DialogText("RedLedgerStart", {{Renner, "The men in red collect from every shop here."},
                                                     {Renner, "They keep it all written down. Three folders."},
                                                     {Renner, "Take them, and Brandt can finally act."}}),
        .EndDialog = DialogText("RedLedgerEnd", {{Mara, "Every name on our street is in there. Mine too."}}),
    });
    // The Cap is what Brandt hands over in the closing dialog with "Here, wear this".
    story.push_back({
        .Name = "EvidenceRun",
        .Parent = "RedLedger",
        .Title = "Evidence Run",
        .Start = rings.Beside(StartSquare, {-22, 0, 18}),
        .Reward = {.ExperienceReward = 300, .ItemRewardID = Id::Cap, .RelationRewards = {{Faction::Police, 6}}},
        .Lay =
            [](Tasks& tasks) { tasks.Add<ReachPointTaskNode>("Hand the ledger to Sgt Brandt", Near(PoliceStation)); },
        .StartDialog = DialogText("EvidenceRunStart", {{Mara, "Don't stop for anyone in red."},
                                                       {Mara, "Brandt is at the station. Only Brandt."}}),
        .EndDialog = DialogText("EvidenceRunEnd", {{Brandt, "This is enough for twenty warrants."},
                                                   {Brandt, "Here, wear this. Our lads will know you."}}),
    });
}

/// The garage and the docks: a car for Tobin, a race to the port, and a yard that needs clearing.
void GarageAndDocksChapters(std::vector<Story>& story, RingPlaces& rings) {
    story.push_back({
        .Name = "TobinsCustomer",
        .Parent = "FirstSteps",
        .Title = "Tobin's Customer",
        .Start = rings.Beside(Garage, {20, 0, 20}),
        .Reward = {.ExperienceReward = 250, .MoneyReward = 600},
        .Lay =
            [](Tasks& tasks) {
                auto& steal = tasks.Add<StealAVehicleTaskNode>("Find a Falchion and get in");
                // Named again in the parking task, so that both ask for the same model.
                steal.VehicleName = VehicleList::Falchion;
                steal.MarksCount = 3;
                steal.MarksType = "Enter";
                auto& park = tasks.Add<LeaveACarAtPointTaskNode>("Park it in Tobin's garage", Near(Garage));
                park.VehicleName = VehicleList::Falchion;
                park.PointRadius = 4;
                // Spoken in the middle of the quest, at the parking point, apart from the
                // EndDialog below.
                park.AtPointDialog = DialogText("TobinsCustomerAtPoint", {{Tobin, "That's the one. Hop out."}});
                // Chain links forward only, so the link back to the stealing task is set by hand.
                park.PrevTask = &steal;
                Tasks::Chain({&steal, &park});
            },
        .StartDialog =
            DialogText("TobinsCustomerStart", {{Tobin, "A customer wants a Falchion. Red, blue, I don't care."},
                                               {Tobin, "Bring one in and leave it in the bay."}}),
        .EndDialog = DialogText("TobinsCustomerEnd", {{Tobin, "Lovely. I never saw you."}}),
    });
    // Pays in gems: with RewardInGems set, the MoneyReward of 10 is ten gems and not ten in cash.
    story.push_back({
        .Name = "HarbourRush",
        .Parent = "TobinsCustomer",
        .Title = "Harbour Rush",
        .Start = rings.Beside(Garage, {-24, 0, 22}),
        .Reward = {.ExperienceReward = 350, .MoneyReward = 10, .RewardInGems = true},
        .Lay =
            [](Tasks& tasks) {
                // No VehicleName is set here or on the drive, as any car will do.
                auto& steal = tasks.Add<StealAVehicleTaskNode>("Grab any car");
                steal.MarksCount = 2;
                steal.MarksType = "Enter";
                auto& drive = tasks.Add<DriveToPointTaskNode>("Race to the cargo port", Near(CargoPort));
                drive.PointRadius = 6;
                // Belongs to this one task and is separate from the quest's own Timer of 125,
                // which goes with the two minutes Quill gives in the dialog.
                drive.AdditionalTimer = 30;
                drive.PrevTask = &steal;
                // The last stretch is on foot, so this task has no PrevTask leading back to the
                // car.
                auto& quay = tasks.Add<ReachPointTaskNode>("Run down to the quay", Near(Quay));
                Tasks::Chain({&steal, &drive, &quay});
            },
        .StartDialog = DialogText("HarbourRushStart", {{Quill, "A ship sails at the turn of the tide."},
                                                       {Quill, "Two minutes. Get to my quay before it does."}}),
        .EndDialog = DialogText("HarbourRushEnd", {{Quill, "Just in time. The captain owes you one."}}),
        .Timer = 125,
    });
    // AddBoss in QuestScene.cpp gives the boss's respawner this name as its QuestName, so the two
    // have to stay the same.
    story.push_back({
        .Name = "CraneYard",
        .Parent = "HarbourRush",
        .Title = "The Crane Yard",
        .Start = rings.Beside(CargoPort, {25, 0, 15}),
        .Reward = {.ExperienceReward = 600,
                   .MoneyReward = 1200,
                   .ItemRewardID = Id::Of(WeaponNameList::Shotgun),
                   .RelationRewards = {{Faction::Yakuza, -10}}},
        .Lay =
            [](Tasks& tasks) {
                // The same text stands in AddBoss as the respawner's TaskName. Rewording it here
                // alone would leave the two different.
                auto& fight = tasks.Add<MassacreTaskNode>("Take down eight in the crane yard");
                // The Uzi is for the fight, while the Shotgun in the reward is what the hero is
                // told to keep.
                fight.WeaponItemID = Id::Of(WeaponNameList::Uzi);
                fight.RequiredVictimsCount = 8;
                fight.MarksCount = 5;
            },
        .StartDialog = DialogText("CraneYardStart", {{Quill, "The purple lot have moved into my crane yard."},
                                                     {Quill, "Take this. Bring it back empty."}}),
        .EndDialog = DialogText("CraneYardEnd", {{Quill, "The yard is ours again. Keep the shotgun."}}),
    });
}

/// The park and the beach: practice, laps and a lifeguard's thanks.
void ParkAndBeachChapters(std::vector<Story>& story, RingPlaces& rings) {
    story.push_back({
        .Name = "StreetRhythm",
        .Parent = "FirstSteps",
        .Title = "Street Rhythm",
        .Start = rings.Beside(Lawn, {0, 0, 45}),
        .Reward = {.ExperienceReward = 300, .MoneyReward = 400},
        .Lay =
            [](Tasks& tasks) {
                auto& combo = tasks.Add<ComboTaskNode>("Take down three thugs in a row");
                // Any way of fighting counts here. BatterUp, the next quest, leaves this field
                // alone and names a weapon instead.
                combo.WeaponDependent = false;
                combo.RequiredComboCount = 3;
            },
        .StartDialog = DialogText("StreetRhythmStart", {{Mara, "Fighting is a rhythm. One, two, three."},
                                                        {Mara, "Don't let them catch their breath."}}),
    });
    story.push_back({
        .Name = "BatterUp",
        .Parent = "StreetRhythm",
        .Title = "Batter Up",
        .Start = rings.Beside(Lawn, {-45, 0, 0}),
        .Reward = {.ExperienceReward = 400, .MoneyReward = 500},
        .Lay =
            [](Tasks& tasks) {
                auto& combo = tasks.Add<ComboTaskNode>("A combo of four with the bat");
                // The bat has to be found first, as the dialog says; this quest doesn't hand one
                // out.
                combo.RequiredWeapon = WeaponNameList::Bat;
                combo.RequiredComboCount = 4;
            },
        .StartDialog = DialogText("BatterUpStart", {{Mara, "Someone lost a bat in the park."},
                                                    {Mara, "Find it. Then show me four in a row."}}),
    });
    story.push_back({
        .Name = "LifeguardLaps",
        .Parent = "FirstSteps",
        .Title = "Lifeguard Laps",
        .Start = rings.Beside(Lawn, {45, 0, 0}),
        .Reward = {.ExperienceReward = 120, .MoneyReward = 200},
        .Lay =
            [](Tasks& tasks) {
                auto& sand = tasks.Add<ReachPointTaskNode>("Run down to the beach", Near(Beach, {0, 0, -4}));
                auto& grass = tasks.Add<ReachPointTaskNode>("Run back up to the lawn", Near(Lawn, {0, 0, -8}));
                // The counter has two ways out: ReturnTask goes back to the beach for another lap,
                // and NextTask, set by Chain, goes on to the cool-down.
                auto& laps = tasks.Add<CounterTaskNode>("Three laps");
                laps.Counts = 3;
                laps.ReturnTask = &sand;
                laps.DialogData = DialogText("LifeguardLapsAgain", {{"Lifeguard", "Again! You call that running?"}});
                // Stands some 10 m from the lap's own beach point, so the end of the run isn't the
                // place where each lap begins.
                auto& home = tasks.Add<ReachPointTaskNode>("Cool down by the beach", Near(Beach, {10, 0, -6}));
                Tasks::Chain({&sand, &grass, &laps, &home});
            },
        .Repeatable = true,
    });
}

/// The arena: a promoter who has heard about the hero from the market.
void ArenaChapters(std::vector<Story>& story, RingPlaces& rings) {
    story.push_back({
        .Name = "ArenaInvite",
        .Parent = "FirstSteps",
        .Title = "An Invitation to the Arena",
        .Start = rings.Beside(StartSquare, {-20, 0, -22}),
        .Reward = {.ExperienceReward = 200, .MoneyReward = 300},
        .Lay =
            [](Tasks& tasks) {
                auto& enter = tasks.Add<EnterArenaTaskNode>("Walk in through the arena's gate", Near(Arena));
                enter.AdditionalPointRadius = 0.5f;
                using State = ArenaTutorial::TutorialState;
                // Adds one waiting step and returns it as the base class, so that its address fits
                // into the list for Chain. It holds tasks by reference, which is fine because it
                // is used only within this call.
                const auto wait = [&tasks](std::string text, State state) -> TaskNode& {
                    auto& node = tasks.Add<ArenaTutorialTaskNode>(std::move(text));
                    // The state that ends the step, and so one ahead of the text: "Choose the
                    // training" lasts until the tutorial gets to WinArena.
                    node.ResultState = state;
                    return node;
                };
                // The entries of a braced list are evaluated from left to right, so the three
                // waiting steps become Task2, Task3 and Task4 in the order written. As arguments
                // of an ordinary call they could be added in any order.
                Tasks::Chain({&enter, &wait("Choose the training", State::WinArena),
                              &wait("Beat the training's zombies", State::RoulettleClick),
                              &wait("Spin Ludo's prize roulette", State::End)});
            },
        .StartDialog = DialogText("ArenaInviteStart", {{Mara, "A man called Ludo was asking after you."},
                                                       {Mara, "He runs the fights at the arena. Pays in prizes."},
                                                       {Mara, "Go and see him. Come back in one piece."}}),
        .EndDialog = DialogText("ArenaInviteEnd", {{Ludo, "So you're the roof jumper. Not bad for a first night."},
                                                   {Ludo, "Every round you last earns chips for my roulette."},
                                                   {Ludo, "Come back when you want more."}}),
    });
}

/// The Gardens and the towers: a courier's shortcut over the roofs.
void GardensChapters(std::vector<Story>& story, RingPlaces& rings) {
    story.push_back({
        .Name = "RoofShortcut",
        .Parent = "FirstSteps",
        .Title = "Nico's Shortcut",
        .Start = rings.Beside(MetroGardens, {20, 0, 15}),
        .Reward = {.ExperienceReward = 250, .MoneyReward = 300},
        .Lay =
            [](Tasks& tasks) {
                auto& lift = tasks.Add<TeleportPlayerToPositionTaskNode>("Ride with Nico");
                // The destination has a field of its own; the task itself is given no position and
                // keeps the default one.
                lift.m_TargetPositon = Near(Helipad, {0, 0, -4});
                lift.m_TargetRotation = City::At(Helipad).Rotation();
                auto& run =
                    tasks.Add<ReachPointTaskNode>("Deliver the parcel downtown", Near(MetroDowntown, {0, 0, 3}));
                Tasks::Chain({&lift, &run});
            },
        .StartDialog = DialogText("RoofShortcutStart",
                                  {{Nico, "Parcel for the towers. I'm late."}, {Nico, "Hold on, I know a shortcut."}}),
        .EndDialog = DialogText("RoofShortcutEnd", {{Nico, "Told you. Faster than the metro."}}),
    });
    story.push_back({
        .Name = "DepotJob",
        .Parent = "RoofShortcut",
        .Title = "The Depot Job",
        .Start = rings.Beside(MetroDowntown, {-20, 0, 15}),
        .Reward = {.ExperienceReward = 450, .MoneyReward = 900, .RelationRewards = {{Faction::Gang, -6}}},
        .Lay =
            [](Tasks& tasks) {
                auto& steal = tasks.Add<StealAVehicleTaskNode>("Take a Drayman van");
                steal.VehicleName = VehicleList::Drayman;
                steal.MarksCount = 2;
                steal.MarksType = "Enter";
                auto& drive = tasks.Add<DriveToPointTaskNode>("Drive it to the depot", Near(Depot));
                // All three tasks name the Drayman, so that another car can't stand in for the van
                // halfway.
                drive.VehicleName = VehicleList::Drayman;
                // Wider than the parking spot's radius of 4. The spot's centre is 6 m from the
                // depot's, so the drive can end with the van already close to it.
                drive.PointRadius = 8;
                drive.PrevTask = &steal;
                auto& park = tasks.Add<LeaveACarAtPointTaskNode>("Leave it by the gate", Near(Depot, {0, 0, 6}));
                park.VehicleName = VehicleList::Drayman;
                park.PointRadius = 4;
                // Leads back to the stealing and not to the drive, just as the drive's own
                // PrevTask does.
                park.PrevTask = &steal;
                Tasks::Chain({&steal, &drive, &park});
            },
        .StartDialog = DialogText("DepotJobStart", {{Nico, "The green thugs took my uncle's van."},
                                                    {Nico, "Any Drayman will do. Nobody checks plates at the depot."}}),
        .EndDialog = DialogText("DepotJobEnd", {{Nico, "My uncle says you can have free parcels for life."}}),
    });
}

/// Tobin's street races, one quest for each circuit, to be run again and again. The ring stands on the pavement
/// behind the grid; the race task comes first, so that the offer follows the greeting at once.
void RaceChapters(std::vector<Story>& story, RingPlaces& rings) {
    const std::vector<RaceOffer> races = RaceOffers();
    const char* const greetings[] = {"Once round the old town. Mind the market.",
                                     "Twice round the towers. The hospital is used to us.",
                                     "The grand tour: twice round the island's heart."};
    for (int number = 0; number < static_cast<int>(races.size()); ++number) {
        // The index is handed on as raceNumber, so a quest is tied to its circuit by the place in
        // RaceOffers and not by name.
        const RaceOffer& race = races[number];
        // Races beyond the third reuse the last greeting: number 3 is cut down to 2. The explicit
        // size_t is needed because the index is an int and std::size isn't.
        const char* greeting = greetings[std::min<size_t>(number, std::size(greetings) - 1)];
        // The wanted place is RaceRingBehind back from the start line, against the direction of
        // the race, and Beside then moves it onto a sidewalk. Winning pays the first prize and a
        // quarter of it in experience, so a prize of 1000 gives 250. Lay takes the number by
        // value, as the loop is long over when it runs.
        story.push_back({
            .Name = race.Name,
            .Parent = "FirstSteps",
            .Title = "Street Race: " + race.Title,
            .Start = rings.Beside(race.Start - race.Ahead * RaceRingBehind),
            .Reward = {.ExperienceReward = race.FirstPrize / 4, .MoneyReward = race.FirstPrize},
            .Lay = [number](Tasks& tasks) { tasks.Add<RaceTaskNode>("Win the race").raceNumber = number; },
            .StartDialog = DialogText(
                race.Name + "Start", {{Tobin, "Fancy a race? Bring nothing, I'll lend you a car."}, {Tobin, greeting}}),
            .EndDialog = DialogText(race.Name + "End", {{Tobin, "Not bad. Not bad at all."}}),
            .Repeatable = true,
        });
    }
}

// Builds the whole list anew on each call. OldTownChapters has to come first, since the other
// chapters start from its FirstSteps; beyond that, moving a chapter changes which rings get their
// spots first.
std::vector<Story> Chapters() {
    std::vector<Story> story;
    // New for each call, so a second call hands out places from a clean start instead of steering
    // clear of the rings of the first.
    RingPlaces rings;
    OldTownChapters(story, rings);
    GarageAndDocksChapters(story, rings);
    ParkAndBeachChapters(story, rings);
    ArenaChapters(story, rings);
    GardensChapters(story, rings);
    RaceChapters(story, rings);
    return story;
}

}

// Counts the thirteen quests written out above and one more for each race. The scene makes as many
// start marks, and the quest list as many records, so both grow with the story by themselves.
int StoryLength() {
    return static_cast<int>(Chapters().size());
}

void LayOutQuests(SceneObject& container, SceneObject& marks) {
    // Finds a quest's node by its name, for the children that come later in the list.
    std::map<std::string, Ref<SceneObject>, std::less<>> placed;
    for (const Story& chapter : Chapters()) {
        // The lookup throws if the parent's name is misspelt or stands further down the list, so a
        // wrong order shows at once instead of yielding a quest that hangs nowhere.
        SceneObject& parent = chapter.Parent.empty() ? container : *placed.at(chapter.Parent);
        SceneObject& node = parent.AddChild(chapter.Name);
        node.SetPosition(chapter.Start);
        // Names have to be unique: a second quest of the same name would take over the entry, and
        // later children would end up under it.
        placed[chapter.Name] = node;

        QwestNode& quest = node.Add<QwestNode>();
        quest.QwestTitle = chapter.Title;
        quest.Rewards = chapter.Reward;
        quest.ShowQwestCompletePanel = true;
        // Zero for quests without a limit, which is all but HarbourRush.
        quest.TimerValue = chapter.Timer;
        quest.RepeatableQuest = chapter.Repeatable;
        quest.StartDialog = chapter.StartDialog;
        quest.EndDialog = chapter.EndDialog;
        quest.AdditionalPointRadius = 0.5f;
        // The mark goes under its own parent, outside the tree of quests, with a name like
        // FirstStepsMark.
        quest.MMMark = marks.AddChild(chapter.Name + "Mark").Add<MarkForMiniMap>();

        // Tasks become children of the same node that later takes the child quests, so
        // RoofShortcut holds Task1 and Task2 and then DepotJob.
        Tasks tasks(node);
        chapter.Lay(tasks);
    }
}

// Returns the finished text and leaves nothing of the tree behind.
std::string QuestListDocument() {
    SceneObject& hub = SceneObject::Create("QuestAuthoring");
    // Nothing of the authoring tree may come to life.
    hub.SetActive(false);
    hub.Add<GameEventManager>();
    // Kept beside the maker and not under it, so the marks aren't mixed with the quests that it
    // gathers.
    SceneObject& marks = hub.AddChild("Marks");
    QwestMaker& maker = hub.AddChild("Maker").Add<QwestMaker>();
    LayOutQuests(maker.Object().AddChild("Quests"), marks);

    // Declared here so that it lives until the list has been written, as Rebuild works with it.
    ObjectGraph graph;
    const std::string document = WriteQuestList(maker.Rebuild(graph));
    // Only after the writing, since the list is made from this tree. The document is a string of
    // its own and outlasts it.
    hub.DestroyNow();
    return document;
}

}
