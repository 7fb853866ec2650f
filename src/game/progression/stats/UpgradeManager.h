#pragma once

#include "game/Game.h"
#include "game/progression/stats/StatsList.h"

namespace Engine {
class Image;
class Slider;
}

namespace Game {

/// One tab of the upgrade screen.
struct UpgradePanel {
    std::string name;
    PanelsList type = PanelsList::none;
    Ref<SceneObject> OnState;
    Ref<SceneObject> OffState;
};

/// The button of one stat.
class UpgradeElement : public Component {
public:
    PanelsList panel = PanelsList::none;
    StatsList stat = StatsList::none;
    Ref<Image> ButtonImage;   ///< Pale while the player's level is too low.
    Ref<Slider> progressBar;  ///< The points spent.

    void Upgrade();
    /// Brings its tab to the front.
    void SwitchButton();
    void UpdateButtonImage();

protected:
    void OnStarted() override;
    void OnActivated() override { UpdateButtonImage(); }
};

/// Spends upgrade points on stats.
class UpgradeManager : public Component {
public:
    std::vector<UpgradePanel> Panels;
    std::vector<int> LevelPerStatLevel;  ///< The player level that the next point needs, by the points already spent.

    static Ref<UpgradeManager> Instance() { return Scenes::FindCached(instance); }

    void Upgrade(UpgradeElement& element);
    bool EnoughLevelForStatUping(const UpgradeElement& element) const;
    void SwitchBackground(PanelsList panel);

protected:
    void OnCreated() override;

private:
    static inline Ref<UpgradeManager> instance;
};

}
