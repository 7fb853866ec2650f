/*
 * Translates presses on the full map into mark positions and two-finger movement into a zoom axis.
 * Screen points become metre offsets from the map's centre before they reach the minimap.
 */
#include "game/ui/map/MapGestures.h"

#include "engine/input/Touches.h"
#include "engine/render/Camera.h"
#include "engine/ui/Widget.h"
#include "game/ui/map/MiniMap.h"

namespace Game {

namespace {

constexpr float FramesPerTouchTime = 100;

}

void TouchPadForUserMark::OnPointerDown(const PointerEvent& pointer) {
    lastPointerPosition = pointer.Position;
    lastMarkPosition = MapOffsetOf(pointer.Position);
    touching = true;
    heldFrames = 0;
}

void TouchPadForUserMark::OnPointerUp(const PointerEvent& pointer) {
    MiniMap::Instance()->MarkOnClick(MapOffsetOf(pointer.Position));
    touching = false;
}

void TouchPadForUserMark::OnFrame() {
    // Once the finger strays too far the press stays disqualified, even if it comes back.
    touching = touching && Distance(Touches::PrimaryPosition(), lastPointerPosition) <= DraggingTolerance;
    // A `TouchTime` of 1 drops the mark on the hundredth frame of holding.
    if (!touching || ++heldFrames < TouchTime * FramesPerTouchTime) return;
    MiniMap::Instance()->LocateUserMark(lastMarkPosition);
    touching = false;
}

Vec3 TouchPadForUserMark::MapOffsetOf(Vec2 screenPoint) const {
    const Rect map = MainRect->ScreenRect();
    const float metresAcross = 2 * MiniMap::Instance()->MiniMapCamera->OrthographicSize;
    // With an orthographic size of 100 the map spans 200 metres, so a touch a quarter of its width
    // right of centre gives 50.
    const Vec2 offset = (screenPoint - map.Center()) / map.Size() * metresAcross;
    return {offset.x, 0, offset.y};
}

void ZoomPinch::OnFrame() {
    const std::span<const Touch> fingers = Touches::All();
    if (!touching || fingers.size() != 2) return zoomAxis.Set(Touches::WheelPinch());
    const Vec2 gap = fingers[0].Position - fingers[1].Position;
    // Removing each finger's movement restores the previous gap. A gap shrinking from 200 to 180
    // pixels publishes 20, and spreading gives a negative value.
    zoomAxis.Set(Length(gap - fingers[0].Delta + fingers[1].Delta) - Length(gap));
}

}
