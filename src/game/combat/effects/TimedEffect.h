#pragma once

#include "game/Game.h"

namespace Game {

/// Something that runs for a while once started: the timer that buffs and their visuals share.
class TimedEffect : public Component {
public:
    bool DebugLog = false;
    float EffectDuration = 5;        ///< Seconds; 0 runs until it is stopped.
    bool StackableDuration = false;  ///< A repeated start adds to the time left in place of restarting it.

    bool IsActive() const { return effectIsActive; }
    virtual void StartEffect();
    virtual void StopEffect();

protected:
    void OnPhysicsStep() override;

    bool effectIsActive = false;

private:
    float timeToStop = 0;  ///< 0 for never.
};

}
