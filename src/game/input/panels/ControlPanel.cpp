/*
 * Finds a panel's animator and swaps the visible panel among several, telling the old and the new
 * one.
 */
#include "game/input/panels/ControlPanel.h"

#include "engine/animation/Animator.h"

namespace Game {

Ref<Animator> ControlPanel::GetPanelAnimator() const {
    return Object().Get<Animator>();
}

void SubPanelsController::OnOpen(int index) {
    // Also rejects every index while the list is empty, so the lookups below stay in range.
    if (index == currentPanelIndex || index < 0 || index >= std::ssize(ControlPanels)) return;
    CheckControlPanel(*ControlPanels[currentPanelIndex], false);
    CheckControlPanel(*ControlPanels[index], true);
    currentPanelIndex = index;
}

void SubPanelsController::CheckControlPanel(SceneObject& panel, bool open) {
    panel.SetActive(open);
    if (const Ref<ControlPanel> controls = panel.Get<ControlPanel>()) open ? controls->OnOpen() : controls->OnClose();
}

}
