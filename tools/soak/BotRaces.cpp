// The bot's races: taking one at its ring, driving it along its checkpoints, and its ways out.

#include "Bot.h"
#include "Reach.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/missions/cutscenes/CutsceneManager.h"
#include "game/missions/events/GameEventManager.h"
#include "game/missions/quests/Qwest.h"
#include "game/missions/races/Race.h"
#include "game/missions/races/RaceManager.h"
#include "game/missions/races/RaceUtils.h"
#include "game/vehicles/DrivableVehicle.h"
#include "support/RaceDriver.h"

using namespace Game;
using namespace Reach;

namespace {

constexpr auto LongWalk = 120s;
/// Seconds of driving between looks at what else has come up.
constexpr float DrivingStretch = 30;

RaceManager& Races() {
    return *RaceManager::Instance();
}

bool IsRace(const Qwest& quest) {
    return std::ranges::any_of(Races().races,
                               [&](const Ref<Game::Race>& race) { return race && race->Object().Name == quest.Name; });
}

/// The running quest whose race is the one that runs.
std::optional<int> RunningRaceQuest() {
    const Ref<Game::Race> race = Races().GetCurrentRace();
    const std::vector<Ref<Qwest>>& running = GameEventManager::Instance()->ActiveQwests;
    for (int i = 0; race && i < static_cast<int>(running.size()); ++i) {
        if (running[i] && running[i]->Name == race->Object().Name) return i;
    }
    return std::nullopt;
}

}

void Bot::NoticeRace() {
    const RaceState race = Races().GetState();
    if (race != RaceState::BeforeStart && !raceSeen) {
        ++tally.RacesStarted;
        raceLeft = false;
        raceOutcome = Outcome::None;
        // Most races are driven to their end, at a pace of the driver's own; some are left halfway.
        leaveRaceAt.reset();
        if (random.Chance(0.3f)) leaveRaceAt = Time::UnscaledNow() + random.Range(20.f, 90.f);
        raceSpeed = random.Range(75.f, 110.f) / 3.6f;
    }
    if (race == RaceState::BeforeStart && raceSeen && !raceLeft && raceOutcome != Outcome::None) {
        ++tally.RacesFinished;
        tally.RacesWon += raceOutcome == Outcome::Won;
    }
    raceSeen = race != RaceState::BeforeStart;
}

bool Bot::RaceAhead() const {
    if (game.SceneName() != "Game") return false;
    const Ref<CutsceneManager> cutscene = Races().enterCutsceneManager;
    const Ref<DrivableVehicle> car = Races().GetPlayerVehicle();
    return (cutscene && cutscene->Inited()) || (car && car->Object().Tag == RaceUtils::PlayerRacer);
}

void Bot::TakeRace() {
    // A player who has seen a couple of races through mostly goes for a ride instead, so that every kind comes round.
    if (tally.RacesFinished >= 2 && random.Chance(0.75f)) return Ride();
    GameEventManager& hub = *GameEventManager::Instance();
    std::vector<Ref<Qwest>> offers = hub.availableQwests;
    std::erase_if(offers, [](const Ref<Qwest>& quest) { return !quest || !IsRace(*quest); });
    // Tobin races only those who have found their feet in the city: the quest that leads there comes first. A robot
    // has been told that it fits in no race car.
    const Ref<Player> player = PlayerInteractionsManager::Instance()->Player();
    if (player && player->IsTransformer) return TakeQuest();
    if (offers.empty()) return hub.ActiveQwests.empty() ? TakeQuest() : FollowQuest();
    const Ref<Qwest> quest = random.Pick(offers);
    const auto taken = [&] { return std::ranges::find(hub.ActiveQwests, quest) != hub.ActiveQwests.end(); };
    // The ring starts the quest as he steps into it; another ring on the way starts its own, whose lines are read on.
    Travel([&]() -> std::optional<Vec3> { return taken() ? std::nullopt : std::optional(quest->StartPosition); }, 1,
           LongWalk);
    if (!taken()) return;
    // Tobin has his say first, and then asks.
    const bool asked = game.RunUntil(
        [&] {
            for (const char* panel : {"Continue", "CloseAd", "Collect"}) {
                if (game.CanTap(panel)) game.Tap(panel);
            }
            return game.CanTap("Yes");
        },
        8s);
    Expect(asked || !taken(), "the race was not offered at its ring");
    if (asked) Try(random.Chance(0.9f) ? "Yes" : "No");
}

void Bot::Race() {
    const PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
    const Ref<DrivableVehicle> car = Races().GetPlayerVehicle();
    if (Races().GetState() != RaceState::Race) {
        // Now and then the race's car is set down on the grid while he is left standing where he was: he walks over
        // to it, and is seated once he is there.
        const Ref<CutsceneManager> cutscene = Races().enterCutsceneManager;
        const bool watching = cutscene && cutscene->Inited();
        if (car && !interactions.inVehicle && !watching && game.CanTap("Move") && !RunTo(Following(car), 3, 3s))
            Try("Jump");
        return game.Wait(1s);
    }
    const bool aboard = car && interactions.inVehicle && interactions.LastDrivableVehicle == car;
    // Out of the car, he walks off and lets the time to get back in run out.
    if (raceLeft) return aboard ? void(Try("GetOutButton")) : Roam();
    const float now = Time::UnscaledNow();
    if (leaveRaceAt && now >= *leaveRaceAt) return LeaveRace();
    if (!car) return game.Wait(1s);
    if (!aboard) {
        // Thrown off, or out by mistake: back in before the time runs out.
        RunTo(Following(car), 3, 15s);
        game.Wait(Reaction);
        if (WaitFor("GetInButton", 2s) && Try("GetInButton") &&
            game.RunUntil([&] { return interactions.inVehicle; }, 10s))
            game.Wait(Reaction);
        return;
    }
    const float stretch = std::min(DrivingStretch, leaveRaceAt ? *leaveRaceAt - now : DrivingStretch);
    if (game.CanTap("Gas")) {
        RaceDriver(game, raceSpeed).Drive(stretch);
    } else if (Mech()) {
        // A mech strides the circuit at its own slow pace.
        const auto checkpoint = [] {
            const std::vector<Ref<SceneObject>> checkpoints = Races().GetCurrentRace()->GetCheckPoints();
            const int next = Races().GetCheckpointIndex();
            return Races().GetState() == RaceState::Race && next >= 0 && next < static_cast<int>(checkpoints.size())
                       ? std::optional(checkpoints[next]->Position())
                       : std::nullopt;
        };
        RunTo(checkpoint, 0, Duration(stretch));
    } else {
        // A race car that flies has no road to keep to: he steps out.
        LeaveRace();
    }
}

void Bot::LeaveRace() {
    ++tally.RacesLeft;
    raceLeft = true;
    // Given up in the list of quests, or by stepping out of the car and walking off.
    if (const std::optional<int> quest = RunningRaceQuest(); quest && random.Chance(0.5f)) {
        if (Try("PauseButton") && Try("OpenQuests")) Try(fmt::format("Quest{}/GiveUp", *quest));
        Try("Close");
        return;
    }
    Try("GetOutButton");
    game.Wait(2s);
}

void Bot::EndRace() {
    // The end's lines come first, then the table, then what the race paid.
    const bool closed = game.RunUntil(
        [&] {
            for (const char* panel : {"Continue", "CloseAd", "RaceResults/Close", "Collect"}) {
                if (game.CanTap(panel)) return game.Tap(panel), false;
            }
            return Races().GetState() != RaceState::Finish;
        },
        20s);
    Expect(closed, "the race's result table could not be closed");
}
