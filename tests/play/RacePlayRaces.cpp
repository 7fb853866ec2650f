#include "RacePlay.h"
#include "content/city/CityLayout.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/text/Label.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/missions/races/Race.h"
#include "game/missions/races/RaceManager.h"
#include "game/missions/races/StartGrid.h"
#include "game/missions/races/UiRaceManager.h"
#include "game/ui/marks/UIMarkManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleController.h"
#include "game/world/traffic/TrafficManager.h"

using namespace Game;
namespace City = Content::City;
using Content::Landmark;

namespace {

constexpr float RoadSpacing = 100;  ///< Between the streets of the grid, which run through ±50 and ±150.
/// A car has left the road once its middle is half its width past the kerb, and so the whole of it.
constexpr float OffTheRoadFrom = Content::City::KerbLine + 1;

/// How far the point lies from the middle of the nearest street.
float OffTheRoad(Vec3 point) {
    const auto off = [](float along) {
        const float shifted = along + RoadSpacing / 2;
        return std::abs(shifted - std::round(shifted / RoadSpacing) * RoadSpacing);
    };
    return std::min(off(point.x), off(point.z));
}

struct Outcome {
    int Placed = 0;
    float WorstOffTheRoad = 0;
    float LongestStand = 0;  ///< Seconds an opponent still in the race stood still.
    float Took = 0;          ///< Seconds from the start until the watch ended.
    std::string Report;
};

/// Until every opponent has a place, or the race is over some other way (a finish pauses the game, so game time would
/// stand still), or `limit` seconds of game time have gone.
Outcome Watch(GameDriver& game, RaceManager& races, float limit) {
    Outcome run;
    std::map<const Racer*, float> standing;
    const int opponents = static_cast<int>(races.GetCurrentRace()->racers.size());
    ResultTableInfoPanel& results = *UiRaceManager::Instance()->resultTableInfoPanelView;
    constexpr float Look = 0.5f;  ///< Seconds between looks.
    for (; run.Took < limit; run.Took += Look) {
        if (races.GetState() != RaceState::Race || results.GetItemPosition() >= opponents) break;
        game.Wait(std::chrono::duration<float>(Look));
        for (const Ref<Racer>& racer : RacePositionController::Instance()->GetRaceTable()) {
            const SceneObject& car = racer->drivableVehicle->Object();
            if (car.Tag != "Racer" || !car.IsActive()) continue;
            const float off = OffTheRoad(car.Position());
            if (off > run.WorstOffTheRoad) {
                run.WorstOffTheRoad = off;
                run.Report =
                    fmt::format("{} at ({:.0f}, {:.0f})", racer->driverName, car.Position().x, car.Position().z);
            }
            const bool still = Length(racer->drivableVehicle->MainRigidbody()->Velocity()) < 1;
            float& stood = standing[racer.Get()];
            stood = still ? stood + Look : 0;
            run.LongestStand = std::max(run.LongestStand, stood);
        }
    }
    run.Placed = results.GetItemPosition();
    return run;
}

}

// Twenty races, each circuit in turn, with traffic as it comes: every opponent keeps to the road and finishes. Each
// race draws its traffic from a seed of its own and puts the player on another place of the grid, so that the
// opponents start from every slot in turn; a place before the first or past the last is taken as that end.
TEST_F(RacePlay, UnattendedOpponentsFinishEveryRaceWithoutStandingStill) {
    constexpr int Races = 20;
    RaceManager& races = *RaceManager::Instance();
    // He waits on the grid for minutes, long enough for the depot's worms to crawl over and bite.
    PlayerInteractionsManager::Instance()->Player()->Immortal = true;
    // And for a robot car to hunt him down on the lawn: its robot wrecks his car and fights him until a help offer
    // pauses the game, with opponents still on the course.
    TrafficManager::Instance()->TransformerVehiclesPrefab.clear();
    for (int race = 0; race < Races; ++race) {
        const int number = race % static_cast<int>(races.races.size());
        Race& circuit = *races.races[number];
        const int slots = static_cast<int>(circuit.racers.size()) + 1;
        const int asked = race / 3 % (slots + 2);
        circuit.playerPlaceOnStartGrid = asked;
        Random::Source() = RandomSource(race + 1);
        races.InitRace(number);
        const int place = std::clamp(asked, 1, slots);
        EXPECT_EQ(circuit.playerPlaceOnStartGrid, place) << asked;
        const Vec3 slot = circuit.startPoint->Rotation() * circuit.grid->CalculateGrid(slots)[place - 1];
        EXPECT_LT(Distance(races.GetDriverVehicleSpawnPosition(), circuit.startPoint->Position() + slot), 0.01f);
        ASSERT_TRUE(game.RunUntil([&] { return races.GetState() == RaceState::Race; }, 30s)) << number;
        // Out of the way, on the lawn, so that none has to drive round a car standing on the grid.
        races.GetPlayerVehicle()->Object().SetPosition(City::At(Landmark::Lawn).Offset({0, 0.5f, 0}));
        const Outcome run = Watch(game, races, 300);
        const std::string name = fmt::format("{} from place {}", circuit.Object().Name, circuit.playerPlaceOnStartGrid);
        std::printf("%s: placed %d in %.0f s, off the road %.1f (%s), stood %.1f s\n", name.c_str(), run.Placed,
                    run.Took, run.WorstOffTheRoad, run.Report.c_str(), run.LongestStand);
        EXPECT_EQ(run.Placed, static_cast<int>(races.GetCurrentRace()->racers.size())) << name;
        EXPECT_LT(run.LongestStand, 8) << name;
        EXPECT_LT(run.WorstOffTheRoad, OffTheRoadFrom) << name << ": " << run.Report;
        races.DeInit();
        EXPECT_EQ(Time::Scale(), 1) << name;
        game.Tap("GetOutButton");
        game.Wait(3s);
    }
}

TEST_F(RacePlay, ThePlayerIsCountedRoundTheCheckpointsAndFinishesIntoAPausedResultTable) {
    RaceManager& races = *RaceManager::Instance();
    races.InitRace(1);
    ASSERT_TRUE(game.RunUntil([&] { return races.GetState() == RaceState::Start; }, 30s));
    EXPECT_TRUE(PlayerInteractionsManager::Instance()->inVehicle);
    EXPECT_FALSE(races.GetPlayerVehicle()->controller->IsInitialized);
    ASSERT_TRUE(game.RunUntil([&] { return races.GetState() == RaceState::Race; }, 10s));
    game.Wait(0.5s);
    EXPECT_EQ(game.TextOf("Race/Lap"), "LAP 1/2");
    EXPECT_EQ(game.TextOf("Race/Position"), "5/5");

    // Whatever else aims the one on-screen mark meanwhile, the race takes it back.
    UIMarkManager::Instance()->ActivateStaticMark(false);
    game.Wait(0.1s);
    const std::vector<Ref<SceneObject>> checkpoints = races.GetCurrentRace()->GetCheckPoints();
    EXPECT_EQ(UIMarkManager::Instance()->TargetStaticMark(), checkpoints[0]);
    EXPECT_TRUE(UIMarkManager::Instance()->m_StaticMark.mark->Object().IsActiveSelf());

    DrivableVehicle& car = *races.GetPlayerVehicle();
    const auto driveTo = [&](const Ref<SceneObject>& checkpoint, float short_) {
        car.Object().SetPosition(checkpoint->Position() + Vec3{short_, 0.5f, 0});
        car.MainRigidbody()->SetVelocity({});
        game.Wait(0.1s);
    };
    driveTo(checkpoints[0], 30);
    EXPECT_EQ(races.GetCheckpointIndex(), 0);
    for (const Ref<SceneObject>& checkpoint : checkpoints) driveTo(checkpoint, 29.9f);
    EXPECT_EQ(game.TextOf("Race/Lap"), "LAP 2/2");
    for (const Ref<SceneObject>& checkpoint : checkpoints) driveTo(checkpoint, 0);

    EXPECT_EQ(races.GetState(), RaceState::Finish);
    EXPECT_EQ(Time::Scale(), 0);
    std::vector<std::string> lines;
    for (const auto& line : game.Find("RaceResults/Lines")->Object().GetAllInChildren<RaceItemView>())
        lines.push_back(line->position->Text + " " + line->racerName->Text);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "1 Player");
    game.Tap("RaceResults/Close");
    EXPECT_EQ(races.GetState(), RaceState::BeforeStart);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(game.IsShown("RaceResults/Lines"));
}

// Reaching one checkpoint must never leave a car already within reach of the next, round the lap too.
TEST_F(RacePlay, EveryCircuitsCheckpointsStandWellApart) {
    for (const Ref<Race>& race : RaceManager::Instance()->races) {
        const std::vector<Ref<SceneObject>> checkpoints = race->GetCheckPoints();
        ASSERT_GE(checkpoints.size(), 2u);
        EXPECT_LT(Distance(checkpoints.back()->Position(), race->startPoint->Position()), RaceManager::CheckDistance)
            << race->Object().Name << ": the last is the finish";
        for (size_t i = 0; i < checkpoints.size(); ++i) {
            const Vec3 one = checkpoints[i]->Position(), next = checkpoints[(i + 1) % checkpoints.size()]->Position();
            EXPECT_GE(Distance(one, next), 1.25f * RaceManager::CheckDistance) << race->Object().Name << " " << i;
        }
    }
}
