/*
 * Turns arena progress into roulette spins through one shared chip scale. Survival reads the clock
 * in RuleProcess and pays at most once per whole minute, while the wave rule is paid by the wave
 * counter's event between RuleBegin and RuleEnd.
 */
#include "game/modes/roulette/RouletteRules.h"

#include "game/modes/ArenaScores.h"
#include "game/modes/roulette/RouletteController.h"

namespace Game {

int RouletteChipsAtStage(int stage) {
    if (stage <= 1 || stage % 2 == 0) return 0;
    if (stage == 3) return 1;
    if (stage == 5) return 2;
    return stage <= 39 ? 3 : 4;
}

void SurvivorRouletteRule::RuleProcess() {
    const Ref<SurvivalRouletteController> store = SurvivalRouletteController::Instance();
    if (!store) return;
    const int seconds = SurvivalTimer::CurrentTimeToInt();
    const int minute = seconds / 60;
    // Seconds 180 to 239 all give minute 3, so the first call in that span pays 1 spin and the
    // others return here.
    if (minute == LastTimeCheck) return;
    LastTimeCheck = minute;
    constexpr int FirstPaidSecond = 120;
    if (seconds >= FirstPaidSecond) store->Spins(store->Spins() + RouletteChipsAtStage(minute));
}

void WaveRouletteRule::RuleBegin() {
    ArenaWave::OnNumberUpdate().SubscribeOnce(this, &WaveRouletteRule::WaveHandler);
}

void WaveRouletteRule::RuleEnd() {
    ArenaWave::OnNumberUpdate().Unsubscribe(this, &WaveRouletteRule::WaveHandler);
}

void WaveRouletteRule::WaveHandler(int wave) {
    const Ref<WaveRouletteController> store = WaveRouletteController::Instance();
    const int chips = RouletteChipsAtStage(wave);
    if (store && chips > 0) store->Spins(store->Spins() + chips);
}

}
