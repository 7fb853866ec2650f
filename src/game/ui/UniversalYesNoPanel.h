#pragma once

#include "engine/render/Assets.h"
#include "game/Game.h"

namespace Engine {
class Button;
class Label;
}

namespace Game {

/// The one dialog for every question. It pauses the game while it is up, and a new offer replaces the one on screen.
class UniversalYesNoPanel : public Component {
public:
    /// While false, offers wait; they also wait for a reward panel to close.
    static inline PerRun<bool> CanShow{true};

    Ref<SceneObject> Content;
    Ref<SceneObject> HeaderContent;
    Ref<Label> HeaderText;
    Ref<Label> MessageText;
    Ref<Button> YesButton;  ///< Both show their sprite in a child "Icon".
    Ref<Button> NoButton;
    SpritePtr yesSprite;
    SpritePtr noSprite;
    SpritePtr ShowAdsSprite;  ///< These two stand in while the player is dead.
    SpritePtr LoseMoneySprite;

    static Ref<UniversalYesNoPanel> Instance() { return instance; }

    bool IsShown() const { return Content && Content->IsActiveSelf(); }

    /// The chosen action runs while the game is still paused.
    void DisplayOffer(const std::optional<std::string>& header, std::string message, Callback<> onYesAction,
                      Callback<> onNoAction = {}, bool disableYesBitton = false);
    void DisplayOffer(std::string message, Callback<> onYesAction) {
        DisplayOffer(std::nullopt, std::move(message), std::move(onYesAction));
    }

    void YesClick() { Answer(currentYesAction); }
    void NoClick() { Answer(currentNoAction); }

protected:
    void OnCreated() override { instance = this; }

private:
    Routine ShowWhenAllowed();
    void Show();
    void Answer(Callback<> action);

    static inline Ref<UniversalYesNoPanel> instance;

    Callback<> currentYesAction;
    Callback<> currentNoAction;
    bool timeWasFrozen = false;  ///< By this dialog.
    Task delayedShow;
};

}
