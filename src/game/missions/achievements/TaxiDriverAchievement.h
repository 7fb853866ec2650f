#pragma once

#include "game/missions/achievements/Achievement.h"

namespace Game {

/// Earned by driving a taxi for ten minutes in all. The time driven is stored whole seconds at a time.
class TaxiDriverAchievement : public Achievement {
public:
    static constexpr float StartTime = 600;  ///< Seconds.

    float timeLeft = StartTime;  ///< Seconds.
    bool isTimerOn = false;

    void Init() override;
    void SaveAchiev() override;
    void LoadAchiev() override;
    void GetIntoVehicleEvent(DrivableVehicle& vehicle) override;
    void GetOutVehicleEvent(DrivableVehicle&) override { isTimerOn = false; }
    void PlayerDeadEvent(DethType) override { isTimerOn = false; }

protected:
    void OnLateFrame() override;
    void OnDestroyed() override { isTimerOn = false; }
};

}
