#pragma once

#include "game/Game.h"

namespace Game {

class Autopilot;

/// One of an autopilot's five feelers: it reports what stays in the box trigger on its object.
class CollisionTrigger : public Component {
public:
    /// The blocking ones lie beside the vehicle's path, the others across it.
    enum class Sensor { Front, Right, Left, RightBlocking, LeftBlocking };
    static constexpr int SensorCount = 5;

    Sensor SensorType = Sensor::Front;

protected:
    void OnVolumeStay(Collider& other) override;

private:
    Ref<Autopilot> autopilot;
};

}
