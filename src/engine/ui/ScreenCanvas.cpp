/*
 * Keeps a root widget matched to the screen and registered with the widget system while it is
 * live. UpdateLayout centres and scales the object, gives its widget the screen's size in canvas
 * units and then lays out the tree below.
 */
#include "engine/ui/ScreenCanvas.h"

#include <algorithm>

#include "engine/platform/Device.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetSystem.h"

namespace Engine {

ScreenCanvas& AddCanvas(SceneObject& parent, std::string name, int order) {
    ScreenCanvas& canvas = AddWidget(parent, std::move(name)).Object().Add<ScreenCanvas>();
    canvas.Order = order;
    canvas.UpdateLayout();
    return canvas;
}

Ref<ScreenCanvas> ScreenCanvas::Of(const SceneObject& object) {
    return object.GetInParents<ScreenCanvas>();
}

float ScreenCanvas::PixelsPerUnit() const {
    // The smaller ratio decides: 1440 x 1080 pixels give 0.75 and 1, so Size is 1920 x 1440 units.
    const Vec2 ratio = Device::Current().ScreenSize() / DesignSize;
    // A minimised window may have no size.
    return std::max(std::min(ratio.x, ratio.y), 0.01f);
}

Vec2 ScreenCanvas::Size() const {
    return Device::Current().ScreenSize() / PixelsPerUnit();
}

void ScreenCanvas::UpdateLayout() {
    Widget& widget = Object().GetOrAdd<Widget>();
    const Vec3 center(Device::Current().ScreenSize() * 0.5f, 0);
    const Vec3 scale(PixelsPerUnit());
    if (Object().LocalScale() != scale) Object().SetLocalScale(scale);
    // Written through the transform; the widget takes it over as its anchored position when it
    // next reconciles.
    if (Object().Position() != center) Object().SetPosition(center);
    widget.SetSizeDelta(Size());
    widget.UpdateLayout();
}

void ScreenCanvas::OnActivated() {
    WidgetSystem::Current().Add(*this);
    UpdateLayout();
}

void ScreenCanvas::OnDeactivated() {
    WidgetSystem::Current().Remove(*this);
}

}
