/*
 * Blends, writes and reads single parameters. In a document a parameter is an array with the name
 * of its kind first and its values after it, in a fixed order. ElementWriter and
 * Param::Deserialize each spell out that order, so a change to one needs the same change in the
 * other. Blending picks its rule by the kind that the result already holds.
 */
#include "game/camera/config/ConfigParam.h"

#include "game/camera/utils/CameraMath.h"
#include "game/core/codec/JsonDocument.h"
#include "game/core/codec/JsonWriter.h"

namespace Game {

namespace {

using Interpolation::LerpS2;

// Overload resolution prefers this to the template, whose last branch would make ranges jump. The
// limits blend along with the value.
void Blend(RangeParam& result, const RangeParam& from, const RangeParam& to, float t) {
    result = {LerpS2(from.value, to.value, t), LerpS2(from.min, to.min, t), LerpS2(from.max, to.max, t)};
}

template <class Kind>
void Blend(Kind& result, const Kind& from, const Kind& to, float t) {
    if constexpr (std::is_same_v<Kind, Vector2Param> || std::is_same_v<Kind, Vector3Param>) {
        result.value = LerpS2(from.value, to.value, t);
    } else {
        // Flags, strings and selections have no halfway state, so they take the new value at the
        // first step, whatever t is.
        result = to;
    }
}

/// Writes the elements of an array of plain objects, each with its type tag.
struct ElementWriter {
    JsonWriter& Writer;

    template <class T>
    void Write(const T& value, std::string_view tag) const {
        Writer.BeginObject();
        Writer.Name(JsonNames::Content);
        Writer.Scalar(value);
        Writer.Tag(tag);
        Writer.EndObject();
    }

    void Text(std::string_view text) const { Write(text, "System.String"); }
    void Numbers(std::initializer_list<float> numbers) const {
        for (float number : numbers) Write(number, "System.Single");
    }

    void operator()(const BoolParam& param) const { Write(param.value, "System.Boolean"); }
    void operator()(const RangeParam& param) const { Numbers({param.value, param.min, param.max}); }
    void operator()(const Vector3Param& param) const { Numbers({param.value.x, param.value.y, param.value.z}); }
    void operator()(const Vector2Param& param) const { Numbers({param.value.x, param.value.y}); }
    void operator()(const StringParam& param) const { Text(param.value); }
    // The index comes before the options because the reader takes all that follows it as options:
    // option 1 of A and B is written as 1, A, B.
    void operator()(const SelectionParam& param) const {
        Write(param.index, "System.Int32");
        for (const std::string& option : param.value) Text(option);
    }
};

// A cursor over a parameter's array. Each read checks the kind and moves on by one, so the order
// of calls is the format; running out of values fails, while surplus ones stay unread.
class ElementReader {
public:
    explicit ElementReader(const JsonValue& array) : next(array.begin()), end(array.end()) {
        if (array.Kind != JsonKind::Array) Fail("a parameter is not an array");
    }

    bool AtEnd() const { return next == end; }
    bool Flag() { return Take(JsonKind::Bool).Integer != 0; }
    std::string Text() { return std::string(Take(JsonKind::Text).Text); }
    float Number() {
        const auto number = static_cast<float>(Take(JsonKind::Floating).Number);
        // Checked after narrowing, so that a number too large for a float, such as 1e300, is
        // caught as well as an infinite one.
        if (!std::isfinite(number)) Fail("a parameter is not finite");
        return number;
    }

private:
    const JsonValue& Take(JsonKind kind) {
        if (AtEnd()) Fail("a parameter has too few values");
        const JsonValue& value = (*next).Content();
        ++next;
        // A float may be written as a whole number, so 3 is accepted for 3.0; the other kinds must
        // match exactly.
        const bool fits = kind == JsonKind::Floating ? value.IsNumber() : value.Kind == kind;
        if (!fits) Fail("a parameter has a value of the wrong kind");
        return value;
    }

    JsonValue::Iterator next;
    JsonValue::Iterator end;
};

SelectionParam ReadSelection(ElementReader& read) {
    SelectionParam selection{ToInt(read.Number())};
    while (!read.AtEnd()) selection.value.push_back(read.Text());
    // Config::GetSelection indexes the options with this value. An empty list fails here too,
    // since even index 0 is then out of range.
    if (selection.index < 0 || selection.index >= std::ssize(selection.value)) Fail("a selection has no such option");
    return selection;
}

}

// Gives the first match, or -1, which Config::SetSelection ignores.
int SelectionParam::Find(std::string_view option) const {
    const auto found = std::ranges::find(value, option);
    return found == value.end() ? -1 : static_cast<int>(found - value.begin());
}

void Param::Interpolate(const Param& from, const Param& to, float t) {
    // std::get throws if either end holds another kind than the result, so the three must agree.
    std::visit([&]<class Kind>(Kind& result) { Blend(result, std::get<Kind>(from), std::get<Kind>(to), t); }, *this);
}

void Param::Serialize(JsonWriter& writer) const {
    const ElementWriter elements{writer};
    writer.BeginArray();
    // The kind's name goes first because Deserialize needs it to know which values to expect.
    elements.Text(EnumName(Type()));
    std::visit(elements, *this);
    writer.EndArray();
}

Param Param::Deserialize(const JsonValue& array) {
    ElementReader read(array.Content());
    const std::string kindName = read.Text();
    const std::optional<ConfigValue> kind = EnumFromName<ConfigValue>(kindName);
    if (!kind) Fail("no kind of parameter is called " + kindName);
    switch (*kind) {
        case ConfigValue::Bool: return BoolParam{read.Flag()};
        // The braces matter: a braced list is evaluated from left to right, so the reads come as
        // value, min, max. Function arguments in parentheses would have no fixed order.
        case ConfigValue::Range: return RangeParam{read.Number(), read.Number(), read.Number()};
        case ConfigValue::Vector3: return Vector3Param{Vec3{read.Number(), read.Number(), read.Number()}};
        case ConfigValue::Vector2: return Vector2Param{Vec2{read.Number(), read.Number()}};
        case ConfigValue::String: return StringParam{read.Text()};
        // Selections end up here, the one kind whose number of values varies.
        default: return ReadSelection(read);
    }
}

}
