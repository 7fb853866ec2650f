#include "content/quests/Races.h"

#include "content/city/CityLayout.h"
#include "content/pickups/Loot.h"
#include "content/screens/RaceScreens.h"
#include "content/vehicles/Cars.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "game/missions/cutscenes/CutsceneManager.h"
#include "game/missions/races/QuestToRaceAdapter.h"
#include "game/missions/races/Race.h"
#include "game/missions/races/RaceManager.h"
#include "game/missions/races/StartGrid.h"
#include "game/vehicles/garage/GarageManager.h"

namespace Content {

using namespace Game;

namespace {

using enum VehicleList;

/// From the centre line to the middle of the inner lane on the driver's side, and to the left file of a grid in pairs,
/// whose two files so straddle the centre line, clear of both kerbs.
constexpr float InnerLane = 2;
constexpr float LeftFile = -2;
constexpr float GridHeight = 0.4f;  ///< Cars are set down this far above the road.
constexpr float CornerExit = 10;
constexpr float MinCheckpointGap = 40;  ///< Well clear of the 30 within which a checkpoint is reached.
constexpr float GateRadius = 10;        ///< Of the light on the next checkpoint.
constexpr float GateHeight = 7;

enum class GridKind { OneLine, TwoLines };

struct RaceRow {
    std::string Name;
    std::string Title;  ///< As the player reads it.
    int Laps;
    GridKind Grid;
    /// The junctions that the circuit passes, in driving order; the start lies `StartAfter` past the last one,
    /// which is also the finish.
    std::vector<Vec2> Junctions;
    float StartAfter;
    std::vector<Race::Opponent> Opponents;
    int PlayerPlace;
    std::vector<int> Prizes;  ///< Money by place, as far as a place wins.
};

Race::Opponent Rival(VehicleList model, std::string name) {
    return {Cars::Of(model), std::move(name)};
}

const std::vector<RaceRow>& Rows() {
    // Every corner is a crossing that runs on straight ahead, so that a car which takes one too fast stays on a road.
    static const std::vector<RaceRow> rows{
        // Round the garage and the market square of the old town, once.
        {"OldTownSprint",
         "Old Town Sprint",
         1,
         GridKind::OneLine,
         {{50, -50}, {50, 50}, {-50, 50}, {-50, -50}, {-50, -150}, {50, -150}},
         50,
         {Rival(Drayman, "Rosa Quill"), Rival(Pipit, "Benny Marsh"), Rival(Drayman, "Ada Finch")},
         1,
         {800}},
        // Twice round the hospital and the towers downtown.
        {"DowntownLaps",
         "Downtown Laps",
         2,
         GridKind::TwoLines,
         {{150, 50}, {150, 150}, {50, 150}, {50, 50}, {50, -50}, {150, -50}},
         50,
         {Rival(Drayman, "Otto Crane"), Rival(Pipit, "Mira Dock"), Rival(Drayman, "Sal Harbour"),
          Rival(Pipit, "Jun Keel")},
         5,
         {1500, 700}},
        // Twice round the heart of the island, past the police station, the towers and the square.
        {"GrandTour",
         "Grand Tour",
         2,
         GridKind::OneLine,
         {{50, -150},
          {150, -150},
          {150, -50},
          {150, 50},
          {150, 150},
          {50, 150},
          {-50, 150},
          {-50, 50},
          {-50, -50},
          {-50, -150}},
         50,
         {Rival(Pipit, "Lena Ring"), Rival(Drayman, "Gus Mile"), Rival(Pipit, "Tomas Lap")},
         4,
         {3000, 1500, 800}},
    };
    return rows;
}

/// A tall ring of light that the next checkpoint stands in.
void BuildGate(SceneObject& root) {
    static const MeshPtr mesh =
        Loot::OnParticleSheet(Lathe({{GateRadius, 0}, {GateRadius, GateHeight}}, 40)
                                  .Paint(Colors::White.WithAlpha(0.5f), Colors::White.WithAlpha(0))
                                  .Add(Lathe({{GateRadius + 0.4f, 0.05f}, {GateRadius - 0.4f, 0.05f}}, 40)));
    Loot::AddLight(root, "Light", mesh, 0.05f, Palette::Amber);
}

Vec2 RightOf(Vec2 direction) {
    return {direction.y, -direction.x};
}

Vec2 AheadOf(const RaceRow& row) {
    return Normalized(row.Junctions.front() - row.Junctions.back());
}

/// On the centre line, at the finish.
Vec2 StartOf(const RaceRow& row) {
    return row.Junctions.back() + AheadOf(row) * row.StartAfter;
}

Race& AddRace(SceneObject& parent, const RaceRow& row) {
    SceneObject& root = parent.AddChild(row.Name);
    Race& race = root.Add<Race>();
    const Vec2 ahead = AheadOf(row);
    const float lane = row.Grid == GridKind::OneLine ? InnerLane : LeftFile;
    const Vec2 start = StartOf(row);

    race.startPoint = root.AddChild("Start", City::AtHeight(start + RightOf(ahead) * lane, GridHeight));
    race.startPoint->SetForward(City::AtHeight(ahead));
    race.raceCheckPoints = root.AddChild("Checkpoints");
    // Halfway along each block too, where the block leaves room for one, and a corner's own a little way into the
    // road that leaves it: then the way to the next one never runs across a square or a yard, even for a car that has
    // taken the corner wide. No two follow each other within `MinCheckpointGap`, so that reaching one never leaves a
    // car already at the next.
    Vec2 previous = start;
    for (size_t i = 0; i < row.Junctions.size(); ++i) {
        const Vec2 junction = row.Junctions[i];
        const Vec2 next = i + 1 < row.Junctions.size() ? row.Junctions[i + 1] : start;
        const Vec2 in = Normalized(junction - previous), out = Normalized(next - junction);
        if (Distance(previous, junction) >= 2 * MinCheckpointGap)
            race.raceCheckPoints->AddChild("Checkpoint", City::AtHeight((previous + junction) / 2.f));
        const bool corner = Dot(in, out) < 0.5f;
        previous = junction + (corner ? out * CornerExit : Vec2{});
        race.raceCheckPoints->AddChild("Checkpoint", City::AtHeight(previous));
    }
    race.raceCheckPoints->AddChild("Finish", City::AtHeight(start));

    race.lapsCount = row.Laps;
    race.grid = row.Grid == GridKind::OneLine ? Ref<StartGrid>(root.Add<OneLineGrid>()) : root.Add<TwoLinesGrid>();
    race.racers = row.Opponents;
    race.playerPlaceOnStartGrid = row.PlayerPlace;
    race.minPlaceForWin = static_cast<int>(row.Prizes.size());
    for (const int money : row.Prizes) race.rewards.push_back({.ExperienceReward = money / 4, .MoneyReward = money});
    race.marksType = "Enter";
    return race;
}

Ref<CutsceneManager> CutsceneAt(const Scene& scene, std::string_view path) {
    const Ref<SceneObject> object = scene.Find(path);
    return object ? object->Get<CutsceneManager>() : nullptr;
}

}

std::vector<RaceOffer> RaceOffers() {
    std::vector<RaceOffer> offers;
    for (const RaceRow& row : Rows())
        offers.push_back(
            {row.Name, row.Title, City::AtHeight(StartOf(row)), City::AtHeight(AheadOf(row)), row.Prizes.front()});
    return offers;
}

void AddRaces(Scene& scene) {
    SceneObject& root = scene.Add("Races");
    root.Add<RacePositionController>();
    root.Add<QuestToRaceAdapter>();
    RaceManager& races = root.Add<RaceManager>();
    races.nextPointHighlighterPrefab = Template::Shared("RaceGate", BuildGate);
    races.garage = scene.Get<GarageManager>()->MainRespawner;
    races.enterCutsceneManager = CutsceneAt(scene, "Cutscenes/Race/Enter");
    races.exitCutsceneManager = CutsceneAt(scene, "Cutscenes/Race/Exit");
    for (const RaceRow& row : Rows()) races.races.push_back(AddRace(root, row));
    AddRaceInterface(scene);
}

}
