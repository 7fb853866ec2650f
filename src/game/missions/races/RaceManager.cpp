/*
 * Runs a race from its setup to its finish or its abandonment. InitRace resets the progress and
 * lays out the grid, SpawnRacers puts the opponents on it, and two chained routines seat the
 * player and run the countdown. From then on OnPhysicsStep counts checkpoints and laps, and calls
 * Finish after the last one. DeInit closes a race in whatever state it is; `currentRaceState`
 * tells it and the physics step how far things have come.
 */
#include "game/missions/races/RaceManager.h"

#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameplayUtils.h"
#include "game/core/music/RadioManager.h"
#include "game/missions/cutscenes/CutsceneManager.h"
#include "game/missions/races/Race.h"
#include "game/missions/races/RaceUtils.h"
#include "game/missions/races/StartGrid.h"
#include "game/missions/races/UiRaceManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleController.h"
#include "game/vehicles/VehicleSpecific.h"
#include "game/world/respawners/ObjectRespawner.h"
#include "game/world/traffic/TrafficManager.h"

namespace Game {
namespace {

constexpr float BeforeCutscene = 0.5f;  ///< Seconds.
constexpr float BeforeSeating = 1;
constexpr float OnTheGrid = 6;
constexpr float AskAgainToGetIn = 2;
constexpr std::string_view PlayerName = "Player";

}

void RaceManager::InitRace(int raceNumber) {
    if (races.empty()) return;
    // Out-of-range numbers pick the nearest race: of three, 7 gives the last and -1 the first.
    currentRace = races[std::clamp(raceNumber, 0, static_cast<int>(races.size()) - 1)];
    Race& race = *currentRace;
    laps = race.lapsCount;
    lapIndex = 0;
    checkPoints = race.GetCheckPoints();
    checkpointIndex = 0;
    // Emptied before the racers are destroyed below, so that no entry outlives its racer.
    RacePositionController::Instance()->Clear();
    // The finish test compares the lap count for equality after raising it, so 0 or less would
    // never be met.
    if (laps < 2) laps = 1;
    racers.clear();
    isAutopiloted = false;
    playerDrivableVehicle = nullptr;
    playerRacer = nullptr;

    const int slots = static_cast<int>(race.racers.size()) + 1;
    vehicleSpawnPositions = race.grid->CalculateGrid(slots);
    RaceUtils::CalculateGridAdvanced(vehicleSpawnPositions, race.startPoint->Rotation());
    race.playerPlaceOnStartGrid = std::clamp(race.playerPlaceOnStartGrid, 1, slots);
    // Moves the player's slot to the back, where GetDriverVehicleSpawnPosition looks for it. With
    // 3 opponents and place 2, slots 1 and 3 change places; the opponents then take slots 0 to 2.
    std::swap(vehicleSpawnPositions[race.playerPlaceOnStartGrid - 1], vehicleSpawnPositions.back());
    SpawnRacers();
}

void RaceManager::SpawnRacers() {
    TrafficManager& traffic = *TrafficManager::Instance();
    // Traffic stays held off until the countdown is over or DeInit allows it again.
    traffic.AllowSpawnTraffic(false);
    const SceneObject& start = *currentRace->startPoint;
    for (size_t i = 0; i < currentRace->racers.size(); ++i) {
        const Race::Opponent& opponent = currentRace->racers[i];
        // Slots are offsets from the start point, so its position is added. Opponent i takes slot
        // i, which leaves the last one for the player.
        DrivableVehicle& car = traffic.SpawnConcreteVehicleForRace(
            opponent.drivableVehicle, start.Position() + vehicleSpawnPositions[i], std::string(RaceUtils::Racer), true);
        car.Object().SetRotation(start.Rotation());
        racers.push_back(std::make_unique<Racer>(car, opponent.driverName));
    }
    Start(InitPlayerRacer());
}

Vec3 RaceManager::GetDriverVehicleSpawnPosition() const {
    return currentRace->startPoint->Position() + vehicleSpawnPositions.back();
}

// Brings the player from wherever he is into his race car. The waits are fixed: seating does not
// wait for the cutscenes to report their end.
Routine RaceManager::InitPlayerRacer() {
    co_await Seconds(BeforeCutscene);
    EnterToCutscene();
    co_await Seconds(BeforeSeating);

    PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
    if (interactions.inVehicle) interactions.InstantExitVehicle();
    const TemplateOf<DrivableVehicle> prefab = garage->ObjectPrefab;
    DrivableVehicle& car = TrafficManager::Instance()->SpawnConcreteVehicleForRace(
        prefab, GetDriverVehicleSpawnPosition(), std::string(RaceUtils::PlayerRacer), false);
    car.Object().SetRotation(currentRace->startPoint->Rotation());
    playerDrivableVehicle = car;
    // The player is put beside the car first. GetIntoVehicle takes no argument, so the car is
    // named through LastDrivableVehicle beforehand, here and at each new request.
    interactions.Player()->Object().SetPosition(car.GetExitPosition(false));
    interactions.LastDrivableVehicle = car;
    interactions.GetIntoVehicle();

    // The request is refused while the player is still falling or getting up; it is made again until he sits.
    while (!car.controller) {
        co_await Seconds(AskAgainToGetIn);
        // While the player already counts as in a vehicle no new request is made; the loop goes on
        // waiting for the car's controller.
        if (car.controller || interactions.inVehicle) continue;
        interactions.LastDrivableVehicle = car;
        interactions.GetIntoVehicle();
    }
    // The loop above has made sure of the controller. The car stays blocked until StartRace
    // releases it.
    RaceUtils::BlockVehicleControl(car.controller, true);
    co_await Seconds(OnTheGrid);

    // OnPhysicsStep does nothing without this racer, so no progress can be counted before the
    // player sits in his car.
    playerRacer = std::make_unique<Racer>(car, std::string(PlayerName));
    RacePositionController::Instance()->AddItem(*playerRacer, true);
    Start(StartRace());
}

Routine RaceManager::StartRace() {
    ChangeState(RaceState::Start);
    SwitchRadio(false);
    // The start is held for as long as the countdown clip lasts, or not at all when there is no
    // clip.
    co_await Seconds(CountdownSeconds());
    SwitchRadio(true);
    // No wait follows this line, so no physics step can run between the change to Race and the
    // placing of the marker.
    ChangeState(RaceState::Race);
    TrafficManager::Instance()->AllowSpawnTraffic(true);
    // The car may have disappeared during the countdown.
    if (playerDrivableVehicle) RaceUtils::BlockVehicleControl(playerDrivableVehicle->controller, false);
    AddAutopilotsForRacers();
    // Needs at least one checkpoint. `checkpointIndex` is still 0 here, so the marker and the
    // arrow show the same place.
    nextPointHighlighter = nextPointHighlighterPrefab.Instantiate(checkPoints.front()->Position());
    PointArrowAtCheckpoint();
}

float RaceManager::CountdownSeconds() const {
    const ClipPtr clip = UiRaceManager::Instance()->GetAnimationCountdown();
    return clip ? clip->Length : 0;
}

void RaceManager::SwitchRadio(bool on) const {
    const PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
    // Does nothing unless the player is in a vehicle, his race car has a controller, and that
    // vehicle has a radio.
    if (!interactions.inVehicle || !playerDrivableVehicle || !playerDrivableVehicle->controller) return;
    const Ref<VehicleSpecific> specific = playerDrivableVehicle->controller->VehicleSpecific;
    const Ref<RadioManager> radio = RadioManager::Instance();
    if (!specific || !specific->HasRadio || !radio) return;
    on ? radio->EnableRadio() : radio->DisableRadio();
}

// While the race runs the mark stays on the current checkpoint, also when getting in or out of the car has aimed it
// at something else meanwhile.
void RaceManager::OnPhysicsStep() {
    if (currentRaceState != RaceState::Race || !playerDrivableVehicle || !playerRacer) return;
    // QuitRace takes this tag off the car, which stops the counting.
    if (playerDrivableVehicle->Object().Tag != RaceUtils::PlayerRacer) return;
    const Ref<SceneObject>& checkpoint = checkPoints[checkpointIndex];
    distanceToPoint = Distance(playerDrivableVehicle->Object().Position(), checkpoint->Position());
    playerRacer->lap = lapIndex;
    playerRacer->distanceToPoint = distanceToPoint;
    playerRacer->waypointIndex = checkpointIndex;
    if (distanceToPoint >= CheckDistance) return PointArrowAtCheckpoint();

    checkpointIndex = (checkpointIndex + 1) % static_cast<int>(checkPoints.size());
    if (nextPointHighlighter) nextPointHighlighter->SetPosition(checkPoints[checkpointIndex]->Position());
    // The lap counter rises only when the index wraps to 0. With 3 checkpoints and 2 laps, the
    // third one reached makes it 1 and the sixth makes it 2, which ends the race.
    if (checkpointIndex == 0 && ++lapIndex == laps) {
        // The player's result is entered before Finish changes the state, so listeners to that
        // change find it in the table.
        UiRaceManager::Instance()->resultTableInfoPanelView->AddRaceItem(*playerRacer, true);
        Finish();
    }
    // After Finish the state is no longer Race, so this call passes false for the arrow.
    PointArrowAtCheckpoint();
}

void RaceManager::PointArrowAtCheckpoint() {
    RaceUtils::RefreshCheckPointArrow(checkPoints[checkpointIndex], currentRaceState == RaceState::Race);
}

// The pause made here lasts until DeInit, which recognises it by the Finish state.
void RaceManager::Finish() {
    GameplayUtils::PauseGame();
    QuitRace();
    ChangeState(RaceState::Finish);
    if (playerDrivableVehicle) RaceUtils::BlockVehicleControl(playerDrivableVehicle->controller, true);
}

void RaceManager::QuitRace() {
    RaceUtils::RefreshCheckPointArrow(nullptr, false);
    // The marker is missing when a race is abandoned before its countdown ends, and cars may be
    // gone by now, hence the checks here and below.
    if (nextPointHighlighter) nextPointHighlighter->Destroy();
    nextPointHighlighter = nullptr;
    const std::string untagged(RaceUtils::Untagged);
    for (const std::unique_ptr<Racer>& racer : racers) {
        if (racer->drivableVehicle) racer->drivableVehicle->Object().Tag = untagged;
    }
    if (playerDrivableVehicle) playerDrivableVehicle->Object().Tag = untagged;
}

// Called at the start and again from DeInit. The flag makes the second call do nothing, and
// InitRace resets it for the next race.
void RaceManager::AddAutopilotsForRacers() {
    if (isAutopiloted) return;
    TrafficManager& traffic = *TrafficManager::Instance();
    for (const std::unique_ptr<Racer>& racer : racers) {
        if (racer->drivableVehicle) traffic.AddAutopilotForRacer(*racer, checkPoints, laps);
    }
    isAutopiloted = true;
}

void RaceManager::DeInit() {
    TrafficManager::Instance()->AllowSpawnTraffic(true);
    // Finish has already run QuitRace, so a finished race needs only its pause lifted; any other
    // is quit here.
    currentRaceState == RaceState::Finish ? GameplayUtils::ResumeGame() : QuitRace();
    ChangeState(RaceState::BeforeStart);
    if (playerDrivableVehicle) RaceUtils::BlockVehicleControl(playerDrivableVehicle->controller, false);
    // Stops a seating or countdown still under way, which would otherwise go on to start the
    // abandoned race.
    StopAllRoutines();
    // Opponents still waiting on the grid are given autopilots, so that they drive off instead of
    // standing there.
    if (currentRace && !checkPoints.empty()) AddAutopilotsForRacers();
}

// The state is stored before the listeners are called, so they read the new one.
void RaceManager::ChangeState(RaceState state) {
    currentRaceState = state;
    OnRaceStateChanged()(state);
}

// Both callbacks lead on to the exit cutscene, and without an entry cutscene that one starts at
// once.
void RaceManager::EnterToCutscene() {
    if (!enterCutsceneManager) return ExitFromCutscene();
    enterCutsceneManager->Init({this, &RaceManager::ExitFromCutscene}, {this, &RaceManager::ExitFromCutscene});
}

void RaceManager::ExitFromCutscene() {
    if (!exitCutsceneManager) return;
    // Nothing in the race depends on this callback; it logs a line when debug output is on.
    const auto callback = [] {
        if (*GameManager::ShowDebugs) Log::Info("Callback");
    };
    exitCutsceneManager->Init({this, callback}, {this, callback});
}

}
