/*
 * Keeps a flag in the profile that tells whether the benchmark is done with, and loads the
 * benchmark from the menu while it is unset. A profile without the entry reads as false.
 */
#include "game/core/benchmark/PerformanceDetectingManager.h"

#include "engine/animation/Animator.h"
#include "game/core/flow/LoadSceneController.h"
#include "game/core/profile/BaseProfile.h"
#include "game/ui/MenuPanelManager.h"

namespace Game {

bool PerformanceDetectingManager::IsDetected() {
    return BaseProfile::ResolveValue(EnumName(SystemSettingsList::PerformanceDetected), false);
}

void PerformanceDetectingManager::MarkDetected() {
    BaseProfile::StoreValue(true, EnumName(SystemSettingsList::PerformanceDetected));
}

void PerformanceDetectingManager::OnStarted() {
    if (IsDetected()) return;
    // FirstOpen is emptied as well as hidden, so the menu manager no longer holds that panel.
    std::exchange(MenuPanelManager->FirstOpen, {})->Object().SetActive(false);
    Object().Get<LoadSceneController>()->Load();
}

}
