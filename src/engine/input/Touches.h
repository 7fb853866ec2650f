#pragma once

#include <optional>
#include <span>

#include "engine/math/Vector.h"

namespace Engine {

/// A finger on the screen: a real one, the mouse while its button is down, or a key that works a control.
struct Touch {
    int Id = 0;
    Vec2 Position{0};  ///< Pixels from the bottom left corner.
    Vec2 Delta{0};     ///< Its movement in this frame.
};

namespace Touches {

/// Oldest first.
std::span<const Touch> All();
std::optional<Touch> Find(int id);
/// The oldest finger, or without one wherever the mouse or a finger was last.
Vec2 PrimaryPosition();
/// This frame's turn of the mouse wheel as the pixels by which two fingers would have closed.
float WheelPinch();

}

}
