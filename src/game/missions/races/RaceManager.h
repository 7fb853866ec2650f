#pragma once

#include <memory>

#include "game/missions/races/RaceState.h"
#include "game/missions/races/Racer.h"

namespace Game {

class ControlableObjectRespawner;
class CutsceneManager;
class DrivableVehicle;
class Race;

/// Runs one race at a time: it sets the grid, seats the player in a car like the garage's, counts him round the
/// checkpoints and finishes him. The opponents count themselves, through their autopilots.
class RaceManager : public Component {
public:
    static constexpr float CheckDistance = 30;  ///< A checkpoint nearer than this is reached.

    Template nextPointHighlighterPrefab;     ///< Stands on the next checkpoint.
    Ref<ControlableObjectRespawner> garage;  ///< Its template is the player's race car.
    std::vector<Ref<Race>> races;
    Ref<CutsceneManager> enterCutsceneManager;
    Ref<CutsceneManager> exitCutsceneManager;

    static Ref<RaceManager> Instance() { return instance.OrFail("RaceManager is not initialized"); }
    /// On every change of state. Its listeners are dropped with the manager.
    static RaceStateChanged& OnRaceStateChanged() { return *onRaceStateChanged; }

    /// Sets the grid of that race and spawns it.
    void InitRace(int raceNumber);
    /// Ends the race in any state; after a finish it is the way out of the pause.
    void DeInit();
    Vec3 GetDriverVehicleSpawnPosition() const;

    int GetLaps() const { return laps; }
    int GetCurrentLap() const { return lapIndex; }
    Ref<Race> GetCurrentRace() const { return currentRace; }
    RaceState GetState() const { return currentRaceState; }
    Ref<DrivableVehicle> GetPlayerVehicle() const { return playerDrivableVehicle; }
    int GetCheckpointIndex() const { return checkpointIndex; }

protected:
    void OnCreated() override { instance = this; }
    void OnPhysicsStep() override;
    void OnDestroyed() override { OnRaceStateChanged().Clear(); }

private:
    void SpawnRacers();
    Routine InitPlayerRacer();
    Routine StartRace();
    void Finish();
    void QuitRace();
    void AddAutopilotsForRacers();
    void ChangeState(RaceState state);
    void EnterToCutscene();
    void ExitFromCutscene();
    void PointArrowAtCheckpoint();
    float CountdownSeconds() const;
    void SwitchRadio(bool on) const;

    static inline Ref<RaceManager> instance;
    static inline PerRun<RaceStateChanged> onRaceStateChanged;

    RaceState currentRaceState = RaceState::BeforeStart;
    Ref<SceneObject> nextPointHighlighter;
    Ref<DrivableVehicle> playerDrivableVehicle;
    Ref<Race> currentRace;
    std::vector<std::unique_ptr<Racer>> racers;  ///< The opponents, until the next race.
    bool isAutopiloted = false;
    std::vector<Vec3> vehicleSpawnPositions;  ///< Offsets from the start point; the player's is the last.
    std::vector<Ref<SceneObject>> checkPoints;
    int checkpointIndex = 0;
    float distanceToPoint = 0;
    int laps = 1;
    int lapIndex = 0;  ///< Laps the player has completed.
    std::unique_ptr<Racer> playerRacer;
};

}
