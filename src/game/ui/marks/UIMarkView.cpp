/*
 * Applies a mark's look to its widgets; hiding only clears the alpha, so the object stays active.
 */
#include "game/ui/marks/UIMarkView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "engine/ui/text/Label.h"

namespace Game {

void UIMarkViewBase::Hide(bool value) {
    m_CanvasGroup->Alpha = value ? 0 : 1;
}

Color& UIMarkViewBase::IconColor() {
    return m_Image->Tint;
}

void UIMarkViewBase::SetIconSprite(SpritePtr sprite) {
    m_Image->Sprite = std::move(sprite);
}

void UIMarkView::UpdateDistanceLabel(float dist) {
    const int metres = ToInt(dist);
    // lastDistance starts empty, so the first call always writes; later ones rebuild the text only
    // when the whole number changes.
    if (std::exchange(lastDistance, metres) != metres) m_DistanceLabel->Text = std::to_string(metres) + " M";
}

}
