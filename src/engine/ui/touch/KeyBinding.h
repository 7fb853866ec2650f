#pragma once

#include <optional>
#include <vector>

#include "engine/input/Keyboard.h"
#include "engine/ui/Widget.h"

namespace Engine {

/// Works the widget beside it from the keyboard by putting a finger on it, so only while it is shown and not covered.
class KeyBinding : public Component {
public:
    Vec2 Spot = Anchor::Center;  ///< Where in the widget the finger lands.

protected:
    void OnActivated() override;
    void OnDeactivated() override;

    virtual void Poll() = 0;

    bool IsTouching() const { return finger.has_value(); }
    void PutDown() { PutDownAt(Spot); }
    void PutDownAt(Vec2 spot);
    /// Canvas units from where it landed.
    void MoveTo(Vec2 offset);
    void Lift();

private:
    int FingerId() const;
    void Cancel();

    std::optional<Vec2> finger;  ///< Where it landed.
    Ref<SceneObject> touched;    ///< The control, or a cover that hands touches on.
};

/// The finger stays down for as long as one of the keys does.
class KeyButton : public KeyBinding {
public:
    std::vector<Key> Keys;
    bool TakesHeldKey = false;  ///< Also answers to a key that was down before the control appeared: pedals.

    explicit KeyButton(std::vector<Key> keys = {}) : Keys(std::move(keys)) {}

private:
    void Poll() override;
};

/// Four keys push the finger away from where it landed. An empty name is no key.
class KeyStick : public KeyBinding {
public:
    Key Up = "W", Left = "A", Down = "S", Right = "D";
    float Reach = 120;    ///< Canvas units along each axis.
    bool Glides = false;  ///< For a look pad: the finger keeps going, `Reach` units a second.

private:
    void Poll() override;

    Vec2 offset{0};
};

/// Two keys carry the finger round the widget's rim from its top: a steering wheel. The finger goes on circling, since
/// the wheel may have been at the opposite lock when it came down.
class KeyDial : public KeyBinding {
public:
    Key Left = "A", Right = "D";
    float Speed = 450;  ///< Degrees a second.

    KeyDial() { Spot = {0.5f, 0.9f}; }

private:
    void Poll() override;

    float angle = 0;  ///< Clockwise.
};

}
