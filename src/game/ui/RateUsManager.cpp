/*
 * Counts down to a rating dialog and reacts to the answer. The timer's completion asks the manager
 * beside it to show the dialog, a yes stores a flag that stops later prompts, and a no starts a
 * longer countdown.
 */
#include "game/ui/RateUsManager.h"

#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"

namespace Game {

namespace {

constexpr int SecondsAddedPerRefusal = 120;

}

void TimerBehavior::OnStarted() {
    OnComplete.Subscribe(this, &TimerBehavior::TimerComplete);
    Go(totalseconds);
}

void TimerBehavior::Go(int seconds) {
    secondsRemaining = seconds;
    Every(0, 1, &TimerBehavior::Tick);
}

void TimerBehavior::Tick() {
    OnTick(secondsRemaining);
    // Starting from 2, listeners get 2 and then 1, and completion follows that second tick at
    // once. Starting from 0 completes on the first tick.
    if (secondsRemaining >= 1) --secondsRemaining;
    if (secondsRemaining != 0) return;
    OnComplete();
    Stop();
}

void TimerBehavior::TimerComplete() {
    isTimerCompleted = true;
    Object().Get<RateUsManager>()->CheckForRateUsDialog();
}

void RateUsManager::CheckForRateUsDialog() {
    if (Settings::GetInt(rateUsKey) == 0) rateDialog->SetActive(true);
}

void RateUsManager::YesBtn() {
    if (Settings::GetInt(rateUsKey) != 0) return;
    Settings::SetInt(rateUsKey, 1);
    rateDialog->SetActive(false);
    Device::Current().OpenLink(StorePagePrefix + Device::Current().AppIdentifier);
}

void RateUsManager::NoBtn() {
    rateDialog->SetActive(false);
    TimerBehavior& timer = *Object().Get<TimerBehavior>();
    // Only a finished countdown is restarted, so the wait grows once per completion: 300 seconds
    // become 420, then 540.
    if (!std::exchange(timer.isTimerCompleted, false)) return;
    timer.totalseconds += SecondsAddedPerRefusal;
    timer.Go(timer.totalseconds);
}

void MarkeetingScript::RateApp(const std::string& url) {
    Device::Current().OpenLink(url);
}

}
