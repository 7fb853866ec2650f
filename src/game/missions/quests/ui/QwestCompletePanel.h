#pragma once

#include "engine/render/Assets.h"
#include "game/Game.h"

namespace Engine {
class Image;
class Label;
}

namespace Game {

struct UniversalReward;

/// One line of the completion panel.
class QwestCompleteLineContent : public Component {
public:
    Ref<Image> ImageSample;
    Ref<Label> TextSample;
};

/// Lists what a finished quest or an unlocked achievement paid, with the game paused beneath it.
class QwestCompletePanel : public Component {
public:
    static constexpr Color LineColor{1, 1, 1, 1};
    static constexpr Color GainedRespect{0, 1, 0, 1};
    static constexpr Color LostRespect{1, 0, 0, 1};

    Ref<SceneObject> MissionCompletePanel;
    Ref<SceneObject> ContentContainer;
    TemplateOf<QwestCompleteLineContent> LineWithTextSample;
    TemplateOf<QwestCompleteLineContent> LineWithImageSample;
    Ref<Label> HeaderText;

    /// Throws when the scene has none.
    static Ref<QwestCompletePanel> Instance() { return instance.OrFail("Qwest Complete Panel Not Find"); }
    static bool HasInstance() { return static_cast<bool>(instance); }

    /// Nothing for a reward that gives nothing.
    void ShowCompletedQwestInfo(std::string_view header, const UniversalReward& reward);
    /// The close button.
    void HideQwestInfo();
    void AddTextInfo(std::string text, Color color);
    void AddImageInfo(SpritePtr sprite);
    QwestCompleteLineContent& CreateNewLine(const TemplateOf<QwestCompleteLineContent>& sample);

    /// Also while the panel waits for a dialog or an offer to close.
    bool IsShown() const { return rewardShow; }

protected:
    void OnCreated() override { instance = this; }
    void OnFrame() override;

private:
    Routine HideAtFrameEnd();

    static inline Ref<QwestCompletePanel> instance;

    bool timeWasFreezed = false;
    bool rewardShow = false;
};

}
