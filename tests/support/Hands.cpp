/*
 * Turns calls such as Tap or Pinch into window events, and finds the widgets they name. A name
 * goes through ShownWidgets and IsNamed to a widget, then through ReachablePoint to a pixel where
 * a finger meets it. The events are fed there, and frames are run so that the game takes them in.
 * Reading texts starts from the same list of shown widgets, so hidden ones are left out.
 */
#include "support/Hands.h"

#include <algorithm>

#include "engine/input/InputSystem.h"
#include "engine/platform/Device.h"
#include "engine/ui/ScreenCanvas.h"
#include "engine/ui/WidgetSystem.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "support/Screenshot.h"

using namespace Engine;
using enum WindowEvent::Kind;

namespace {

constexpr float StickTravel = 120;  ///< Canvas units.

void Feed(WindowEvent event) {
    InputSystem::Current().Feed(std::move(event));
}

float PixelsPerUnit() {
    return ScreenCanvas().PixelsPerUnit();
}

void CollectShown(SceneObject& object, std::vector<Ref<Widget>>& shown) {
    const Ref<Widget> widget = object.Get<Widget>();
    const Ref<WidgetGroup> group = object.Get<WidgetGroup>();
    // An object that has no widget, is inactive or has a fully transparent group ends the walk
    // here, and its children are left out even if they are active themselves.
    if (!widget || !object.IsActive() || (group && group->Alpha <= 0)) return;
    shown.push_back(widget);
    for (SceneObject* child : object.Children()) CollectShown(*child, shown);
}

std::vector<Ref<Widget>> ShownWidgets() {
    WidgetSystem::Current().UpdateLayout();
    std::vector<Ref<Widget>> shown;
    for (const Ref<ScreenCanvas>& canvas : WidgetSystem::Current().Canvases()) CollectShown(canvas->Object(), shown);
    return shown;
}

// The last part must be the object's own name, and the rest may match any parent, not just the
// nearest. "Pause/Exit" finds the Exit in Pause/Panel/Exit: Panel does not fit, but the next
// parent does. Without a slash, npos + 1 wraps to 0 and the whole path is compared.
bool IsNamed(const SceneObject& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (object.Name != path.substr(slash + 1)) return false;
    if (slash == path.npos) return true;
    for (Ref<SceneObject> parent = object.Parent(); parent; parent = parent->Parent()) {
        if (IsNamed(*parent, path.substr(0, slash))) return true;
    }
    return false;
}

/// The widget's middle, or if that is covered another spot on it.
std::optional<Vec2> ReachablePoint(const Widget& widget) {
    const Rect area = widget.ScreenRect();
    const Rect screen{{}, Device::Current().ScreenSize()};
    for (float y : {0.5f, 0.75f, 0.25f}) {
        for (float x : {0.5f, 0.75f, 0.25f}) {
            const Vec2 point = area.Min + area.Size() * Vec2(x, y);
            if (screen.Contains(point) && Reaches(point, widget.Object())) return point;
        }
    }
    return std::nullopt;
}

// Several shown widgets can share a name. One that is covered or not interactable is passed over
// for the next, so this can settle on another widget than Find, which takes the first.
std::optional<Vec2> TouchablePoint(std::string_view name) {
    for (const Ref<Widget>& widget : ShownWidgets()) {
        if (!IsNamed(widget->Object(), name)) continue;
        if (const Ref<Control> control = widget->Object().Get<Control>(); control && !control->IsInteractable())
            continue;
        if (const auto point = ReachablePoint(*widget)) return point;
    }
    return std::nullopt;
}

}

void Hands::Finger::MoveTo(Vec2 screenPoint) {
    position = screenPoint;
    Feed({FingerMove, id, position});
    hands->RunFrames();
}

void Hands::Finger::Slide(Vec2 offset, Duration duration) {
    // A quarter of a second at 60 frames per second gives 15 equal steps. The least is one, so a
    // slide without a duration goes the whole way in a single move and nothing is divided by zero.
    const int frames = std::max(RoundToInt(duration.count() * hands->FramesPerSecond), 1);
    const Vec2 step = offset * PixelsPerUnit() / Vec2(frames);
    for (int frame = 0; frame < frames; ++frame) MoveTo(position + step);
}

void Hands::Finger::Lift() {
    Feed({FingerUp, id, position});
    hands->RunFrames();
}

Vec2 Hands::PointOn(std::string_view widget) const {
    if (const auto point = TouchablePoint(widget)) return *point;
    // Find ignores covers and disabled controls, so it can tell a widget that is absent from one
    // that is there but cannot be touched.
    const Ref<Widget> found = Find(widget);
    if (!found) Fail(fmt::format("\"{}\" is not on screen", widget));
    const auto hits = WidgetsAt(found->ScreenRect().Center());
    Fail(fmt::format("\"{}\" is covered or switched off; a finger there meets {}", found->Object().Path(),
                     hits.empty() ? "nothing" : hits.front()->Path()));
}

Hands::Finger Hands::Press(std::string_view widget) {
    return PressAt(PointOn(widget));
}

Hands::Finger Hands::PressAt(Vec2 screenPoint) {
    Feed({FingerDown, ++lastFinger, screenPoint});
    RunFrames();
    return {*this, lastFinger, screenPoint};
}

void Hands::Tap(std::string_view widget) {
    TapAt(PointOn(widget));
}

void Hands::TapAt(Vec2 screenPoint) {
    Finger finger = PressAt(screenPoint);
    RunFrames(2);
    finger.Lift();
    RunFrames();
}

void Hands::FlickTapAt(Vec2 screenPoint) {
    Feed({FingerDown, ++lastFinger, screenPoint});
    Feed({FingerUp, lastFinger, screenPoint});
    RunFrames();
}

void Hands::Hold(std::string_view widget, Duration duration) {
    Finger finger = Press(widget);
    RunFor(duration);
    finger.Lift();
}

// A direction of {0, 1} becomes a slide of 120 canvas units in one move. The finger comes back
// still down, and the caller has to lift it.
Hands::Finger Hands::PushStick(std::string_view widget, Vec2 direction) {
    Finger finger = Press(widget);
    finger.Slide(direction * StickTravel);
    return finger;
}

void Hands::HoldStick(std::string_view widget, Vec2 direction, Duration duration) {
    Finger finger = PushStick(widget, direction);
    RunFor(duration);
    finger.Lift();
}

void Hands::Drag(std::string_view widget, Vec2 offset, Duration duration) {
    Finger finger = Press(widget);
    finger.Slide(offset, duration);
    finger.Lift();
}

void Hands::SetSlider(std::string_view widget, float fraction) {
    // PointOn fails first if the slider cannot be touched, so Find has something to return. The
    // ends are drawn in by a pixel to stay inside the area: from x 100 to 300, a fraction of 0
    // taps at 101 and 1 at 299.
    const Vec2 reachable = PointOn(widget);
    const Rect area = Find(widget)->ScreenRect();
    TapAt({Lerp(area.Min.x + 1, area.Max.x - 1, fraction), reachable.y});
}

void Hands::Pinch(std::string_view widget, float from, float to, Duration duration) {
    const Vec2 middle = PointOn(widget);
    const Vec2 half(PixelsPerUnit() / 2, 0);
    Finger left = PressAt(middle - half * from);
    Finger right = PressAt(middle + half * from);
    const int frames = RoundToInt(duration.count() * FramesPerSecond);
    // Counting from 1 skips the distance that the presses already have: from 100 to 200 in 10
    // frames, the first step is 110 and the last is 200.
    for (int frame = 1; frame <= frames; ++frame) {
        const float distance = Lerp(from, to, static_cast<float>(frame) / frames);
        left.position = middle - half * distance;
        // Fed without running a frame. The right finger's MoveTo runs it, so both moves arrive in
        // the same one.
        Feed({FingerMove, left.id, left.position});
        right.MoveTo(middle + half * distance);
    }
    left.Lift();
    right.Lift();
}

void Hands::TurnWheel(Vec2 screenPoint, float notches) {
    Feed({.What = MouseMove, .Position = screenPoint});
    Feed({.What = Wheel, .Position = screenPoint, .Notches = notches});
    RunFrames();
}

void Hands::KeyDown(const Key& key) {
    // Spelled out in full, because inside the class the plain name KeyDown means this method.
    Feed({.What = WindowEvent::Kind::KeyDown, .Text = key});
    RunFrames();
}

void Hands::KeyUp(const Key& key) {
    Feed({.What = WindowEvent::Kind::KeyUp, .Text = key});
    RunFrames();
}

void Hands::TapKey(const Key& key) {
    KeyDown(key);
    KeyUp(key);
}

void Hands::FlickKey(const Key& key) {
    Feed({.What = WindowEvent::Kind::KeyDown, .Text = key});
    Feed({.What = WindowEvent::Kind::KeyUp, .Text = key});
    RunFrames();
}

void Hands::Resize(int width, int height) {
    Device::Current().ScreenWidth = width;
    Device::Current().ScreenHeight = height;
    // The device gets its new size before the event goes out, so that the two agree when it is
    // handled.
    Feed({Resized});
    RunFrames();
}

void Hands::LoseFocus() {
    Feed({FocusLost});
    World::Current().NotifyFocus(false);
    RunFrames();
}

Ref<Widget> Hands::Find(std::string_view widget) const {
    for (const Ref<Widget>& shown : ShownWidgets()) {
        if (IsNamed(shown->Object(), widget)) return shown;
    }
    return nullptr;
}

bool Hands::CanTap(std::string_view widget) const {
    return TouchablePoint(widget).has_value();
}

std::string Hands::TextOf(std::string_view widget) const {
    const Ref<Widget> found = Find(widget).OrFail(fmt::format("\"{}\" is not on screen", widget));
    return found->Object().GetInChildren<Label>()->Text;
}

std::vector<std::string> Hands::Texts() const {
    std::vector<std::string> texts;
    for (const Ref<Widget>& widget : ShownWidgets()) {
        const Ref<Label> label = widget->Object().Get<Label>();
        if (label && label->IsEnabled() && !label->Text.empty()) texts.push_back(label->Text);
    }
    return texts;
}

// Each label is searched by itself, so a sentence that is split over two labels is not found.
bool Hands::Shows(std::string_view text) const {
    return std::ranges::any_of(Texts(), [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

void Hands::Screenshot(const std::filesystem::path& file) const {
    TakeScreenshot().SavePng(file);
}
