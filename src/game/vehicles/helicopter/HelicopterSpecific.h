#pragma once

#include "game/vehicles/VehicleSpecific.h"

namespace Engine {
class Animator;
}

namespace Game {

/// A helicopter's detailed body. Its cabin animator slides the door open for whoever boards or jumps out.
class HelicopterSpecific : public VehicleSpecific {
public:
    static constexpr const char* OpenCabineTrigger = "Open";
    static constexpr const char* EnterAnimatorBool = "EnterIn";

    Ref<Animator> CabinAnimator;
    float GetOutAnimationTime = 3;  ///< Seconds that the interior stays after the pilot has left; above 2.7.

    /// Does nothing without an animator.
    void SwingCabin(bool isGettingIn) const;
};

}
