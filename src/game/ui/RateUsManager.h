#pragma once

#include "game/Game.h"

namespace Game {

/// Counts whole seconds of game time down to the rate prompt beside it.
class TimerBehavior : public Component {
public:
    using TickDelegate = Event<int>;
    using CompleteDelegate = Event<>;

    int totalseconds = 0;
    int secondsRemaining = 0;
    bool isTimerCompleted = false;
    TickDelegate OnTick;  ///< With the seconds remaining.
    CompleteDelegate OnComplete;

    /// The first tick comes at once. A negative time never completes.
    void Go(int seconds);
    void Tick();
    void Stop() { CancelCalls(&TimerBehavior::Tick); }
    void TimerComplete();

protected:
    void OnStarted() override;
};

/// Asks the player to rate the game, ever more rarely, until they agree.
class RateUsManager : public Component {
public:
    std::string rateUsKey = "rateUsKey";
    Ref<SceneObject> rateDialog;
    std::string StorePagePrefix;  ///< The app's identifier is appended.

    void CheckForRateUsDialog();
    void YesBtn();
    void NoBtn();
};

/// Opens the links of buttons.
class MarkeetingScript : public Component {
public:
    void RateApp(const std::string& url);
};

}
