#include "game/ui/tutorial/HintNotePlacement.h"

#include <algorithm>

#include "engine/ui/Widget.h"

namespace Game {

Rect HintNotePlacement::Place(Rect control, Vec2 note, Rect screen, float gap, float middleShare) {
    const Vec2 centre = screen.Center();
    const bool onTheRight = control.Center().x > centre.x;
    Vec2 low{onTheRight ? control.Min.x - gap - note.x : control.Max.x + gap, control.Center().y - note.y / 2};
    low = glm::clamp(low, screen.Min + gap, glm::max(screen.Max - note - gap, screen.Min + gap));

    // Beside a control low on the screen it moves down out of the middle, beside one high up it moves up.
    const Rect middle = Rect::FromCenter(centre, screen.Size() * middleShare);
    if (Rect{low, low + note}.Intersects(middle)) {
        low.y = control.Center().y < centre.y ? std::max(screen.Min.y + gap, middle.Min.y - note.y)
                                              : std::min(screen.Max.y - gap - note.y, middle.Max.y);
    }
    return {low, low + note};
}

void HintNotePlacement::OnLateFrame() {
    if (!Frame || !Frame->Object().IsActive()) return;
    Widget& note = *Object().Get<Widget>();
    const Ref<Widget> screen = Object().Parent() ? Object().Parent()->Get<Widget>() : nullptr;
    if (!screen) return;
    const Rect screenRect = screen->ScreenRect();
    const Rect noteRect = note.ScreenRect();
    const float pixels = noteRect.Width() / std::max(note.Size().x, 1.f);
    const Rect placed = Place(Frame->ScreenRect(), noteRect.Size(), screenRect, Gap * pixels, MiddleShare);
    const Vec2 pivot = placed.Min + note.Pivot() * placed.Size();
    Object().SetPosition({pivot.x, pivot.y, Object().Position().z});
}

}
