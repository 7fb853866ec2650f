/*
 * Holds a stat's value and passes it to a display if there is one. Direct changes redraw at once,
 * while regeneration adds a little each physics step and leaves most redrawing to the slow timer.
 */
#include "game/progression/stats/CharacterStat.h"

#include "game/progression/stats/CharacterStatDisplay.h"

namespace Game {

void CharacterStat::Setup(float current, float max) {
    if (max > 0) Max = max;
    Current = current;
    // The display clamps the current value to its own maximum, so the new maximum has to reach it
    // first.
    if (StatDisplay) StatDisplay->SetMax(Max);
    RefreshDisplay();
}

void CharacterStat::Change(float amount) {
    SetAmount(amount);
    if (StatDisplay) StatDisplay->OnChanged(amount);
}

void CharacterStat::Set(float value) {
    Current = Clamp(value, 0, Max);
    RefreshDisplay();
}

float CharacterStat::RegenModifier() const {
    return RegenPerSecond * Time::Step;
}

void CharacterStat::DoFixedUpdate() {
    if (RegenModifier() == 0) return;
    if (Current >= Max) {
        // The last step of regeneration may overshoot, say from 99.9 to 100.1; the next call trims
        // it here.
        Current = Max;
        return;
    }
    Current += RegenModifier();
    slowUpdateProc.ProceedOnFixedUpdate();
    // The timer stops with the regeneration, and would leave the bar just short of full.
    if (Current >= Max) RefreshDisplay();
}

void CharacterStat::RefreshDisplay() {
    if (!StatDisplay) return;
    StatDisplay->SetCurrent(Current);
    StatDisplay->UpdateDisplayValue();
}

}
