#pragma once

#include "game/vehicles/ai/Autopilot.h"

namespace Game {

/// Drives a traffic robot car after the player; on catching up it unfolds into its robot, which takes up the fight.
class TransformerAutopilot : public Autopilot {
public:
    Ref<SceneObject> transformer;  ///< The robot that came out of the car.

    void DropPassangers() override;
    void DropedCopKillEvent() override { DriverWasKilled = true; }
    void ChangeDropedCopKillEvent() override;

private:
    void OnRobotReturned(SceneObject& robot);
};

}
