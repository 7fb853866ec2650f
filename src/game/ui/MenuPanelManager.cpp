/*
 * Keeps at most one panel current, and both ways of opening one pass through the same replacement
 * step. That step closes the old panel, stores and activates the new one, sets its animator flag
 * and plays the switch sound.
 */
#include "game/ui/MenuPanelManager.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Device.h"
#include "game/core/profile/BaseProfile.h"

namespace Game {

namespace {

void SetOpen(Animator& panel, bool open) {
    if (panel.IsInitialized()) panel.SetBool(MenuPanelManager::AnimKey, open);
}

}

void MenuPanelManager::OnStarted() {
    // A panel opened before the start keeps its place.
    if (FirstOpen && !_currentPanelAnimator) OpenPanel(FirstOpen);
}

void MenuPanelManager::OpenPanel(Ref<Animator> panel) {
    // Asking for the open panel again neither restarts its animation nor replays the sound.
    if (panel == _currentPanelAnimator) return;
    ShowInstead(panel, true);
}

void MenuPanelManager::SwitchPanel(Ref<Animator> panel) {
    // Switching to the open panel returns to `FirstOpen`; switching to another one shows that.
    ShowInstead(panel == _currentPanelAnimator ? FirstOpen : panel, false);
}

void MenuPanelManager::ShowInstead(Ref<Animator> panel, bool animated) {
    CloseCurrentPanel();
    _currentPanelAnimator = panel;
    if (panel) {
        panel->Object().SetActive(true);
        SetOpen(*panel, animated);
    }
    PlaySwitchSound();
}

void MenuPanelManager::CloseCurrentPanel() {
    // The current panel is cleared first, so a second close finds none and does nothing.
    const Ref<Animator> panel = std::exchange(_currentPanelAnimator, {});
    if (!panel) return;
    SetOpen(*panel, false);
    panel->Object().SetActive(false);
}

void MenuPanelManager::PlaySwitchSound() {
    if (const Ref<AudioSource> sound = Object().Get<AudioSource>(); sound && sound->IsLive()) sound->Play();
}

void MenuPanelManager::ResetSaves() {
    BaseProfile::ClearBaseProfileWithoutSystemSettings();
}

void MenuPanelManager::ExitApplication() {
    Device::Current().QuitRequested = true;
}

}
