#pragma once

#include "game/Game.h"

namespace Engine {
class Label;
}

namespace Game {

class Qwest;

/// The one countdown of a timed quest or a race, shown on the HUD as minutes and seconds. It fails the quest at 0.
class QwestTimerManager : public Component {
public:
    static constexpr float OfferHelpBelow = 5;  ///< Seconds left from which the time help is offered.

    Ref<Label> TimerText;  ///< Shown only while counting.

    /// Throws when the scene has none.
    static Ref<QwestTimerManager> Instance() { return instance.OrFail("Qwest Timer Manager not found!"); }

    void StartCountdown(float seconds, Qwest& qwest);
    void EndCountdown();
    void AddAdditionalTime(float seconds) { currentTimerValue += seconds; }
    /// A share of the full time, announced in the log.
    void AddAdditionalTimeOfProcentMaxTime(float procent);
    void QwestCanceled(const Qwest& qwest);

    bool Counting() const { return countdown; }
    float TimeLeft() const { return currentTimerValue; }
    Ref<Qwest> TimedQwest() const { return currentQwest; }

protected:
    void OnCreated() override { instance = this; }
    void OnPhysicsStep() override;

private:
    void RefreshReadout();

    static inline Ref<QwestTimerManager> instance;

    bool countdown = false;
    float currentTimerValue = 0;
    float maxTimerValue = 0;
    Ref<Qwest> currentQwest;
    float displayedMin = 0;
    float displayedSec = 0;
};

}
