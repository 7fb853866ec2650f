#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// A key is named by its place: "W", "Space", "Left Shift", "Up", "Keypad 0".
using Key = std::string;

namespace Keys {
inline constexpr const char* Escape = "Escape";  ///< Also the device's back key.
inline constexpr const char* Keypad0 = "Keypad 0";
inline constexpr const char* KeypadPeriod = "Keypad .";
inline constexpr const char* KeypadMinus = "Keypad -";
}

namespace Keyboard {

bool IsHeld(std::string_view key);
/// In this frame.
bool WentDown(std::string_view key);
/// The characters typed in this frame, in UTF-8.
const std::string& Typed();

}

}
