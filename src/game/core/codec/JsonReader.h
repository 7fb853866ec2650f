#pragma once

#include "game/core/codec/JsonDocument.h"
#include "game/core/codec/ObjectGraph.h"

#include <unordered_map>

namespace Game {

/// The state of building one value from a document. A shared object is made where it is first needed and gets its
/// members later, from a queue, so neither depth nor cycles reach the call stack.
class JsonReader {
public:
    JsonReader(const JsonDocument& document, ObjectGraph& graph);

    /// Marks the whole value as one that cannot be built.
    void Fail() { failed = true; }
    bool Failed() const { return failed; }

    /// What a value stands for: the target of a "$ref", else itself. Null once reading has failed.
    const JsonValue* Follow(const JsonValue& value);
    /// Whether an object's "$type" is absent or names some kind that exists.
    bool HasKnownType(const JsonValue& object, std::string_view declaredType) const;

    /// What a member's declaration says about the object it may point at.
    struct Declaration {
        std::string_view Type;
        ObjectGraph::Maker Make;  ///< Null for an abstract kind.
        bool (*CanHold)(const StoredObject&);
    };

    /// The one object built from this value; null for an unknown kind.
    StoredObject* ObjectFor(const JsonValue& value, const Declaration& declared);
    /// Gives every object made so far, and those they lead to, their members.
    void FillObjects();

    void Scalar(const JsonValue& value, bool& result);
    void Scalar(const JsonValue& value, int& result);
    void Scalar(const JsonValue& value, std::int64_t& result);
    void Scalar(const JsonValue& value, float& result);
    void Scalar(const JsonValue& value, double& result);
    void Scalar(const JsonValue& value, std::string& result);

private:
    StoredObject* Make(const JsonValue& value, const Declaration& declared);

    ObjectGraph& graph;
    std::unordered_map<std::string_view, const JsonValue*> valuesById;
    std::unordered_map<const JsonValue*, StoredObject*> objects;
    std::vector<std::pair<const JsonValue*, StoredObject*>> unfilled;
    std::size_t budget;  ///< Bounds what references to plain values can multiply a document to.
    bool failed = false;
};

}
