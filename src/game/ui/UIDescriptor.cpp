/*
 * Attaches the single tooltip to the widget it describes, places it on the side facing the
 * screen's middle, and hides it after a delay or on request.
 */
#include "game/ui/UIDescriptor.h"

#include "engine/platform/Device.h"
#include "engine/ui/Widget.h"
#include "engine/ui/text/Label.h"

namespace Game {

void UIDescriptor::ShowInfo(Widget& showedRectTransform, std::string description, float showedTime) {
    SceneObject& own = Object();
    own.SetParent(showedRectTransform.Object());
    Container->SetActive(true);

    const Vec2 subject(showedRectTransform.Object().Position());
    const Vec2 middle = Device::Current().ScreenSize() * 0.5f;
    const Vec2 side(subject.x > middle.x ? -1 : 1, subject.y > middle.y ? -1 : 1);
    // Half of both sizes separates the two positions. Widths of 100 and 60 shift the tooltip by
    // 80, to the left for a subject right of the middle.
    own.SetLocalPosition(Vec3(side * (own.Get<Widget>()->Size() + showedRectTransform.Size()) * 0.5f, 0));
    own.SetLocalScale(Vec3(1));

    DescriptionText->Text = std::move(description);
    // The previous tooltip's timer would otherwise hide this one too early.
    StopAllRoutines();
    Start(HideAfter(showedTime));
}

Routine UIDescriptor::HideAfter(float seconds) {
    co_await RealSeconds(seconds);
    HideInfo();
}

void UIDescriptor::HideInfo() {
    if (Container) Container->SetActive(false);
    StopAllRoutines();
}

}
