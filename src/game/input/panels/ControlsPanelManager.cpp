/*
 * Lists the control panels under this object by type and switches between them, with activePanel
 * naming the open one. On creation the panels are listed first, so that their static handles are
 * set, and then the panel that the menu switcher opens first is taken as active. Later switches
 * look their panel up in the map.
 */
#include "game/input/panels/ControlsPanelManager.h"

#include "engine/animation/Animator.h"
#include "game/ui/MenuPanelManager.h"

namespace Game {

Ref<ControlsPanelManager> ControlsPanelManager::Instance() {
    // Lets callers reach the manager before its OnCreated has run.
    if (!instance) instance = Scenes::FindObject("UI/Canvas/Game/Controls")->Get<ControlsPanelManager>();
    return instance;
}

void ControlsPanelManager::OnCreated() {
    instance = this;
    SetUpPanels();
    activePanel = GetControlPanel(*Object().Get<MenuPanelManager>());
    activePanel->OnOpen();
}

void ControlsPanelManager::SetUpPanels() {
    panels.clear();
    for (const Ref<ControlPanel>& panel : Object().GetAllInChildren<ControlPanel>(Inactive::Include)) {
        panel->OnListed();
        // Sub-panels are told of the listing but not stored. Of two panels with one type the first
        // found stays, and the second is only logged.
        if (panel.Is<SubPanel>() || panels.emplace(panel->GetPanelType(), panel).second) continue;
        Log::Error("There are two control panels for {}", EnumName(panel->GetPanelType()));
    }
}

void ControlsPanelManager::SwitchPanel(ControlsType controlsType) {
    const Ref<ControlPanel> panel = PanelOf(controlsType);
    if (!panel || panel == activePanel) return;
    // The old panel closes before the new one opens, so that its widgets let go of axis names that
    // both may use.
    activePanel->OnClose();
    Object().Get<MenuPanelManager>()->OpenPanel(*panel->GetPanelAnimator());
    panel->OnOpen();
    activePanel = panel;
}

void ControlsPanelManager::SwitchSubPanel(ControlsType controlsType, int subPanelIndex) {
    SwitchPanel(controlsType);
    // Runs even when the panel was open already, so it can change the sub-panel alone.
    if (const auto controller = activePanel.As<SubPanelsController>()) controller->OnOpen(subPanelIndex);
}

SceneObject& ControlsPanelManager::GetControlPanel(ControlsType controlsType) {
    // Lists afresh, so that this also works before OnCreated.
    SetUpPanels();
    return PanelOf(controlsType)->Object();
}

Ref<ControlPanel> ControlsPanelManager::GetControlPanel(const MenuPanelManager& switcher) {
    const SceneObject& first = switcher.FirstOpen->Object();
    if (const Ref<ControlPanel> panel = first.Get<ControlPanel>()) return panel;
    if (const Ref<MenuPanelManager> nested = first.Get<MenuPanelManager>()) return GetControlPanel(*nested);
    Log::Error("Check '{}' for a ControlPanel or a MenuPanelManager component", first.Path());
    Fail("Can't find ControlPanel component or MenuPanelManager");
}

Ref<ControlPanel> ControlsPanelManager::PanelOf(ControlsType controlsType) const {
    const auto found = panels.find(controlsType);
    if (found == panels.end()) Fail("There is no control panel for " + EnumName(controlsType));
    return found->second;
}

}
