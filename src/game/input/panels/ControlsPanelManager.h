#pragma once

#include <map>

#include "game/input/panels/ControlPanel.h"

namespace Game {

class MenuPanelManager;

/// Keeps exactly one control panel open.
class ControlsPanelManager : public Component {
public:
    static Ref<ControlsPanelManager> Instance();

    /// Throws for a kind without a panel.
    void SwitchPanel(ControlsType controlsType);
    void SwitchSubPanel(ControlsType controlsType, int subPanelIndex);
    void SetUpPanels();
    SceneObject& GetControlPanel(ControlsType controlsType);

protected:
    void OnCreated() override;

private:
    static inline Ref<ControlsPanelManager> instance;

    /// The panel that a switcher opens first, through any switchers nested in it.
    static Ref<ControlPanel> GetControlPanel(const MenuPanelManager& switcher);
    Ref<ControlPanel> PanelOf(ControlsType controlsType) const;

    Ref<ControlPanel> activePanel;
    std::map<ControlsType, Ref<ControlPanel>> panels;
};

}
