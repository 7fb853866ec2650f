#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The named axes and buttons that on-screen controls publish and the game reads.
namespace VirtualInput {

/// 0 when nobody holds the name.
float Axis(std::string_view name);
bool HasAxis(std::string_view name);

/// Buttons need no registration. However short a tap is, the button stays held until a physics step has seen it,
/// except at time scale 0.
void Press(std::string_view name);
void Release(std::string_view name);

bool IsHeld(std::string_view name);
/// True for the whole frame of the press, and for the first physics step after it if that frame had none.
bool WentDown(std::string_view name);
bool WentUp(std::string_view name);

}

/// A widget's hold on one axis name. A name has one holder: a second registration is refused with a logged error, and
/// what the refused axis is set to reaches nobody.
class VirtualAxis {
public:
    VirtualAxis() = default;
    VirtualAxis(const VirtualAxis&) = delete;
    VirtualAxis& operator=(const VirtualAxis&) = delete;
    ~VirtualAxis() { Release(); }

    /// Gives up any earlier name. The axis starts at 0.
    void Register(std::string_view name);
    void Release();
    /// Harmless on an axis that is not registered.
    void Set(float newValue) { value = newValue; }
    float Value() const { return value; }

private:
    std::string heldName;  ///< Empty unless it is the holder.
    float value = 0;
};

}
