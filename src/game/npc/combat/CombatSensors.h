#pragma once

#include "game/Game.h"

namespace Game {

class SmartHumanoidController;

/// The combat brain's eyes: a wide trigger that offers it whoever comes in.
class NPCSensor : public Component {
public:
    bool DebugLog = false;
    Ref<SmartHumanoidController> SmartNpcController;

protected:
    void OnVolumeEnter(Collider& other) override;
    void OnVolumeExit(Collider& other) override;

private:
    bool IsListenedTo() const;
};

/// A feeler that tells the combat brain that one side is blocked.
class SmartHumanoidCollisionTrigger : public Component {
public:
    enum class HumanoidSensorType { Front, Right, Left };

    HumanoidSensorType SensorType = HumanoidSensorType::Front;
    Ref<SmartHumanoidController> HumanoidController;

protected:
    void OnVolumeStay(Collider&) override;
};

}
