/*
 * Shows the time left of one power-up. Init copies the remaining duration, then OnFrame counts
 * that copy down by frame time, corrects it against the power-up and redraws the label and the
 * filler. The label and the description both read the copy, so they agree with each other.
 */
#include "game/progression/powerups/PowerUpTimeStatusItem.h"

#include "engine/base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "engine/ui/text/Label.h"
#include "game/progression/powerups/GameItemPowerUp.h"
#include "game/ui/UIDescriptor.h"

namespace Game {

namespace {
constexpr float Minute = 60;
}

void PowerUpTimeStatusItem::Init(GameItemPowerUp& powerUp) {
    CurrentPowerUp = powerUp;
    ShowedImage->Sprite = powerUp.ShopVariables.ItemIcon;
    remainingTime = static_cast<float>(powerUp.RemainingDuration);
}

int PowerUpTimeStatusItem::GetRemainingMinutes() const {
    // The copy can slip below zero before the power-up ends; -0.5 would round down to -1 and is
    // shown as 0.
    return std::max(FloorToInt(remainingTime / Minute), 0);
}
int PowerUpTimeStatusItem::GetRemainingSeconds() const {
    return std::max(FloorToInt(std::fmod(remainingTime, Minute)), 0);
}

void PowerUpTimeStatusItem::OnFrame() {
    if (!CurrentPowerUp) return;
    const auto actual = static_cast<float>(CurrentPowerUp->RemainingDuration);
    remainingTime -= Time::Delta();
    // The power-up moves in steps of 3 seconds, so an ordinary gap stays within the limit of 4.
    // While it is paused the copy runs on, and jumps back once it is more than 4 seconds off.
    if (std::abs(remainingTime - actual) > MaxTimeDiff) remainingTime = actual;

    if (TimerText) {
        const int minutes = GetRemainingMinutes();
        // Whole minutes hide the seconds: 125 seconds show as 2m, and only below 60 do the seconds
        // appear.
        TimerText->Text = minutes > 0 ? std::to_string(minutes) + "m" : Format::Padded(GetRemainingSeconds());
    }
    // With 15 of 60 seconds left this is 0.75. The clamp holds it at 0 while more than one
    // Duration is left, as with several units owned.
    if (Filler) Filler->FillAmount = 1 - Clamp01(remainingTime / static_cast<float>(CurrentPowerUp->Duration));
}

void PowerUpTimeStatusItem::ShowDescription() {
    if (!ShowDescriptionOnClick) return;
    // For 125 seconds the bracket reads (02:05).
    const std::string text = fmt::format("{} ({:02}:{:02})", CurrentPowerUp->ShopVariables.Description,
                                         GetRemainingMinutes(), GetRemainingSeconds());
    UIDescriptor::Instance()->ShowInfo(*Object().Get<Widget>(), text, DescriptionShowedTime);
}

}
