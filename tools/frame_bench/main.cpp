// Plays a fixed scene in the real city at 1280 x 720 and prints what it costs.

#include <sys/resource.h>

#include <filesystem>
#include <fstream>

#include <CLI/CLI.hpp>

#include "Meter.h"
#include "content/arena/Arena.h"
#include "content/arena/ArenaModes.h"
#include "content/catalogue/Catalogue.h"
#include "content/city/CityPlaces.h"
#include "content/enemies/Enemies.h"
#include "content/people/People.h"
#include "content/vehicles/Cars.h"
#include "engine/render/Camera.h"
#include "engine/ui/text/Font.h"
#include "game/camera/CameraManager.h"
#include "game/characters/factions/FactionsManager.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/core/pool/PoolManager.h"
#include "game/core/quality/QualityManager.h"
#include "game/modes/ArenaScores.h"
#include "game/modes/GameModeManager.h"
#include "game/modes/rules/NPCGeneratorInterpreter.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/SpecificNPCLinks.h"
#include "game/npc/ai/behaviours/NPCBehaviour.h"
#include "game/npc/health/BaseStatusNPC.h"
#include "game/progression/ads/HelpfullAdsManager.h"
#include "game/progression/equipment/StuffManager.h"
#include "game/progression/items/GameItemWeapon.h"
#include "game/progression/items/ItemsManager.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/helicopter/DrivableHelicopter.h"
#include "game/vehicles/helicopter/HelicopterController.h"
#include "game/world/traffic/TrafficManager.h"

using namespace Content;

namespace {

constexpr int RifleSlot = 3;

using Results = std::vector<std::pair<std::string, double>>;

void Require(bool holds, const char* what) {
    if (!holds) Fail(fmt::format("The scene went wrong: {}", what));
}

double LoadMenu(GameDriver& game, const WallClock::Stopwatch& sinceStart) {
    game.SkipFirstRun();
    QualityManager::ChangeQuality(QualityLvls::Low, false);
    Font::PrepareInBackground();
    game.Launch();
    Meter::TimeDrawing();
    return sinceStart.Seconds();
}

/// From the tap on Play, with every frame drawn and none shorter than the game allows.
double LoadWorld(GameDriver& game) {
    game.Wait(0.5s);
    game.Tap("Play");
    double seconds = 0;
    while (!game.CanTap("Move")) {
        const double simulation = Meter(game).TimeFrame();
        seconds += std::max(simulation + Meter::TimeDrawing(), 1.0 / game.FramesPerSecond);
        Require(seconds < 60, "the world does not load");
    }
    return seconds;
}

void FillStreets(GameDriver& game) {
    PlayerManager::Instance()->Player->Immortal = true;
    HelpfullAdsManager::Instance()->HelpTimerLength = Infinity;
    QualityManager::SetCountVehicles(10);
    QualityManager::SetCountPedestrians(10);
    const Ref<TrafficManager> traffic = TrafficManager::Instance();
    Require(game.RunUntil([&] { return traffic->VehicleCount() >= 10 && traffic->PedestrianCount() >= 10; }, 90s),
            "the streets stay empty");
}

/// In rows of ten ahead of a spot.
void AddFighters(Spot spot, Crowd crowd, int count, float ahead) {
    const auto looks = People::All(crowd);
    // A big fight needs more people of one look, and more weapon cases of one kind, than the game ever sends.
    const auto makeRoom = [&](const Template& prefab) {
        PoolManager& pools = *PoolManager::Instance();
        pools.InitPoolingPrefab(prefab, PoolManager::PoolConfig{}.InitialCount);
        int& most = pools.GetConfig(prefab)->MaximumCount;
        most = std::max(most, 2 * count);
    };
    for (const auto& look : looks) makeRoom(look);
    for (int i = 0; i < count; ++i) {
        const Vec3 place = spot.Offset({(i % 10 - 4.5f) * 1.4f, 0.2f, ahead + i / 10 * 1.4f});
        BaseNPC& fighter = PoolManager::Instance()->GetFromPool(looks[i % looks.size()], place);
        if (i < std::ssize(looks)) {
            makeRoom(fighter.SpecificNpcLinks->UsingWeapons);
            for (const auto& link : fighter.Controllers) makeRoom(link.Controller);
        }
        fighter.StatusNpc->Immortal = crowd != Crowd::Police;
        fighter.Rouse();
    }
}

void FightThePolice(GameDriver& game, Meter& meter) {
    game.PlacePlayerAt(Landmark::StartSquare);
    const Ref<GameItem> rifle = ItemsManager::Instance()->GetItem(ItemId::Of(WeaponNameList::M4A1));
    const Ref<WeaponController> hands = PlayerManager::Instance()->WeaponController;
    StuffManager::Instance()->EquipWeapon(rifle.As<GameItemWeapon>(), RifleSlot, true);
    hands->ChooseSlot(RifleSlot);
    hands->CurrentWeapon().As<RangedWeapon>()->IsFiniteAmmo = false;
    for (int crime = 0; crime < 10; ++crime) FactionsManager::Instance()->CommitedACrime();
    AddFighters(City::At(Landmark::StartSquare), Crowd::Police, 6, 8);
    game.KeyDown("F");
    meter.Play(15s);
    game.KeyUp("F");
}

void DriveAcrossTown(GameDriver& game, Meter& meter) {
    const Spot road = City::At(Landmark::Straight);
    game.PlacePlayerAt(road.Offset({-2, 0, 0}), road.Yaw);
    game.Wait(3s);
    PoolManager::Instance()
        ->GetFromPool(Cars::Of(VehicleList::Burgess), road.Position, road.Rotation())
        .GetVehicleStatus()
        ->Immortal = true;
    Require(game.RunUntil([&] { return game.CanTap("GetInButton"); }), "the car is not offered");
    game.Tap("GetInButton");
    Require(game.RunUntil([&] { return game.CanTap("Gas"); }), "the hero does not get in");
    game.KeyDown("W");
    meter.Play(18s);
    game.KeyUp("W");
    Require(Distance(game.PlayerPosition(), road.Position) > 150, "the car did not get far");
}

/// Seconds of processor time that this thread has used: unlike the wall clock, it leaves out the time that other
/// programs on a busy machine take from it.
double ThreadSeconds() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

/// The main thread's mean processor time of a frame in the last `MedianOf`, in ms.
double lastThreadMsPerFrame = 0;

double MedianOf(GameDriver& game, int count = 600) {
    Meter::Samples frames;
    const double start = ThreadSeconds();
    for (int frame = 0; frame < count; ++frame) frames.Add(Meter(game).TimeFrame());
    lastThreadMsPerFrame = (ThreadSeconds() - start) * 1000 / count;
    return frames.Median();
}

/// The sum of every person's place and health, living or pooled: a cut that keeps every rule leaves it the same.
double PeopleSum() {
    double sum = 0;
    for (const Ref<BaseStatusNPC>& person : Scenes::FindAll<BaseStatusNPC>(Inactive::Include)) {
        const Vec3 place = person->Object().Position();
        sum += static_cast<double>(place.x) + place.y + place.z + person->Health.Current;
    }
    return sum;
}

/// Two gangs of `perSide` each, in rows of ten that face each other on the lawn.
double GangFight(GameDriver& game, int perSide, int frames = 600) {
    game.RestartInWorld();
    FillStreets(game);
    game.PlacePlayerAt(Landmark::Lawn, {0, 0, -22});
    game.Wait(3s);
    AddFighters(City::At(Landmark::Lawn), Crowd::RedGang, perSide, -10);
    AddFighters(City::At(Landmark::Lawn), Crowd::PurpleGang, perSide, 4);
    game.Wait(1s);
    return MedianOf(game, frames);
}

/// The median simulation of a frame beside the lawn, without and then with fifty arena enemies that chase the hero.
std::pair<double, double> FightOfFiftyEnemies(GameDriver& game) {
    constexpr int Count = 50;
    game.RestartInWorld();
    FillStreets(game);
    game.PlacePlayerAt(Landmark::Lawn, {0, 0, -22});
    game.Wait(3s);
    const double without = MedianOf(game);
    const Spot lawn = City::At(Landmark::Lawn);
    const auto kinds = Enemies::Kinds();
    for (int i = 0; i < Count; ++i) {
        // Bombers would blow themselves up at once; the fighters keep at it.
        const Enemies::Kind kind = kinds[i % (kinds.size() - 1)];
        const Vec3 place = lawn.Offset({(i % 10 - 4.5f) * 2.0f, 0, -8 + i / 10 * 2.0f});
        PoolManager::Instance()->GetFromPool(Enemies::Template(kind), place).HitEntity->Immortal = true;
    }
    game.Wait(1s);
    return {without, MedianOf(game)};
}

/// From the start of an arena game until its scene stands and the hero is in it, every frame drawn; then the game is
/// left again, which must take every object of the arena with it.
double ArenaLoad(GameDriver& game) {
    game.RestartInWorld();
    Game::Manager::CurrentMod(Arena::Assets().Waves);
    Game::Manager::Activate();
    const auto standsIn = [] {
        const Ref<Game::Player> hero = Game::PlayerManager::Instance()->Player;
        return Scenes::IsLoaded(Arena::SceneName) && Distance(hero->Object().Position(), Arena::Site) < Arena::Radius;
    };
    double seconds = 0;
    while (!standsIn()) {
        const double simulation = Meter(game).TimeFrame();
        seconds += std::max(simulation + Meter::TimeDrawing(), 1.0 / game.FramesPerSecond);
        Require(seconds < 30, "the arena does not load");
    }
    game.Wait(3s);
    Game::Manager::Deactivate();
    game.Wait(0.5s);
    Require(!Scenes::IsLoaded(Arena::SceneName), "the arena stays loaded");
    return seconds;
}

/// The waves mode at its fifth wave, the first of the endless ones and the largest that it sends: all eleven enemies
/// out and beating on a hero who cannot die.
double ArenaRound(GameDriver& game) {
    constexpr int FirstEndlessWave = 4, EndlessWaveSize = 11;
    game.RestartInWorld();
    PlayerManager::Instance()->Player->Immortal = true;
    Game::Manager::CurrentMod(Arena::Assets().Waves);
    Game::Manager::Activate();
    const auto& enemies = Arena::Assets().WaveEnemies;
    Require(game.RunUntil([] { return Game::ArenaWave::Number() >= 0; }, 30s), "the arena does not start");
    while (Game::ArenaWave::Number() < FirstEndlessWave) {
        const int wave = Game::ArenaWave::Number();
        Require(game.RunUntil(
                    [&] {
                        for (const Ref<HitEntity>& enemy : std::vector(enemies->Entities)) {
                            if (enemy && !enemy->IsDead())
                                enemy->OnHit(DamageType::MeleeHit, PlayerManager::Instance()->Player, 100000,
                                             enemy->Object().Position(), {0, 0, 1});
                        }
                        return Game::ArenaWave::Number() > wave;
                    },
                    40s),
                "a wave is not cleared");
    }
    Require(game.RunUntil([&] { return enemies->EntityCount() >= EndlessWaveSize; }, 40s),
            "the endless wave does not come out");
    game.Wait(1s);
    const double median = MedianOf(game);
    Game::Manager::Deactivate();
    game.Wait(0.5s);
    return median;
}

/// The Osprey boarded on its pad, lifted just over the tallest roofs and flown across downtown with the stick full
/// forward, its whole frame on Low.
double FlightOverDowntown(GameDriver& game) {
    constexpr float CruiseHeight = 100;  ///< Metres; the tallest towers reach 90.
    constexpr float RunUp = 150;         ///< Metres before the middle of downtown where the run begins.
    game.RestartInWorld();
    FillStreets(game);
    game.PlacePlayerAt(Landmark::Helipad, {0, 0, 2.3f});
    game.Wait(1s);
    Game::DrivableHelicopter& helicopter = *Scenes::Find<Game::DrivableHelicopter>();
    Require(game.RunUntil([&] { return game.CanTap("GetInButton"); }), "the helicopter is not offered");
    game.Tap("GetInButton");
    Require(game.RunUntil([&] { return static_cast<bool>(helicopter.controller); }, 12s), "the hero does not get in");
    Require(game.RunUntil([&] { return helicopter.controller.As<Game::HelicopterController>()->AvaibleToFly(); }, 20s),
            "the rotor does not spin up");
    game.Hold("Copter/Climb", 2s);

    const Vec3 middle = City::CentreOf(District::Downtown);
    const Vec3 pad = helicopter.Object().Position();
    const Vec3 start = middle - Normalized(Flat(middle - pad)) * RunUp;
    helicopter.Object().SetPosition(WithY(start, CruiseHeight));
    game.Wait(1s);

    // The look pad turns the view, and the helicopter follows it.
    const SceneObject& view = CameraManager::Instance()->RenderCamera->Object();
    const Vec3 way = Flat(middle - start);
    for (int turn = 0; turn < 20; ++turn) {
        if (std::abs(SignedAngle(Flat(view.Forward()), way, Axis::Up)) <= 2) break;
        Hands::Finger look = game.Press("Copter/Look");
        for (int frame = 0; frame < 25; ++frame) {
            const float off = SignedAngle(Flat(view.Forward()), way, Axis::Up);
            if (std::abs(off) <= 2) break;
            look.Slide({std::clamp(off * 0.5f, -12.f, 12.f), 0});
        }
        look.Lift();
    }
    game.Wait(3s);

    Meter meter(game);
    Hands::Finger stick = game.PushStick("Copter/Move", {0, 1});
    meter.Play(10s);
    stick.Lift();
    const Vec3 end = helicopter.Object().Position();
    Require(Dot(Flat(end - start), Normalized(way)) > RunUp, "the helicopter did not cross downtown");
    Require(std::abs(end.y - CruiseHeight) < 30, "the helicopter did not keep low over the roofs");
    return meter.WholeFrameLow.Median();
}

/// The most memory that the process has held since it started or since `ForgetPeak`.
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// Starts the peak afresh from what the process holds now. False where the system cannot, and the peak goes on.
bool ForgetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    return static_cast<bool>(clear << "5" << std::flush);
}

/// Leaves the draw calls of the worst frames in `callsFolder`, unless it is empty.
Results Measure(const WallClock::Stopwatch& sinceStart, const std::filesystem::path& callsFolder) {
    GameDriver game;
    const double menuLoad = LoadMenu(game, sinceStart);
    const double worldLoad = LoadWorld(game);
    FillStreets(game);
    Meter meter(game);
    meter.ListCalls = !callsFolder.empty();
    FightThePolice(game, meter);
    DriveAcrossTown(game, meter);
    const double eighty = GangFight(game, 40);
    const auto [withoutEnemies, withEnemies] = FightOfFiftyEnemies(game);
    const double arenaLoad = ArenaLoad(game);
    const double arenaRound = ArenaRound(game);
    const double flight = FlightOverDowntown(game);
    // No scene of the game holds that many people, so their memory is told apart from the game's own peak.
    const double gamePeak = PeakMegabytes();
    const bool peakForgotten = ForgetPeak();
    const double hundredSixty = GangFight(game, 80);
    const double crowdPeak = PeakMegabytes();
    if (!game.Errors().empty()) Fail(game.Errors().front());
    if (meter.ListCalls) {
        std::filesystem::create_directories(callsFolder);
        std::ofstream(callsFolder / "worst_high.txt") << meter.WorstHighCalls;
        std::ofstream(callsFolder / "worst_low.txt") << meter.WorstLowCalls;
    }

    return {
        {"sim_ms_median", meter.Simulation.Median()},
        {"sim_ms_p99", meter.Simulation.Percentile(0.99)},
        {"physics_ms_median", meter.Physics.Median()},
        {"sim_ms_80_npcs", eighty},
        {"sim_ms_160_npcs", hundredSixty},
        {"sim_ms_50_enemies", withEnemies},
        {"enemies_ms_50", withEnemies - withoutEnemies},
        {"arena_sim_ms_median", arenaRound},
        {"draw_calls_high", meter.WorstHigh.DrawCalls},
        {"triangles_high", meter.WorstHigh.Triangles},
        {"triangles_low", meter.WorstLow.Triangles},
        {"frame_ms_low", meter.WholeFrameLow.Median()},
        {"flight_frame_ms_low", flight},
        {"menu_load_s", menuLoad},
        {"world_load_s", worldLoad},
        {"arena_load_s", arenaLoad},
        {"peak_rss_mb", peakForgotten ? gamePeak : crowdPeak},
        {"peak_rss_mb_160_npcs", crowdPeak},
    };
}

/// Only the gang fight, with `fighters` people split evenly between the two gangs.
/// With the sum of the people's places and health after the timed frames, printed in full.
Results MeasureFight(const WallClock::Stopwatch& sinceStart, int fighters, int frames) {
    GameDriver game;
    LoadMenu(game, sinceStart);
    LoadWorld(game);
    const double median = GangFight(game, fighters / 2, frames);
    fmt::print(stderr, "thread_ms_per_frame {:.2f}\n", lastThreadMsPerFrame);
    fmt::print(stderr, "people_sum {:.17g}\n", PeopleSum());
    return {{fmt::format("sim_ms_{}_npcs", fighters), median}};
}

void Print(const Results& figures, bool json) {
    for (const char* lead = "{"; const auto& [name, value] : figures) {
        const double rounded = std::round(value * 100) / 100;
        if (json) {
            fmt::print("{}\"{}\": {}", std::exchange(lead, ", "), name, rounded);
        } else {
            fmt::print("{:20} {}\n", name, rounded);
        }
    }
    if (json) fmt::print("}}\n");
}

}

int main(int argc, char** argv) {
    const WallClock::Stopwatch sinceStart;
    bool json = false;
    CLI::App app{"Measures the frames of a firefight and a drive in Varnok City."};
    std::filesystem::path callsFolder;
    app.add_flag("--json", json, "Print the figures as one JSON object");
    app.add_option("--calls", callsFolder, "Write the draw calls of the worst frames on High and Low to this folder");
    int fighters = 0;
    app.add_option("--fighters", fighters, "Time only the gang fight, with this many people in all")
        ->check(CLI::Range(2, 1000));
    int frames = 600;
    app.add_option("--frames", frames, "With --fighters, the number of timed frames")->check(CLI::Range(1, 100000));
    CLI11_PARSE(app, argc, argv);

    try {
        Print(fighters ? MeasureFight(sinceStart, fighters, frames) : Measure(sinceStart, callsFolder), json);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
