/*
 * Shows the consent panel if the benchmark is done and no consent is stored, and otherwise
 * switches its object off. Confirm stores the consent, hides the panel and starts a routine that
 * waits out the accept sound before it releases the music and the back buttons.
 */
#include "game/core/flow/PrivacyViewController.h"

#include "engine/platform/Device.h"
#include "engine/ui/Widget.h"
#include "game/core/benchmark/PerformanceDetectingManager.h"
#include "game/core/profile/BaseProfile.h"
#include "game/core/sound/SoundManager.h"
#include "game/ui/BackButton.h"

namespace Game {

void PrivacyViewController::OnStarted() {
    const bool detected = PerformanceDetectingManager::IsDetected();
    if (BaseProfile::ResolveValue(ConfirmedKey, false) || !detected) return Object().SetActive(false);
    MuteMusic();
    ShowPanel(true);
    BackButton::ChangeBackButtonsStatus(false);
    holdsBackButtons = true;
}

void PrivacyViewController::ShowPanel(bool show) {
    m_CanvasGroup->Alpha = show ? 1 : 0;
    m_CanvasGroup->Interactable = show;
}

void PrivacyViewController::Confirm() {
    BaseProfile::StoreValue(true, ConfirmedKey);
    ShowPanel(false);
    Start(BehaviorOnAccept());
}

Routine PrivacyViewController::BehaviorOnAccept() {
    SoundManager::PlaySoundAtPosition(m_AcceptSound, Object().Position());
    // Counted in real time, so the game's time scale does not stretch the wait.
    co_await RealSeconds(m_AcceptSound->Length());
    Release();
    Object().SetActive(false);
}

void PrivacyViewController::Release() {
    // Release runs after the accept sound and again on destruction. The flag gives the back
    // buttons back once, and only if this panel took them.
    if (std::exchange(holdsBackButtons, false)) BackButton::ChangeBackButtonsStatus(true);
    if (SoundManager::Instance()->MusicMuted()) UnmuteMusic();
}

void PrivacyViewController::OpenLink() {
    Device::Current().OpenLink(m_Link);
}

void PrivacyViewController::MuteMusic() {
    SoundManager::Instance()->SetMusicMuted(true);
}

void PrivacyViewController::UnmuteMusic() {
    SoundManager::Instance()->SetMusicMuted(false);
}

}
