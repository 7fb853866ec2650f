/*
 * Switches the widgets of the vehicle and character panels on as a panel opens and off as it
 * closes, so that a closed panel's sticks publish nothing. Boarding panels also run a timer that
 * reveals the get-out button.
 */
#include "game/input/panels/ControlPanels.h"

#include "game/input/widgets/ControlButtonManager.h"
#include "game/input/widgets/Sticks.h"
#include "game/input/widgets/TouchPad.h"

namespace Game {

void AimingControls::EnableWidgets(bool open) const {
    AimJoystick->SetEnabled(false);
    RotatePad->SetEnabled(open);
    MoveJoystick->SetEnabled(open);
}

void CarControlPanel::EnableSticks(bool open) const {
    // Sticks on hidden children are switched too, so none is left in the wrong state when its
    // object is shown later.
    for (const Ref<StickWidget>& stick : Object().GetAllInChildren<StickWidget>(Inactive::Include))
        stick->SetEnabled(open);
}

void BoardingPanel::OnOpen() {
    GetOutButton->SetActive(false);
    After(GetInAnimationLength, &BoardingPanel::DefferedGetOutButtonActivate);
}

void BoardingPanel::OnClose() {
    GetOutButton->SetActive(false);
    // Without this, a panel closed during the boarding animation would still show its button when
    // the timer ran out.
    CancelCalls(&BoardingPanel::DefferedGetOutButtonActivate);
}

void BikeControlPanel::OnOpen() {
    EnableWidgets(true);
    BoardingPanel::OnOpen();
}

void BikeControlPanel::OnClose() {
    EnableWidgets(false);
    BoardingPanel::OnClose();
}

void BikeControlPanel::EnableWidgets(bool open) const {
    for (const Ref<Joystick>& stick : Joysticks) stick->SetEnabled(open);
    ButtonManager->SetEnabled(open);
}

void HelicopterControlPanel::SetComponentActiveStatus(bool status) const {
    EnableWidgets(status);
    GetOutButton->SetActive(false);
}

void MechControlPanel::OnClose() {
    AimingPanel::OnClose();
    ShowRotationButtons(false);
}

void MechControlPanel::ShowRotationButtons(bool shown) const {
    RotateLeft->SetActive(shown);
    RotateRight->SetActive(shown);
}

}
