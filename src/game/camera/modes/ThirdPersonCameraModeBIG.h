#pragma once

#include "game/camera/modes/FollowCameraMode.h"

namespace Game {

/// Follows the hero on foot, on walls and in super flight.
class ThirdPersonCameraModeBIG : public FollowCameraMode {
public:
    bool AutoReset = true;       ///< The view swings back behind the hero after the player has turned it.
    float AutoResetTimeout = 1;  ///< Seconds of rest before that.
    float AutoResetSpeed = 1;
    std::vector<std::string> SteeringSets;  ///< In these the view steers the hero, and so stays as it is put.
    float AutoAimSensitivity = 1;
    float AutoAimDuration = 0.2f;  ///< Seconds for which each press of aim turns the view to the target.

    Modes::Type Type() const override { return Modes::Type::ThirdPersonBig; }
    void GameUpdate() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

private:
    void DriftWithMovement();
    Vec3 TurnedBackBehindTarget(Vec3 direction);
    void TurnToAutoAimTarget();

    bool hasRotated = false;  ///< Since the last completed return.
    float currentAutoAimDuration = 0;
    bool currentAutoAimPerformed = false;
};

}
