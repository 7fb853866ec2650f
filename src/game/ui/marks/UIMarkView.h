#pragma once

#include "engine/math/Curve.h"
#include "engine/render/Assets.h"
#include "game/Game.h"

namespace Engine {
class Image;
class Label;
class WidgetGroup;
}

namespace Game {

/// The icon of a target mark.
class UIMarkViewBase : public Component {
public:
    Ref<Image> m_Image;
    Ref<WidgetGroup> m_CanvasGroup;

    void Hide(bool value);
    Color& IconColor();
    void SetIconSprite(SpritePtr sprite);
};

/// The main target's mark: it pulses between two colours and tells the distance.
class UIMarkView : public UIMarkViewBase {
public:
    Ref<Label> m_DistanceLabel;
    Color m_ColorA;
    Color m_ColorB;
    Curve m_Curve;  ///< Over real time.

    void UpdateDistanceLabel(float dist);

protected:
    void OnFrame() override { IconColor() = Lerp(m_ColorA, m_ColorB, m_Curve.Evaluate(Time::UnscaledNow())); }

private:
    std::optional<int> lastDistance;
};

}
