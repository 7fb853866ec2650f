#pragma once

#include "game/missions/achievements/Achievement.h"
#include "game/vehicles/VehicleType.h"

namespace Game {

/// Earned by getting into a car of every model on its list. The models still missing are stored beside the record.
class CarThiefAchievement : public Achievement {
public:
    std::vector<VehicleList> carsYouNeed;

    void Init() override;
    void SaveAchiev() override;
    void LoadAchiev() override;
    void GetIntoVehicleEvent(DrivableVehicle& vehicle) override;

private:
    std::string ListKey() const { return achievementName + "CarsList"; }
};

}
