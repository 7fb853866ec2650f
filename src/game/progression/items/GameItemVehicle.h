#pragma once

#include "game/progression/items/GameItem.h"
#include "game/progression/stats/StatAttribute.h"

namespace Game {

class GameItemVehicle : public GameItem {
public:
    // Over all vehicles of the catalogue. The shop scales its bars by them.
    static inline PerRun<float> maxSpeed;
    static inline PerRun<float> maxAcceleration;
    static inline PerRun<float> maxHealth;

    Template VehiclePrefab;
    std::vector<StatAttribute> StatAttributes;  ///< Speed, acceleration and health are read from the template.
    std::vector<AdditionalFeature> AdditionalFeatures;

    /// The best figure of that stat; null for one that is not compared.
    static float* BestOf(StatsList stat) {
        switch (stat) {
            case StatsList::DrivingMaxSpeed: return &*maxSpeed;
            case StatsList::CarAcceleration: return &*maxAcceleration;
            case StatsList::CarHealth: return &*maxHealth;
            default: return nullptr;
        }
    }

    void Init() override;
    bool SameParametrWithOther(const ItemParameters& parameters) const override {
        return BeginsWith(parameters, VehiclePrefab);
    }
};

}
