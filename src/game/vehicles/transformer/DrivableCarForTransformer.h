#pragma once

#include "game/vehicles/car/DrivableCar.h"

namespace Game {

/// A robot's car form. It keeps the robot's health, has no doors to open, and drowns its driver below a depth.
class DrivableCarForTransformer : public DrivableCar {
public:
    static constexpr float DamagePerDrow = 10;  ///< Per second.
    static constexpr float waterDepth = -14;    ///< Height of the car's middle below which its driver drowns.

    // The robot rides hidden in its own car form. A hero who takes the car gets in and sits as in any other.
    bool HasExitAnimation() const override { return !RobotDrives() && DrivableCar::HasExitAnimation(); }
    bool HasEnterAnimation() const override { return !RobotDrives() && DrivableCar::HasEnterAnimation(); }
    bool IsControlsPlayerAnimations() const override { return RobotDrives(); }
    bool IsAbleToEnter() override { return true; }
    /// Keeps the health that the robot handed over.
    void Init() override;

protected:
    void OnPhysicsStep() override;

private:
    static bool RobotDrives();
};

}
