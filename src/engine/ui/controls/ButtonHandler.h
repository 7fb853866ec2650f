#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/ui/touch/Pointer.h"

namespace Engine {

/// Holds virtual buttons down, and lets go of them all when it is hidden or disabled.
class ButtonHandler : public Component, public IPressHandler {
public:
    std::string Name;  ///< Held while any finger is on the widget. Empty when only code presses.

    ButtonHandler() = default;
    explicit ButtonHandler(std::string name) : Name(std::move(name)) {}

    void Press(const std::string& name);
    void Release(const std::string& name);

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;

protected:
    void OnDeactivated() override;

private:
    std::vector<std::string> held;
    std::set<int> fingers;
};

}
