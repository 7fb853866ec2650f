/*
 * Converts values to and from JSON, choosing the form by type at compile time. Write and Read take
 * one value and pick the branch for it. For a record they bind an Archive to the writer, or to the
 * reader and the JSON object, and DescribeRecord leads into Member, which goes back to Write or
 * Read for the nested value. Ids are counted while writing, so the SkipId calls must keep their
 * place in the order; a mismatch while reading is noted with reader.Fail().
 */
#pragma once

#include "engine/base/Names.h"
#include "engine/math/Math.h"
#include "game/core/codec/JsonReader.h"
#include "game/core/codec/JsonWriter.h"

#include <array>

namespace Game {

/// What a record's `Describe` lists its stored members to, for reading and writing alike:
///
///     void Describe(Archive& archive) {
///         archive.Member("Point", Point);
///         archive.Member("RoadLinks", RoadLinks);
///     }
///
/// A member that the text lacks keeps its default.
class Archive {
public:
    template <class T>
    void Member(std::string_view name, T& value) {
        if (writer) {
            writer->Name(name);
            Write(*writer, value);
        } else if (const JsonValue* member = source->Find(name)) {
            Read(*reader, *member, value);
        }
    }

    /// A sequence that the format counts as a list: written like an array, but it uses up an id.
    template <class T>
    void List(std::string_view name, std::vector<T>& values) {
        // Reading needs no counterpart, because this class counts ids on the writer alone.
        if (writer) writer->SkipId();
        Member(name, values);
    }

    /// Writes a value as its declared kind.
    template <class T>
    static void Write(JsonWriter& writer, const T& value);
    /// Writes a value with its "$type", as at the top level.
    template <class T>
    static void WriteTagged(JsonWriter& writer, const T& value);
    template <class T>
    static void Read(JsonReader& reader, const JsonValue& source, T& result);

    // Writes what goes between the braces, which the caller opens and closes; WriteTagged needs
    // room there for the tag.
    template <class T>
    static void WriteMembers(JsonWriter& writer, const T& value);
    template <class T>
    static void ReadMembers(JsonReader& reader, const JsonValue& object, T& result);

private:
    // DescribeRecord lists the fields of these engine types itself instead of calling Describe on
    // them.
    template <class T>
    static constexpr bool IsGeometry = std::same_as<T, Engine::Vec3> || std::same_as<T, Engine::Quat>;
    template <class T>
    static constexpr bool IsRecord = StoredRecord<T> || IsGeometry<T>;

    /// How a map with keys other than text spells one entry.
    template <class Map>
    struct Entry {
        typename Map::key_type Key{};
        typename Map::mapped_type Value{};

        // A key 7 with the value 2 becomes an object with "Key" 7 and "Value" 2, in an array with
        // the other entries.
        void Describe(Archive& archive) {
            archive.Member("Key", Key);
            archive.Member("Value", Value);
        }
    };

    template <class T>
    void DescribeRecord(T& record) {
        if constexpr (IsGeometry<T>) {
            Member("x", record.x);
            Member("y", record.y);
            Member("z", record.z);
            if constexpr (std::same_as<T, Engine::Quat>) Member("w", record.w);
        } else {
            record.Describe(*this);
        }
    }

    template <class T>
    static void WriteElements(JsonWriter& writer, const T& values);
    template <class T>
    static void ReadElements(JsonReader& reader, const JsonValue& array, T& result);
    template <class T>
    static void ReadReference(JsonReader& reader, const JsonValue& value, T*& result);
    template <class T>
    static void ReadEnum(JsonReader& reader, const JsonValue& value, T& result);

    // Either writer is set, or reader and source are; Member tells the direction by this. The
    // source is the object whose members are being read.
    JsonWriter* writer = nullptr;
    JsonReader* reader = nullptr;
    const JsonValue* source = nullptr;
};

template <class T>
void Archive::Write(JsonWriter& writer, const T& value) {
    // The last branch takes whatever is left, sequences and maps with keys other than text, and
    // writes them as arrays.
    if constexpr (StoredScalar<T>) {
        writer.Scalar(value);
    } else if constexpr (std::is_enum_v<T>) {
        // Stored by name: enum members may change their numbers, but after a renaming ReadEnum
        // rejects the old text.
        writer.Scalar(std::string_view(Engine::EnumName(value)));
    } else if constexpr (StoredReference<T>) {
        writer.Reference(value, std::remove_pointer_t<T>::StoredType);
    } else if constexpr (IsRecord<T> || StoredTextMap<T>) {
        writer.BeginObject();
        WriteMembers(writer, value);
        writer.EndObject();
    } else {
        writer.BeginArray();
        WriteElements(writer, value);
        writer.EndArray();
    }
}

template <class T>
void Archive::WriteTagged(JsonWriter& writer, const T& value) {
    if constexpr (StoredReference<T>) {
        // The type name is empty where Write passes the pointer's declared class, since nothing
        // declares a type at the top level.
        writer.Reference(value, {});
    } else {
        writer.BeginObject();
        if constexpr (IsRecord<T> || StoredTextMap<T>) {
            WriteMembers(writer, value);
        } else {
            // An array or a scalar has no room for a tag, so it goes into an object under this
            // name.
            writer.Name(JsonNames::Content);
            Write(writer, value);
        }
        writer.Tag(TypeTagOf<T>());
        writer.EndObject();
    }
}

template <class T>
void Archive::WriteMembers(JsonWriter& writer, const T& value) {
    // Uses up an id before the members are written, so that objects inside get later ones. The
    // nested requires asks that TakesId exists and is true; a record type without it uses up none
    // here.
    if constexpr (StoredTextMap<T> || requires { requires T::TakesId; }) writer.SkipId();
    if constexpr (StoredTextMap<T>) {
        for (const auto& [name, member] : value) {
            writer.Name(name);
            Write(writer, member);
        }
    } else {
        Archive archive;
        archive.writer = &writer;
        // Describe serves both directions; while writing it changes nothing.
        archive.DescribeRecord(const_cast<T&>(value));
    }
}

template <class T>
void Archive::WriteElements(JsonWriter& writer, const T& values) {
    if constexpr (StoredMap<T>) {
        // One id for the whole map; the entries use up none, as Entry has no TakesId.
        writer.SkipId();
        for (const auto& [key, value] : values) Write(writer, Entry<T>{key, value});
    } else {
        for (const auto& value : values) Write<typename T::value_type>(writer, value);
    }
}

template <class T>
void Archive::Read(JsonReader& reader, const JsonValue& source, T& result) {
    // With nothing to follow to, the result keeps its old value.
    const JsonValue* target = reader.Follow(source);
    if (!target) return;
    const JsonValue& value = target->Content();

    // Scalars, enums and references get a null passed on to their own readers. For the rest null
    // gives an empty value, whereas a member missing from the text does not get here and keeps its
    // default.
    if constexpr (StoredScalar<T>)
        reader.Scalar(value, result);
    else if constexpr (std::is_enum_v<T>)
        ReadEnum(reader, value, result);
    else if constexpr (StoredReference<T>)
        ReadReference(reader, *target, result);
    else if (value.Kind == JsonKind::Null)
        result = T{};
    else if constexpr (IsRecord<T> || StoredTextMap<T>)
        ReadMembers(reader, value, result);
    else
        ReadElements(reader, value, result);
}

template <class T>
void Archive::ReadMembers(JsonReader& reader, const JsonValue& object, T& result) {
    if (object.Kind != JsonKind::Object) return reader.Fail();
    if constexpr (StoredTextMap<T>) {
        // A map is emptied first, while a record keeps the members that the text does not name.
        result = T{};
        for (const JsonValue& member : object) {
            // Reserved names belong to the format and are no keys of the map.
            if (!JsonNames::IsReserved(member.Name)) Read(reader, member, result[std::string(member.Name)]);
        }
    } else {
        Archive archive;
        archive.reader = &reader;
        archive.source = &object;
        archive.DescribeRecord(result);
    }
}

template <class T>
void Archive::ReadElements(JsonReader& reader, const JsonValue& array, T& result) {
    if (array.Kind != JsonKind::Array) return reader.Fail();
    result = T{};
    [[maybe_unused]] std::size_t index = 0;
    for (const JsonValue& element : array) {
        // After a failure the elements read so far stay in the result.
        if (reader.Failed()) return;
        if constexpr (StoredMap<T>) {
            Entry<T> entry;
            Read(reader, element, entry);
            // A repeated key keeps its last value, and an entry without a "Key" lands under the
            // default key.
            result[entry.Key] = std::move(entry.Value);
        } else {
            typename T::value_type value{};
            Read(reader, element, value);
            // A container without push_back is filled by position: of five elements for an array
            // of three the last two are dropped, and with two the third keeps its default.
            if constexpr (requires { result.push_back(value); })
                result.push_back(std::move(value));
            else if (index < result.size())
                result[index++] = std::move(value);
        }
    }
}

template <class T>
void Archive::ReadReference(JsonReader& reader, const JsonValue& value, T*& result) {
    // Tells the reader which type the reference is declared as and how to test that an object is a
    // T.
    JsonReader::Declaration declared{T::StoredType, nullptr,
                                     [](const StoredObject& object) { return !!dynamic_cast<const T*>(&object); }};
    // An abstract T cannot be created, so Make stays null and MakerOf is not instantiated for it.
    if constexpr (!std::is_abstract_v<T>) declared.Make = &ObjectGraph::MakerOf<T>;
    // The static_cast checks nothing itself: it relies on ObjectFor giving null or an object that
    // passes the test above.
    result = value.Kind == JsonKind::Null ? nullptr : static_cast<T*>(reader.ObjectFor(value, declared));
}

template <class T>
void Archive::ReadEnum(JsonReader& reader, const JsonValue& value, T& result) {
    // An unknown name leaves the result unchanged.
    if (const std::optional<T> member = Engine::EnumFromName<T>(value.Text))
        result = *member;
    else
        reader.Fail();
}

}
