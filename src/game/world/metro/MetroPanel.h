#pragma once

#include "engine/render/Assets.h"
#include "game/Game.h"

namespace Engine {
class Animator;
}

namespace Game {

class MenuPanelManager;
class Metro;
class MetroManager;

/// The map of the stations, over the paused game: one tap on a station chooses it, a second rides there.
class MetroPanel : public Component {
public:
    struct AnimationSetup {
        float Scale = 2;  ///< Of the chosen station's icon at the height of its pulse.
        Color StartColor{0.25f, 1, 0.35f, 1};
        Color EndColor{1, 1, 1, 1};
        float timePerFrame = 2;  ///< Seconds of one pulse.
    };

    SpritePtr MenuMapSprite;
    SpritePtr MetroMapSprite;
    float NormalScale = 1;
    Ref<Animator> MetroPaneleAnimator;
    Ref<MenuPanelManager> MenuManager;
    AnimationSetup AnimationSettings;

    /// The panel stays hidden until the first ride, so it is looked for among the hidden too.
    static Ref<MetroPanel> Instance() { return instance ? instance : instance = Scenes::Find<MetroPanel>(Inactive::Include); }

    void Open();
    void CheckSelected();
    void AnimateMetro();

protected:
    void OnCreated() override { instance = this; }
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;

private:
    MetroManager& Manager();

    static inline Ref<MetroPanel> instance;

    Ref<MetroManager> manager;
    Ref<Metro> animatedMetro;
    float timer = 0;
    bool shown = false;
};

}
