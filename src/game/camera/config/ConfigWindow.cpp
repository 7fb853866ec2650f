/*
 * Draws the developer window in which a camera's parameter sets are tuned while the game runs.
 * OnDevGui fits the window to the screen, and EditSets walks `Params` inside it, letting
 * std::visit pick the control for each value's kind. The loops hold references, so the controls
 * are handed the stored values themselves.
 */
#include "engine/platform/Device.h"
#include "game/camera/config/Config.h"
#include "game/camera/utils/GUIUtils.h"

namespace Game {

namespace {

constexpr Vec2 WindowPos{10, 10};  ///< From the top right corner.
constexpr Vec2 WindowSize{400, 800};
constexpr float LongestTransition = 2;

// Has one overload per alternative of `Param`; std::visit does not compile until a newly added
// kind gets its own here.
struct ParamEditor {
    std::string Label;

    void operator()(BoolParam& param) const { GUIUtils::Toggle(Label, param.value); }
    void operator()(RangeParam& param) const { GUIUtils::SliderEdit(Label, param.min, param.max, param.value); }
    void operator()(Vector3Param& param) const { GUIUtils::Vector3(Label, param.value); }
    void operator()(Vector2Param& param) const { GUIUtils::Vector2(Label, param.value); }
    void operator()(StringParam& param) const { GUIUtils::String(Label, param.value); }
    void operator()(SelectionParam&) const {}
};

/// What follows "##" is not shown; it keeps the rows of different sets apart.
std::string RowLabel(const std::string& name, const std::string& section) {
    return name + "##" + section;
}

}

void Config::OnDevGui() {
    if (!enableLiveGUI) return;
    const Vec2 screen = Device::Current().ScreenSize();
    // A 1280 by 720 screen gives a size of 400 by 720 and a left edge at 1280 - 400 - 10 = 870.
    const Vec2 size{std::min(WindowSize.x, screen.x), std::min(WindowSize.y, screen.y)};
    DevGui::Window("Live GUI", {screen.x - size.x - WindowPos.x, WindowPos.y}, size, [this] { EditSets(); });
}

void Config::EditSets() {
    for (auto& [setName, set] : Params) {
        GUIUtils::Separator(setName);
        for (auto& [name, param] : set) std::visit(ParamEditor{RowLabel(name, setName)}, param);
    }
    // With fewer than two sets there is nothing to change over to, so the transition rows are left
    // out.
    if (Params.size() < 2) return;

    GUIUtils::Toggle("Show transitions", showTransitions);
    if (!showTransitions) return;
    GUIUtils::Separator("Transitions");
    for (auto& [setName, seconds] : Transitions) {
        GUIUtils::SliderEdit(RowLabel(setName, "Transitions"), 0, LongestTransition, seconds);
    }
}

}
