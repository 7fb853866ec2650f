#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Keyboard.h"
#include "engine/ui/Widget.h"
#include "support/TestWorld.h"

/// A test world with a player's hands and eyes. It acts through the window's events and the real hit testing, and
/// throws (which fails the test) when asked to touch what is hidden or covered.
///
/// A widget is named by its object's name, or by that and some of its parents' ("Pause/Exit").
class Hands : public TestWorld {
public:
    using Vec2 = Engine::Vec2;
    using TestWorld::TestWorld;

    /// One finger that is down until it is lifted. Each action takes one frame.
    class Finger {
    public:
        Vec2 Position() const { return position; }
        void MoveTo(Vec2 screenPoint);
        /// By canvas units, evenly over the duration.
        void Slide(Vec2 offset, Duration duration = {});
        void Lift();

    private:
        friend class Hands;
        Finger(Hands& owner, int fingerId, Vec2 start) : hands(&owner), id(fingerId), position(start) {}

        Hands* hands;
        int id;
        Vec2 position;
    };

    void Wait(Duration duration) { RunFor(duration); }

    [[nodiscard]] Finger Press(std::string_view widget);
    [[nodiscard]] Finger PressAt(Vec2 screenPoint);
    void Tap(std::string_view widget);
    void TapAt(Vec2 screenPoint);
    /// A press and a lift that both come before the next frame, as from a quick finger on a slow machine.
    void FlickTap(std::string_view widget) { FlickTapAt(PointOn(widget)); }
    void FlickTapAt(Vec2 screenPoint);
    void Hold(std::string_view widget, Duration duration);
    /// Pushes a stick; 1 on an axis is as far as it goes.
    [[nodiscard]] Finger PushStick(std::string_view widget, Vec2 direction);
    void HoldStick(std::string_view widget, Vec2 direction, Duration duration);
    /// By canvas units from the widget's middle.
    void Drag(std::string_view widget, Vec2 offset, Duration duration = 0.25s);
    /// Taps a slider at a share of its width.
    void SetSlider(std::string_view widget, float fraction);
    /// Two fingers, side by side about the widget's middle, from one distance in canvas units to another.
    void Pinch(std::string_view widget, float from, float to, Duration duration = 0.25s);
    void TurnWheel(Vec2 screenPoint, float notches);

    void KeyDown(const Engine::Key& key);
    void KeyUp(const Engine::Key& key);
    void TapKey(const Engine::Key& key);
    /// The key goes down and up before the next frame.
    void FlickKey(const Engine::Key& key);
    void PressBack() { TapKey(Engine::Keys::Escape); }

    void Resize(int width, int height);
    void LoseFocus();

    /// The first shown widget of that name, or none.
    Engine::Ref<Engine::Widget> Find(std::string_view widget) const;
    bool IsShown(std::string_view widget) const { return static_cast<bool>(Find(widget)); }
    /// Shown, not covered and, if it is a control, interactable.
    bool CanTap(std::string_view widget) const;
    /// Of the widget's label, or the first shown one in it.
    std::string TextOf(std::string_view widget) const;
    /// Of every shown label.
    std::vector<std::string> Texts() const;
    /// Whether any of them holds `text`.
    bool Shows(std::string_view text) const;

    /// Draws the present frame. Nothing is drawn otherwise.
    void Screenshot(const std::filesystem::path& file) const;

private:
    Vec2 PointOn(std::string_view widget) const;

    int lastFinger = 0;
};
