#pragma once

#include <variant>

#include "game/Game.h"

namespace Game {

class JsonWriter;
struct JsonValue;

/// In the order of `Param`'s alternatives. The member names stand in the documents.
enum class ConfigValue { Bool, Range, Vector3, Vector2, String, Selection };

struct BoolParam {
    bool value = false;
};

struct RangeParam {
    float value = 0;
    float min = 0;  ///< The ends of the developer window's slider.
    float max = 0;
};

struct Vector3Param {
    Vec3 value{};
};

struct Vector2Param {
    Vec2 value{};
};

struct StringParam {
    std::string value;
};

struct SelectionParam {
    int index = 0;
    std::vector<std::string> value;

    /// -1 when it is not one of the options.
    int Find(std::string_view option) const;
};

/// One tuning value of a camera.
struct Param : std::variant<BoolParam, RangeParam, Vector3Param, Vector2Param, StringParam, SelectionParam> {
    using variant::variant;

    ConfigValue Type() const { return static_cast<ConfigValue>(index()); }

    /// Numbers follow an S-curve; the other kinds take `to` at once.
    void Interpolate(const Param& from, const Param& to, float t);

    /// As an array of the kind's name and the values.
    void Serialize(JsonWriter& writer) const;
    /// Throws for an unknown kind and for values that are missing or do not fit.
    static Param Deserialize(const JsonValue& array);
};

}
