#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/input/Keyboard.h"
#include "engine/input/Touches.h"
#include "engine/platform/Window.h"
#include "engine/scene/Event.h"
#include "engine/scene/World.h"

namespace Engine {

enum class TouchPhase { Down, Moved, Up, Cancelled };

/// Turns the window's events into the state of fingers and keys at the start of each frame.
class InputSystem : public System {
public:
    static InputSystem& Current() { return World::Service<InputSystem>(); }

    /// The touch's `Delta` is that of this one movement.
    Event<TouchPhase, const Touch&> Touched;
    Event<float> WheelTurned;
    /// Once a frame, after that frame's events.
    Event<> Polled;

    /// Takes effect at the start of the next frame. Losing the focus and resizing let go of all fingers and keys.
    void Feed(WindowEvent event) { queue.push_back(std::move(event)); }
    /// Takes effect at once.
    void ApplyTouch(TouchPhase phase, int id, Vec2 position);

    void Run(Phase phase) override;

    std::span<const Touch> Fingers() const { return fingers; }
    /// Whether a finger landed in this frame, even one that was lifted again before the frame began.
    bool FingerWentDown() const { return fingerWentDown; }
    Vec2 LastPosition() const { return lastPosition; }
    float WheelNotches() const { return wheelNotches; }
    bool IsHeld(std::string_view key) const { return heldKeys.contains(key); }
    bool WentDown(std::string_view key) const { return pressedKeys.contains(key); }
    const std::string& Typed() const { return typed; }

private:
    void Apply(const WindowEvent& event);
    void LetGoOfEverything();

    std::vector<WindowEvent> queue;
    std::vector<Touch> fingers;
    bool fingerWentDown = false;
    Vec2 lastPosition{0};
    float wheelNotches = 0;
    std::set<Key, std::less<>> heldKeys;
    std::set<Key, std::less<>> pressedKeys;
    std::string typed;
};

}
