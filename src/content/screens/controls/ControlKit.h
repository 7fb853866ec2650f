#pragma once

#include "content/screens/kit/Ui.h"

namespace Game {
struct AimingControls;
class ControlButtonManager;
class Joystick;
class TouchPad;
}

/// The touch controls that the panels are put together from.
namespace Content::ControlKit {

/// A round place on the screen, measured from one of its corners.
struct Spot {
    Vec2 Corner;
    Vec2 Center;
    float Size;

    Ui::Placement Placement() const { return Ui::Around(Corner, Center, Vec2(Size)); }
};

// The arc of actions under the right thumb.
inline constexpr Spot Primary{Anchor::BottomRight, {-185, 185}, 220};
inline constexpr Spot Second{Anchor::BottomRight, {-425, 120}, 160};
inline constexpr Spot Third{Anchor::BottomRight, {-400, 315}, 136};
inline constexpr Spot Fourth{Anchor::BottomRight, {-265, 435}, 130};
inline constexpr Spot Fifth{Anchor::BottomRight, {-100, 445}, 130};
inline constexpr Spot Outer{Anchor::BottomRight, {-605, 100}, 120};
inline constexpr Spot Door{Anchor::BottomRight, {-580, 275}, 140};
inline constexpr Spot AboveDoor{Anchor::BottomRight, {-490, 470}, 130};

/// Covers the whole panel, so add it first.
TouchPad& AddLookPad(SceneObject& panel);
/// Jumps under a finger anywhere in the bottom left corner.
Joystick& AddMoveStick(SceneObject& panel);
/// The look pad, the move stick and the fire button whose finger also aims.
void AddAimingControls(SceneObject& panel, AimingControls& controls);
void AddSteeringWheel(SceneObject& panel);

/// A button whose owner listens to its clicks.
SceneObject& AddButton(SceneObject& panel, std::string name, Spot spot, Icon icon, const Key& key = {});
/// Holds the virtual button of its own name.
SceneObject& AddHoldButton(SceneObject& panel, std::string name, Spot spot, Icon icon, const Key& key);

struct AxisEnd {
    const char* Name;
    Spot Place;
    Icon Picture;
    const char* Key;
};

/// Two buttons that hold an axis at +1 and at -1.
ControlButtonManager& AddAxisButtons(SceneObject& panel, std::string axis, const AxisEnd& plus, const AxisEnd& minus);
/// A ring round the fire button that fills while a vehicle's gun reloads.
Image& AddReloadRing(SceneObject& panel, Spot spot);

}
