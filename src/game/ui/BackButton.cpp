/*
 * Turns the Escape key into a click in two passes: the frame pass records whether this button may
 * answer, and the late pass clicks it if it is interactable.
 */
#include "game/ui/BackButton.h"

#include "engine/input/Keyboard.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Button.h"

namespace Game {

void BackButton::OnFrame() {
    due = *BackButtonsActive && Keyboard::WentDown(Keys::Escape) &&
          (!OnlyOnTop || Reaches(Object().Get<Widget>()->ScreenRect().Center(), Object()));
}

void BackButton::OnLateFrame() {
    if (!std::exchange(due, false)) return;
    // The key does no more than a tap would.
    const Ref<Button> button = Object().Get<Button>();
    if (button && button->Interactable) button->Clicked();
}

}
