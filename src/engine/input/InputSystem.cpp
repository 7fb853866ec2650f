/*
 * Replays the window events queued since the last input phase, in order, into the fingers, keys,
 * wheel and text that Touches and Keyboard read. What belongs to one frame is wiped first, while
 * held keys and fingers last until something lifts them. Touched and WheelTurned fire during the
 * replay, Polled once after it.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr float PinchPixelsPerNotch = 6;

}

void InputSystem::Run(Phase phase) {
    if (phase != Phase::Input) return;
    for (Touch& finger : fingers) finger.Delta = {};
    wheelNotches = 0;
    fingerWentDown = false;
    pressedKeys.clear();
    typed.clear();
    // The queue is emptied before the first event is applied, so whatever a listener feeds
    // meanwhile waits for the next frame and does not disturb this loop.
    for (const WindowEvent& event : std::exchange(queue, {})) Apply(event);
    Polled();
}

void InputSystem::Apply(const WindowEvent& event) {
    using enum WindowEvent::Kind;
    if (event.What == FingerDown || event.What == FingerMove || event.What == MouseMove) lastPosition = event.Position;
    switch (event.What) {
        case FingerDown: ApplyTouch(TouchPhase::Down, event.Finger, event.Position); break;
        case FingerMove: ApplyTouch(TouchPhase::Moved, event.Finger, event.Position); break;
        case FingerUp: ApplyTouch(TouchPhase::Up, event.Finger, event.Position); break;
        case Wheel:
            wheelNotches += event.Notches;
            WheelTurned(event.Notches);
            break;
        case KeyDown:
            // A repeated KeyDown of a held key is no new press. KeyUp leaves pressedKeys alone, so
            // a tap within one frame still counts as WentDown.
            if (heldKeys.insert(event.Text).second) pressedKeys.insert(event.Text);
            break;
        case KeyUp: heldKeys.erase(event.Text); break;
        case Text: typed += event.Text; break;
        case Resized:
        case FocusLost:
        case Paused: LetGoOfEverything(); break;
        default: break;
    }
}

void InputSystem::ApplyTouch(TouchPhase phase, int id, Vec2 position) {
    if (phase == TouchPhase::Down) {
        // The system may have swallowed the end of this finger's last touch.
        ApplyTouch(TouchPhase::Cancelled, id, position);
        fingers.push_back({id, position});
        fingerWentDown = true;
        Touched(phase, Touch{id, position});
        return;
    }

    const auto finger = std::ranges::find(fingers, id, &Touch::Id);
    if (finger == fingers.end()) return;
    // A cancelled touch ends where it was, with no movement, so callers may pass any position.
    if (phase == TouchPhase::Cancelled) position = finger->Position;
    const Touch change{id, position, position - finger->Position};
    if (phase == TouchPhase::Moved) {
        if (position == finger->Position) return;
        finger->Position = position;
        // Adds up within the frame: moves from 10 to 14 to 20 are reported as 4 and 6, and leave a
        // Delta of 10.
        finger->Delta += change.Delta;
    } else {
        // The iterator is dead after this, which is why the change was copied out before.
        // Listeners find the finger already gone from the list.
        fingers.erase(finger);
    }
    Touched(phase, change);
}

void InputSystem::LetGoOfEverything() {
    heldKeys.clear();
    while (!fingers.empty()) ApplyTouch(TouchPhase::Cancelled, fingers.back().Id, {});
}

// A view of the live list: a finger that lands or lifts invalidates it.
std::span<const Touch> Touches::All() {
    return InputSystem::Current().Fingers();
}

std::optional<Touch> Touches::Find(int id) {
    const auto all = All();
    const auto found = std::ranges::find(all, id, &Touch::Id);
    return found == all.end() ? std::nullopt : std::optional(*found);
}

Vec2 Touches::PrimaryPosition() {
    return All().empty() ? InputSystem::Current().LastPosition() : All().front().Position;
}

float Touches::WheelPinch() {
    return -InputSystem::Current().WheelNotches() * PinchPixelsPerNotch;
}

bool Keyboard::IsHeld(std::string_view key) {
    return InputSystem::Current().IsHeld(key);
}

bool Keyboard::WentDown(std::string_view key) {
    return InputSystem::Current().WentDown(key);
}

const std::string& Keyboard::Typed() {
    return InputSystem::Current().Typed();
}

}
