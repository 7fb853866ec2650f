#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

/// Member names that belong to the stored format and never to the data.
namespace JsonNames {
inline constexpr std::string_view Content = "$content";
inline constexpr std::string_view Type = "$type";
inline constexpr std::string_view Id = "$id";
inline constexpr std::string_view Reference = "$ref";
inline constexpr std::string_view Version = "$version";

constexpr bool IsReserved(std::string_view name) {
    return name == Content || name == Type || name == Id || name == Reference || name == Version;
}
}

/// Raised for text that is empty or is not JSON.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class JsonKind : std::uint8_t { Null, Bool, Integer, Floating, Text, Array, Object };

/// One value of a document. A value's descendants follow it in the document's array, so a tree of any depth is walked
/// and freed without recursion.
struct JsonValue {
    JsonKind Kind = JsonKind::Null;
    std::uint32_t Span = 1;    ///< This value and all its descendants.
    std::string_view Name;     ///< Of an object's member.
    std::string_view Text;     ///< Of a Text, unescaped.
    std::int64_t Integer = 0;  ///< Of an Integer; 0 or 1 of a Bool.
    double Number = 0;         ///< Of an Integer or a Floating.

    struct Iterator {
        const JsonValue* At;

        const JsonValue& operator*() const { return *At; }
        void operator++() { At += At->Span; }
        bool operator==(const Iterator&) const = default;
    };

    JsonValue() = default;
    // A copy would leave its descendants behind.
    JsonValue(const JsonValue&) = delete;
    JsonValue(JsonValue&&) = default;

    /// An array's elements or an object's members, in document order.
    Iterator begin() const { return {this + 1}; }
    Iterator end() const { return {this + Span}; }

    bool IsNumber() const { return Kind == JsonKind::Integer || Kind == JsonKind::Floating; }
    /// The first member of that name; null when there is none or this is no object.
    const JsonValue* Find(std::string_view name) const;
    /// What a typed wrapper holds, or the value itself when it is no wrapper.
    const JsonValue& Content() const;
};

/// How much a document may hold before the reader refuses it, so that an odd file cannot exhaust the memory or the
/// time of the start.
struct JsonLimits {
    std::size_t Bytes = std::size_t{64} << 20;  ///< Far above anything that the game writes or ships.
    std::size_t Depth = 200'000;                ///< Open arrays and objects. A long chain of shared objects is deep.
};

/// Parsed text in the stored format: JSON, plus the escapes \a and \0 and the numbers Infinity, -Infinity and NaN.
class JsonDocument {
public:
    /// Throws JsonError, also for a text beyond the limits.
    explicit JsonDocument(std::string_view text, JsonLimits limits = {});

    const JsonValue& Root() const { return values.front(); }
    /// Every value, in document order.
    const std::vector<JsonValue>& Values() const { return values; }

private:
    std::vector<char> characters;  ///< Every Name and Text points in here.
    std::vector<JsonValue> values;
};

}
