/*
 * Builds scalars and shared objects from a parsed document. References are looked up in an index
 * of ids made at construction, and ObjectFor makes an object once per value and lists it as
 * unfilled. FillObjects then works through that list, which may grow while members are read.
 * Failure is one flag that stays set, so it can be checked once at the end.
 */
#include "game/core/codec/JsonReader.h"

#include "game/core/codec/Archive.h"
#include "game/core/codec/Conversion.h"

namespace Game {

namespace {

constexpr std::size_t ReadsPerValue = 16;

template <class T>
bool ReadNumber(const JsonValue& value, T& result) {
    if (!value.IsNumber()) return false;
    // Integers are passed on as 64-bit, because a double would round large ones.
    return Convert(value.Kind == JsonKind::Integer ? AnyScalar(value.Integer) : AnyScalar(value.Number), result);
}

}

JsonReader::JsonReader(const JsonDocument& document, ObjectGraph& graph)
    : graph(graph), budget(document.Values().size() * ReadsPerValue) {
    for (const JsonValue& value : document.Values()) {
        // The keys are views into the document, which must therefore outlive the reader. When an
        // id occurs twice, emplace keeps the first.
        if (const JsonValue* id = value.Find(JsonNames::Id)) valuesById.emplace(id->Text, &value);
    }
}

const JsonValue* JsonReader::Follow(const JsonValue& value) {
    // A document of 10 values allows 160 calls. At zero the counter wraps, but the flag set here
    // stops later calls before they look at it.
    if (failed || budget-- == 0) {
        Fail();
        return nullptr;
    }
    const JsonValue* reference = value.Find(JsonNames::Reference);
    if (!reference) return &value;

    const auto target = valuesById.find(reference->Text);
    // A target that is itself a reference is refused, so there are no chains or loops to follow.
    if (target != valuesById.end() && !target->second->Find(JsonNames::Reference)) return target->second;
    Fail();
    return nullptr;
}

bool JsonReader::HasKnownType(const JsonValue& object, std::string_view declaredType) const {
    const JsonValue* tag = object.Find(JsonNames::Type);
    return !tag || tag->Text == declaredType || TypeTags::IsScalar(tag->Text) || graph.FindMaker(tag->Text);
}

StoredObject* JsonReader::ObjectFor(const JsonValue& value, const Declaration& declared) {
    if (const auto known = objects.find(&value); known != objects.end()) {
        if (declared.CanHold(*known->second)) return known->second;
        Fail();
        return nullptr;
    }
    // An unknown kind gives null without failing the read, unlike the other null results below and
    // above.
    if (!HasKnownType(value, declared.Type)) return nullptr;

    StoredObject* object = Make(value, declared);
    if (!object) {
        Fail();
        return nullptr;
    }
    // Recorded before its members are read, so a cycle leading back here finds this object.
    objects.emplace(&value, object);
    unfilled.emplace_back(&value, object);
    return object;
}

StoredObject* JsonReader::Make(const JsonValue& value, const Declaration& declared) {
    if (value.Kind != JsonKind::Object) return nullptr;
    const JsonValue* tag = value.Find(JsonNames::Type);
    if (const ObjectGraph::Maker makeTagged = tag ? graph.FindMaker(tag->Text) : nullptr) {
        StoredObject& tagged = makeTagged(graph);
        // When the declaration cannot hold the tagged object, the declared kind is made instead.
        if (declared.CanHold(tagged)) return &tagged;
    }
    return declared.Make ? &declared.Make(graph) : nullptr;
}

void JsonReader::FillObjects() {
    while (!unfilled.empty() && !failed) {
        // Copied out and removed first, since reading members may add to the list.
        const auto [value, object] = unfilled.back();
        unfilled.pop_back();
        Archive::ReadMembers(*this, *value, *object);
    }
}

void JsonReader::Scalar(const JsonValue& value, bool& result) {
    failed |= value.Kind != JsonKind::Bool;
    result = value.Integer != 0;
}

void JsonReader::Scalar(const JsonValue& value, int& result) {
    failed |= !ReadNumber(value, result);
}
void JsonReader::Scalar(const JsonValue& value, std::int64_t& result) {
    failed |= !ReadNumber(value, result);
}
void JsonReader::Scalar(const JsonValue& value, float& result) {
    failed |= !ReadNumber(value, result);
}
void JsonReader::Scalar(const JsonValue& value, double& result) {
    failed |= !ReadNumber(value, result);
}

void JsonReader::Scalar(const JsonValue& value, std::string& result) {
    failed |= value.Kind != JsonKind::Text && value.Kind != JsonKind::Null;
    // Null has an empty Text and so reads as an empty string.
    result = value.Text;
}

}
