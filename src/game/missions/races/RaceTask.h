#pragma once

#include "game/missions/quests/Qwest.h"
#include "game/missions/races/RaceState.h"

namespace Game {

/// Offers a race and follows it: a win pays the reward of the place reached and moves the quest on; a lost place,
/// the player's death or 30 s out of the race car fail it.
class RaceTask : public BaseTask {
public:
    static constexpr std::string_view StoredType = "Code.Managers.QuestsManager.Tasks.RaceTask";
    static constexpr float TimeToGetBackIn = 30;  ///< Seconds.

    int RaceNumber = 0;  ///< Among the race manager's races.

    void PlayerDeadEvent(DethType) override;
    void GetIntoVehicleEvent(DrivableVehicle& vehicle) override;
    void GetOutVehicleEvent(DrivableVehicle& vehicle) override;
    void TaskStart() override;
    void Cancel() override;
    void Finished() override;
    void Release() override;

    /// Hears every change of the race's state.
    void CheckForComplete(RaceState state);
    /// Hears every place given.
    void CheckForLose(int opponentPlace, int playerPlace);
    /// The player's race car.
    static bool CheckCondition(const DrivableVehicle& vehicle);

    std::string_view RuntimeType() const override { return StoredType; }
    void Describe(Archive& archive) override;

private:
    void Unsubscribe();
    /// Takes the mark off the race car, and stops the countdown if it is this task's.
    void DropReturnWatch();

    RaceState raceState = RaceState::BeforeStart;
    Ref<SceneObject> searchGo;
    int playerPlace = 0;  ///< 0 until the player finishes.
};

}
