#pragma once

#include "game/core/codec/Archive.h"

#include <optional>

namespace Game {

/// The codec of the profile, the road maps, the quest list and the camera files. StoredTypes.h lists what it can store.
class OrvanSerializier {
public:
    /// Compact text that carries the value's "$type".
    template <class T>
    static std::string JSONSerialize(const T& value) {
        JsonWriter writer;
        Archive::WriteTagged(writer, value);
        return writer.Finish();
    }

    /// The text as a tree of values of any kind. Throws JsonError when it does not parse.
    static JsonDocument JSONDeserialize(std::string_view text) { return JsonDocument(text); }

    /// The text as a T whose shared objects are made in the graph; none when it cannot be built as a T.
    /// Throws JsonError when it does not parse.
    template <class T>
    static std::optional<T> JSONDeserialize(std::string_view text, ObjectGraph& graph) {
        return Build<T>(JSONDeserialize(text), graph);
    }

    /// The same for a T that points at no StoredObject.
    template <class T>
    static std::optional<T> JSONDeserialize(std::string_view text) {
        ObjectGraph unused;
        return JSONDeserialize<T>(text, unused);
    }

    template <class T>
    static std::optional<T> Build(const JsonDocument& document, ObjectGraph& graph) {
        JsonReader reader(document, graph);
        if (document.Root().Kind == JsonKind::Null) return std::nullopt;
        if constexpr (StoredRecord<T>) {
            if (!reader.HasKnownType(document.Root(), T::StoredType)) return std::nullopt;
        }
        T result{};
        Archive::Read(reader, document.Root(), result);
        reader.FillObjects();
        if (reader.Failed()) return std::nullopt;
        return result;
    }
};

}
