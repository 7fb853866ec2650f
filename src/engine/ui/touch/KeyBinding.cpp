/*
 * Works controls from the keyboard by feeding a made-up finger into the same touch input that real
 * fingers use. At each Polled event a live binding runs its Poll, which puts the finger down,
 * moves it or lifts it as the keys say. The landing point doubles as the sign that a touch is in
 * progress, and moves are measured from it. A finger whose control goes away is cancelled, so no
 * press outlives its binding.
 */
#include "engine/ui/touch/KeyBinding.h"

#include <algorithm>

#include "engine/input/InputSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/time/Time.h"
#include "engine/ui/ScreenCanvas.h"
#include "engine/ui/touch/Pointer.h"

namespace Engine {

namespace {

// Added to the object's id, so object 42 uses finger 1000042. Two bindings on one object would
// share a finger.
constexpr int FirstKeyFinger = 1'000'000;
constexpr float SideOfTop = 0.02f;  ///< Of the dial's width.

/// Also true for a key that went down and up again within the frame.
bool IsDown(const Key& key) {
    return Keyboard::IsHeld(key) || Keyboard::WentDown(key);
}

}

void KeyBinding::OnActivated() {
    InputSystem::Current().Polled.Subscribe(this, [this] {
        // Runs before Poll, so a stick or dial whose key is still held can put a new finger down
        // in the same pass.
        if (IsTouching() && !(Touches::Find(FingerId()) && touched && touched->IsActive())) Cancel();
        if (IsLive()) Poll();
    });
}

void KeyBinding::OnDeactivated() {
    InputSystem::Current().Polled.UnsubscribeAll(this);
    Cancel();
}

void KeyBinding::Cancel() {
    // The exchange clears the state first, so a second call sends nothing.
    if (std::exchange(finger, {})) InputSystem::Current().ApplyTouch(TouchPhase::Cancelled, FingerId(), {});
}

int KeyBinding::FingerId() const {
    return FirstKeyFinger + Object().Id();
}

void KeyBinding::PutDownAt(Vec2 spot) {
    const Rect area = Object().Get<Widget>()->ScreenRect();
    const Vec2 point = area.Min + area.Size() * spot;
    // When covered, IsTouching stays false and MoveTo does nothing; a stick or dial tries again at
    // the next poll while its key is held.
    if (!Reaches(point, Object())) return;
    finger = point;
    // Reaches was true, so there is at least one hit.
    touched = WidgetsAt(point).front();
    InputSystem::Current().ApplyTouch(TouchPhase::Down, FingerId(), point);
}

void KeyBinding::MoveTo(Vec2 offset) {
    if (!finger) return;
    const Vec2 point = *finger + offset * ScreenCanvas::Of(Object())->PixelsPerUnit();
    InputSystem::Current().ApplyTouch(TouchPhase::Moved, FingerId(), point);
}

void KeyBinding::Lift() {
    finger.reset();
    if (const auto touch = Touches::Find(FingerId())) {
        InputSystem::Current().ApplyTouch(TouchPhase::Up, touch->Id, touch->Position);
    }
}

void KeyButton::Poll() {
    if (IsTouching()) {
        // Asks only for held keys: a tap within one frame goes down at one poll and is lifted at
        // the next.
        if (std::ranges::none_of(Keys, Keyboard::IsHeld)) Lift();
    } else if (TakesHeldKey ? std::ranges::any_of(Keys, IsDown) : std::ranges::any_of(Keys, Keyboard::WentDown)) {
        PutDown();
    }
}

void KeyStick::Poll() {
    // Opposite keys cancel out, and with no push left the finger is lifted.
    const Vec2 push(IsDown(Right) - IsDown(Left), IsDown(Up) - IsDown(Down));
    if (push == Vec2{}) {
        offset = {};
        if (IsTouching()) Lift();
        return;
    }
    if (!IsTouching()) {
        offset = {};
        PutDown();
    }
    // With Reach at 120 and a frame of 1/60 second, gliding adds 2 units a frame; otherwise the
    // finger jumps the full 120 at once.
    offset = Glides ? offset + push * Reach * Time::UnscaledDelta() : push * Reach;
    MoveTo(offset);
}

void KeyDial::Poll() {
    const int way = IsDown(Right) - IsDown(Left);
    if (way == 0) {
        if (IsTouching()) Lift();
        return;
    }
    if (!IsTouching()) {
        angle = 0;
        // A little to the side that it turns to: straight above the wheel's centre the finger's angle jumps by half a
        // turn, which the wheel drops, and with it the first frame's turn of one way only.
        PutDownAt({Spot.x + static_cast<float>(way) * SideOfTop, Spot.y});
    }
    angle += static_cast<float>(way) * Speed * Time::UnscaledDelta();
    const float radius = Object().Get<Widget>()->Size().y / 2;
    // Measured from the top of the rim: 0 degrees gives no offset, 90 gives one radius right and
    // one down.
    MoveTo(Vec2{std::sin(angle * DegToRad), std::cos(angle * DegToRad) - 1} * radius);
}

}
