#pragma once

#include <filesystem>

#include "engine/base/OrderedMap.h"
#include "engine/ui/DevGui.h"
#include "game/camera/config/ConfigParam.h"

namespace Game {

/// Named sets of camera parameters, one of them current. A switch blends from the values in force to the new set.
/// A subclass builds its sets in code; a document named after the class overrides and extends them.
class Config : public DevOverlay {
public:
    using ParamSet = OrderedMap<std::string, Param>;
    using OnTransitMode = Event<const std::string&, float>;
    using OnTransitionStart = Event<const std::string&, const std::string&>;

    static constexpr const char* DefaultSet = "Default";
    static constexpr float DefaultTransition = 0.25f;

    /// Every set has every parameter of the first, with the same kind.
    OrderedMap<std::string, ParamSet> Params;
    OrderedMap<std::string, float> Transitions;  ///< Seconds that a blend to each set takes.
    OnTransitMode TransitCallback;               ///< The set and the fraction, at every step of a blend.
    OnTransitionStart TransitionStartCallback;   ///< The old set and the new.

    /// Builds the sets anew, reads the document and makes "Default" current.
    void LoadDefault();
    /// Only the sets as they are in code.
    void LoadBuiltIn();

    /// False when there is no such set or it is current already.
    bool SetCameraMode(const std::string& name);
    const std::string& GetCurrentMode() const { return currentMode; }
    /// How far a blend to this set would have come, 0..1.
    float GetTransitionTime(const std::string& name) const;
    /// One step of the blend. A camera mode calls it as well, which makes its blends twice as fast.
    void OnFrame() override;

    // The values in force. An unknown name throws.
    float GetFloat(std::string_view name) const { return Get<RangeParam>(currParams, name).value; }
    Vec3 GetVector3(std::string_view name) const { return Get<Vector3Param>(currParams, name).value; }
    Vec2 GetVector2(std::string_view name) const { return Get<Vector2Param>(currParams, name).value; }
    bool IsFloat(std::string_view name) const { return Find(currParams, name); }
    bool IsVector3(std::string_view name) const { return Find(currParams, name); }

    // The current set's own values. An unknown name throws.
    bool GetBool(std::string_view name) const { return Get<BoolParam>(CurrentSet(), name).value; }
    const std::string& GetString(std::string_view name) const { return Get<StringParam>(CurrentSet(), name).value; }
    const std::string& GetSelection(std::string_view name) const;
    float GetFloatMin(std::string_view name) const { return Get<RangeParam>(CurrentSet(), name).min; }
    float GetFloatMax(std::string_view name) const { return Get<RangeParam>(CurrentSet(), name).max; }
    Vec3 GetVector3Direct(std::string_view name) const { return Get<Vector3Param>(CurrentSet(), name).value; }
    bool IsBool(std::string_view name) const { return Find(CurrentSet(), name); }

    // Any set's values. What is missing reads as false, -1, zero or none, and is not written.
    bool GetBool(const std::string& set, std::string_view name) const;
    float GetFloat(const std::string& set, std::string_view name) const { return RangeIn(set, name).value; }
    float GetFloatMin(const std::string& set, std::string_view name) const { return RangeIn(set, name).min; }
    float GetFloatMax(const std::string& set, std::string_view name) const { return RangeIn(set, name).max; }
    Vec3 GetVector3(const std::string& set, std::string_view name) const;
    Vec2 GetVector2(const std::string& set, std::string_view name) const;
    std::optional<std::string> GetString(const std::string& set, std::string_view name) const;
    std::optional<std::string> GetSelection(const std::string& set, std::string_view name) const;
    void SetBool(const std::string& set, std::string_view name, bool value) { Write<BoolParam>(set, name, value); }
    void SetFloat(const std::string& set, std::string_view name, float value) { Write<RangeParam>(set, name, value); }
    void SetVector3(const std::string& set, std::string_view name, Vec3 v) { Write<Vector3Param>(set, name, v); }
    void SetVector2(const std::string& set, std::string_view name, Vec2 v) { Write<Vector2Param>(set, name, v); }
    void SetString(const std::string& set, std::string_view name, std::string v) { Write<StringParam>(set, name, v); }
    void SetSelection(const std::string& set, std::string_view name, int index);
    void SetSelection(const std::string& set, std::string_view name, std::string_view option);

    /// A copy of "Default".
    void AddMode(const std::string& name);
    /// "Default" and the current set stay.
    void DeleteMode(const std::string& name);
    void EnableLiveGUI(bool on) { enableLiveGUI = on; }

    /// Where a document overrides the packaged one.
    std::filesystem::path DefaultConfigPath() const;
    /// Reads that file or, without it, the packaged document. A malformed one is logged and changes nothing.
    void Deserialize(const std::filesystem::path& path);
    void Serialize(const std::filesystem::path& path) const;

protected:
    /// Fills the empty `Params`, "Default" first.
    virtual void BuildSets() = 0;

    void OnCreated() override { LoadDefault(); }
    void OnDevGui() override;

private:
    static const Param* Find(const ParamSet& set, std::string_view name);

    template <class Kind>
    static const Kind& Get(const ParamSet& set, std::string_view name) {
        const Kind* param = std::get_if<Kind>(Find(set, name));
        if (!param) Fail(fmt::format("No camera parameter of that kind is called {}", name));
        return *param;
    }

    template <class Kind>
    const Kind* FindIn(const std::string& set, std::string_view name) const {
        const auto found = Params.find(set);
        return found == Params.end() ? nullptr : std::get_if<Kind>(Find(found->second, name));
    }

    template <class Kind>
    Kind* FindIn(const std::string& set, std::string_view name) {
        return const_cast<Kind*>(std::as_const(*this).FindIn<Kind>(set, name));
    }

    template <class Kind>
    void Write(const std::string& set, std::string_view name, const auto& value) {
        if (Kind* param = FindIn<Kind>(set, name)) param->value = value;
    }

    const ParamSet& CurrentSet() const { return Params.at(currentMode); }
    RangeParam RangeIn(const std::string& set, std::string_view name) const;
    void ReadDocument(std::string_view text);
    void EditSets();

    std::string currentMode;
    float transitionTime = 0;
    ParamSet currParams;
    ParamSet oldParams;  ///< The values in force when the blend began.
    bool enableLiveGUI = false;
    bool showTransitions = false;
};

}
