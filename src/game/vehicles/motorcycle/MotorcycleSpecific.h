#pragma once

#include "game/vehicles/car/CarSpecific.h"

namespace Game {

class MyCustomIK;

/// A motorcycle's detailed body: its handlebar, how far it turns and leans, and the rider's hands on the grips.
class MotorcycleSpecific : public CarSpecific {
public:
    Ref<SceneObject> DriverModel;
    Ref<SceneObject> Helm;              ///< The handlebar, which turns about its local Z axis.
    float HelmAngle = 40;               ///< Degrees at full lock.
    Ref<SceneObject> FrontWheelPoint;   ///< Holds the front wheel's model in the fork while ridden.
    float MaxLeanAngle = 35;            ///< Degrees into a turn at full lock.
    Ref<MyCustomIK> HandsIKController;  ///< Limbs "RightArm" and "LeftArm", whose targets are the grips.
};

}
