/*
 * Holds the parameter sets and blends between them. LoadDefault builds the sets, lays the document
 * over them and puts "Default" in force; SetCameraMode then starts a blend, which OnFrame carries
 * out by rewriting currParams from oldParams and the current set. Numbers and vectors are read
 * from the blended values, while flags, strings and selections come straight from the current set
 * and so switch at once.
 */
#include "game/camera/config/Config.h"

namespace Game {

void Config::LoadBuiltIn() {
    Params.clear();
    Transitions.clear();
    BuildSets();
    for (const auto& [name, set] : Params) Transitions[name] = DefaultTransition;
}

void Config::LoadDefault() {
    LoadBuiltIn();
    Deserialize(DefaultConfigPath());
    currentMode = DefaultSet;
    // Both ends need the full list of names, because OnFrame looks up each current parameter in
    // oldParams with at(), which throws on a gap.
    currParams = oldParams = CurrentSet();
}

bool Config::SetCameraMode(const std::string& name) {
    if (name == currentMode || !Params.contains(name)) return false;
    // Listeners run before anything changes, so GetCurrentMode still gives them the old set.
    TransitionStartCallback(currentMode, name);
    currentMode = name;
    transitionTime = 0;
    // Starts from the values in force and not from the old set, so that a switch in the middle of
    // a blend makes no jump.
    oldParams = currParams;
    return true;
}

float Config::GetTransitionTime(const std::string& name) const {
    const auto duration = Transitions.find(name);
    // A missing, zero or negative duration counts as a finished blend, which also avoids a
    // division by zero. Otherwise 0.1 s into a blend of 0.25 s gives 0.4.
    if (duration == Transitions.end() || duration->second <= 0) return 1;
    return std::min(transitionTime / duration->second, 1.f);
}

void Config::OnFrame() {
    transitionTime += Time::Delta();
    const float t = GetTransitionTime(currentMode);
    if (t > 0 && t < 1) TransitCallback(currentMode, t);

    const ParamSet& goal = CurrentSet();
    // This goes on after the blend has ended, which is how a value written to the current set
    // comes into force.
    for (auto& [name, param] : currParams) param.Interpolate(oldParams.at(name), goal.at(name), t);
}

// Null for a missing name. std::get_if passes null on, so Get and FindIn treat a missing name and
// a wrong kind alike.
const Param* Config::Find(const ParamSet& set, std::string_view name) {
    const auto found = std::ranges::find(set, name, &ParamSet::value_type::first);
    return found == set.end() ? nullptr : &found->second;
}

const std::string& Config::GetSelection(std::string_view name) const {
    const auto& selection = Get<SelectionParam>(CurrentSet(), name);
    return selection.value.at(selection.index);
}

bool Config::GetBool(const std::string& set, std::string_view name) const {
    const auto* param = FindIn<BoolParam>(set, name);
    return param && param->value;
}

RangeParam Config::RangeIn(const std::string& set, std::string_view name) const {
    const auto* param = FindIn<RangeParam>(set, name);
    return param ? *param : RangeParam{-1, -1, -1};
}

Vec3 Config::GetVector3(const std::string& set, std::string_view name) const {
    const auto* param = FindIn<Vector3Param>(set, name);
    return param ? param->value : Vec3{};
}

Vec2 Config::GetVector2(const std::string& set, std::string_view name) const {
    const auto* param = FindIn<Vector2Param>(set, name);
    return param ? param->value : Vec2{};
}

std::optional<std::string> Config::GetString(const std::string& set, std::string_view name) const {
    const auto* param = FindIn<StringParam>(set, name);
    return param ? std::optional(param->value) : std::nullopt;
}

std::optional<std::string> Config::GetSelection(const std::string& set, std::string_view name) const {
    const auto* param = FindIn<SelectionParam>(set, name);
    return param ? std::optional(param->value.at(param->index)) : std::nullopt;
}

void Config::SetSelection(const std::string& set, std::string_view name, int index) {
    auto* param = FindIn<SelectionParam>(set, name);
    // An index out of range is dropped, including the -1 that SelectionParam::Find returns for an
    // unknown option.
    if (param && index >= 0 && index < std::ssize(param->value)) param->index = index;
}

void Config::SetSelection(const std::string& set, std::string_view name, std::string_view option) {
    if (const auto* param = FindIn<SelectionParam>(set, name)) SetSelection(set, name, param->Find(option));
}

void Config::AddMode(const std::string& name) {
    // Copied before the insertion, which might move the set that at() refers to. An existing set
    // of that name is overwritten.
    ParamSet copy = Params.at(DefaultSet);
    Params[name] = std::move(copy);
    Transitions[name] = DefaultTransition;
}

void Config::DeleteMode(const std::string& name) {
    // Without the current set, CurrentSet() would throw at the next read.
    if (name == DefaultSet || name == currentMode) return;
    Params.erase(name);
    Transitions.erase(name);
}

}
