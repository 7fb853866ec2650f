#pragma once

#include "game/core/codec/StoredTypes.h"

namespace Game {

/// Writes compact stored text. Commas are its business; shared objects are expanded by Finish, depth first and without
/// recursion.
class JsonWriter {
public:
    void BeginObject() { Token("{"); }
    void EndObject() { draft.Text += '}'; }
    void BeginArray() { Token("["); }
    void EndArray() { draft.Text += ']'; }
    /// Begins a member; its value comes next.
    void Name(std::string_view name);
    /// A value that is already JSON.
    void Token(std::string_view json);

    void Scalar(bool value) { Token(value ? "true" : "false"); }
    void Scalar(int value) { Token(std::to_string(value)); }
    void Scalar(std::int64_t value) { Token(std::to_string(value)); }
    void Scalar(float value);
    void Scalar(double value);
    void Scalar(std::string_view text);

    /// The "$type" member.
    void Tag(std::string_view tag);
    /// The object itself where it is first met, a "$ref" after that. It is tagged unless it is of the declared kind.
    void Reference(const StoredObject* object, std::string_view declaredType);
    /// Lists, maps and unshared objects use up an id although nothing refers to them.
    void SkipId() { draft.Marks.push_back({.Offset = draft.Text.size()}); }

    std::string Finish();

private:
    struct Mark {
        std::size_t Offset = 0;
        const StoredObject* Object = nullptr;  ///< Null where an id is only skipped.
        std::string_view DeclaredType = {};
    };

    /// Text with a one-character gap wherever a shared object belongs.
    struct Draft {
        std::string Text;
        std::vector<Mark> Marks;
    };

    class Expansion;

    Draft draft;
};

}
