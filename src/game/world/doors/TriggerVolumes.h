#pragma once

#include "game/Game.h"

namespace Game {

/// Inside a building where the player must not stand: puts him back on walkable ground nearby.
class DontGoTrowBuilding : public Component {
protected:
    void OnVolumeEnter(Collider& other) override;
};

/// Where traffic brings the transforming cars sooner.
class FastSpawnArea : public Component {
public:
    static constexpr float dt = 1;  ///< Seconds for which the player still counts as inside.

    bool DebugLog = false;

    static bool PlayerInArea();

protected:
    void OnVolumeStay(Collider& other) override;

private:
    static inline PerRun<float> lastTimeTriggerStay{0};
};

/// Marks the arena's way in.
class ArenaDoor : public Component {};

}
