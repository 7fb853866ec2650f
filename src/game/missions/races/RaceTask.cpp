/*
 * Starts a race for a quest and turns its outcome into progress or failure. Two events drive it
 * while it is subscribed: each place handed out in the result table reaches CheckForLose, which
 * remembers the player's place, and each change of state reaches CheckForComplete, which reads
 * that place at the finish. The player's place therefore has to be stored before the Finish state
 * arrives. Leaving the race car opens a second watch, a countdown with a mark on the car, which
 * getting back in takes down.
 */
#include "game/missions/races/RaceTask.h"

#include "game/core/codec/Archive.h"
#include "game/missions/events/GameEventManager.h"
#include "game/missions/quests/QwestTimerManager.h"
#include "game/missions/races/QuestToRaceAdapter.h"
#include "game/missions/races/Race.h"
#include "game/missions/races/RaceManager.h"
#include "game/missions/races/RaceUtils.h"
#include "game/missions/races/UiRaceManager.h"
#include "game/missions/search/SearchProcessing.h"
#include "game/vehicles/DrivableVehicle.h"

namespace Game {

bool RaceTask::CheckCondition(const DrivableVehicle& vehicle) {
    return vehicle.Object().Tag == RaceUtils::PlayerRacer;
}

// A repeated quest begins afresh: a win remembered from the last time would keep its failure from ending the race.
void RaceTask::TaskStart() {
    raceState = RaceState::BeforeStart;
    playerPlace = 0;
    BaseTask::TaskStart();
    RaceManager::OnRaceStateChanged().Subscribe(this, &RaceTask::CheckForComplete);
    ResultTableInfoPanel::OnRacerFinished().Subscribe(this, &RaceTask::CheckForLose);
    QuestToRaceAdapter& adapter = *QuestToRaceAdapter::Instance();
    adapter.Start(adapter.StartUniversalYesNoPanel(RaceNumber, CurrentQwest));
}

void RaceTask::Cancel() {
    BaseTask::Cancel();
    Unsubscribe();
    DropReturnWatch();
}

void RaceTask::Finished() {
    BaseTask::Finished();
    // A race still under way ends with the task. After a finish DeInit is not called from here,
    // because it would cut short the pause that follows the finish.
    if (raceState != RaceState::Finish) RaceManager::Instance()->DeInit();
    Unsubscribe();
    DropReturnWatch();
}

void RaceTask::Release() {
    Unsubscribe();
    DestroySearchObject(searchGo);
    BaseTask::Release();
}

void RaceTask::Unsubscribe() {
    RaceManager::OnRaceStateChanged().Unsubscribe(this, &RaceTask::CheckForComplete);
    ResultTableInfoPanel::OnRacerFinished().Unsubscribe(this, &RaceTask::CheckForLose);
}

void RaceTask::DropReturnWatch() {
    DestroySearchObject(searchGo);
    const Ref<QwestTimerManager> timer = QwestTimerManager::Instance();
    // The timer is shared, so a countdown that runs for another quest is left alone.
    if (timer->Counting() && timer->TimedQwest() == CurrentQwest) timer->EndCountdown();
}

void RaceTask::CheckForComplete(RaceState state) {
    raceState = state;
    if (state != RaceState::Finish) return;
    const Race& race = *RaceManager::Instance()->GetCurrentRace();
    // Places count from 1 and rewards from 0. With three rewards, place 3 takes rewards[2]; place
    // 4, or 0 for no place, leaves the quest's rewards as they were.
    if (playerPlace >= 1 && playerPlace <= static_cast<int>(race.rewards.size()))
        CurrentQwest->Rewards = race.rewards[playerPlace - 1];
    MoveTo(NextTask);
}

void RaceTask::CheckForLose(int opponentPlace, int place) {
    playerPlace = place;
    // Once the player has a place, no later finisher can fail the quest. Before that, only the
    // opponent who takes minPlaceForWin does: if it is 3, opponents in places 1 and 2 change
    // nothing and the third ends it.
    if (playerPlace > 0) return;
    const Ref<Race> race = RaceManager::Instance()->GetCurrentRace();
    if (race && opponentPlace == race->minPlaceForWin) GameEventManager::Instance()->QwestFailed(*CurrentQwest);
}

void RaceTask::GetOutVehicleEvent(DrivableVehicle& vehicle) {
    if (!CheckCondition(vehicle)) return;
    QwestTimerManager::Instance()->StartCountdown(TimeToGetBackIn, *CurrentQwest);
    // An earlier search goes first, so that leaving the car again does not leave two marks.
    DestroySearchObject(searchGo);
    searchGo = MakeSearchObject("RaceTask");
    const Ref<Race> race = RaceManager::Instance()->GetCurrentRace();
    AddSearch<DrivableVehicle>(*searchGo, 1, race ? race->marksType : "Enter",
                               [](const DrivableVehicle& car) { return CheckCondition(car); });
}

void RaceTask::GetIntoVehicleEvent(DrivableVehicle& vehicle) {
    if (!CheckCondition(vehicle)) return;
    DropReturnWatch();
}

void RaceTask::PlayerDeadEvent(DethType) {
    DropReturnWatch();
    GameEventManager::Instance()->QwestFailed(*CurrentQwest);
}

void RaceTask::Describe(Archive& archive) {
    archive.Member("RaceNumber", RaceNumber);
    BaseTask::Describe(archive);
}

}
