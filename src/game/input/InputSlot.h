#pragma once

#include <variant>

#include "game/Game.h"

namespace Game {

enum class InputType {
    Pan,
    Zoom,
    Rotate,
    Move,
    Reset,
    Aim,
    Fire,
    Crouch,
    Walk,
    Sprint,
    Jump,
    Die,
    WaypointPos,
    ShootRope,
    MeleeArm,
    MeleeFoot,
    Fly,
    Action,
    InputLast
};
enum class InputPreset { ThirdPerson, RTS, RPG, Orbit, FPS, Custom };
enum class InputGroup { CameraMove, Character, All, None };

/// One kind of input in the current frame.
struct InputSlot {
    using Content = std::variant<std::monostate, bool, Vec2, Vec3>;

    bool Valid = false;  ///< Filled in this frame.
    InputType Type = InputType::Pan;
    Content Value;
    bool Enabled = false;  ///< A disabled slot is not filled.
};

using InputSlots = std::array<InputSlot, static_cast<int>(InputType::InputLast) + 1>;

}
