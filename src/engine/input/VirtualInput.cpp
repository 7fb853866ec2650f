/*
 * Keeps named axes and buttons in a registry that is a service of the world. Press starts a hold
 * and clears its progress, Run records which phases have passed since, and a wanted release goes
 * through once they are enough. Axes are stored as pointers, so a VirtualAxis takes itself out
 * when it is released or destroyed.
 */
#include "engine/input/VirtualInput.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/scene/time/Time.h"

namespace Engine {

namespace {

struct VirtualButton {
    bool Held = false;
    bool ReleaseWanted = false;
    bool Stepped = false;  ///< A physics step has run since the press.
    bool Framed = false;   ///< So have the frame steps.
    bool Settled = false;  ///< A physics step has run after those, and seen what they made of the press.
    std::int64_t DownFrame = -1;
    std::int64_t UpFrame = -1;
};

class Registry : public System {
public:
    std::map<std::string, const VirtualAxis*, std::less<>> Axes;
    std::map<std::string, VirtualButton, std::less<>> Buttons;

    void Run(Phase phase) override {
        for (auto& [name, button] : Buttons) {
            if (phase == Phase::Input) ReleaseIfDue(button);
            if (phase == Phase::Animation) button.Framed = true;
            if (phase == Phase::PhysicsStepEnd) {
                button.Stepped = true;
                // Needs an Animation phase before this step: a step that comes earlier sets only
                // Stepped, and the release waits for another one.
                button.Settled = button.Framed;
            }
        }
    }

    static void ReleaseIfDue(VirtualButton& button) {
        // At time scale 0 the release does not wait for a physics step.
        if (!button.ReleaseWanted || !(button.Settled || Time::Scale() == 0)) return;
        button.Held = button.ReleaseWanted = false;
        // Stamped when the hold really ends, so WentUp follows Held and not the call to Release.
        button.UpFrame = Time::FrameCount();
    }
};

VirtualButton* FindButton(std::string_view name) {
    auto& buttons = World::Service<Registry>().Buttons;
    const auto found = buttons.find(name);
    return found == buttons.end() ? nullptr : &found->second;
}

}

float VirtualInput::Axis(std::string_view name) {
    const auto& axes = World::Service<Registry>().Axes;
    const auto found = axes.find(name);
    return found == axes.end() ? 0 : found->second->Value();
}

bool VirtualInput::HasAxis(std::string_view name) {
    return World::Service<Registry>().Axes.contains(name);
}

void VirtualInput::Press(std::string_view name) {
    VirtualButton& button = World::Service<Registry>().Buttons[std::string(name)];
    // Pressing again while a release is pending drops that release and counts as a new press.
    if (button.Held && !button.ReleaseWanted) return;
    button = {.Held = true, .DownFrame = Time::FrameCount(), .UpFrame = button.UpFrame};
}

void VirtualInput::Release(std::string_view name) {
    VirtualButton* button = FindButton(name);
    if (!button || !button->Held) return;
    button->ReleaseWanted = true;
    Registry::ReleaseIfDue(*button);
}

bool VirtualInput::IsHeld(std::string_view name) {
    const VirtualButton* button = FindButton(name);
    return button && button->Held;
}

bool VirtualInput::WentDown(std::string_view name) {
    const VirtualButton* button = FindButton(name);
    if (!button) return false;
    // Stepped is set at the end of a step. A press in frame 10 whose first step runs in frame 12
    // is therefore seen in both.
    return button->DownFrame == Time::FrameCount() || (Time::InPhysicsStep() && button->Held && !button->Stepped);
}

bool VirtualInput::WentUp(std::string_view name) {
    const VirtualButton* button = FindButton(name);
    return button && button->UpFrame == Time::FrameCount();
}

void VirtualAxis::Register(std::string_view name) {
    // Comes first, so that an axis can register its own name again without being refused.
    Release();
    value = 0;
    if (World::Service<Registry>().Axes.emplace(name, this).second) {
        heldName = name;
    } else {
        Log::Error("The virtual axis \"{}\" has a holder already", name);
    }
}

void VirtualAxis::Release() {
    if (heldName.empty()) return;
    // Looks the registry up without demanding one, as the axis may outlive it. A refused axis has
    // no heldName and so cannot erase the real holder.
    if (Registry* registry = World::FindService<Registry>()) registry->Axes.erase(heldName);
    heldName.clear();
}

}
