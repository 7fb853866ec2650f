#pragma once

#include "game/core/codec/StoredTypes.h"

#include <map>
#include <memory>

namespace Game {

/// The one owner of a set of objects that point at each other, and the list of kinds that text may ask it to build.
/// Moving the graph leaves the objects where they are.
class ObjectGraph {
public:
    template <std::derived_from<StoredObject> T>
    T& Make() {
        return static_cast<T&>(*objects.emplace_back(std::make_unique<T>()));
    }

    /// Lets "$type" name these kinds. A member's declared kind needs no entry.
    template <class... Kinds>
    void Register() {
        (makers.emplace(Kinds::StoredType, &MakerOf<Kinds>), ...);
    }

    using Maker = StoredObject& (*)(ObjectGraph&);

    template <class T>
    static StoredObject& MakerOf(ObjectGraph& graph) {
        return graph.Make<T>();
    }

    /// Null for a kind that is not registered.
    Maker FindMaker(std::string_view tag) const {
        const auto found = makers.find(tag);
        return found == makers.end() ? nullptr : found->second;
    }

private:
    std::vector<std::unique_ptr<StoredObject>> objects;
    std::map<std::string_view, Maker> makers;
};

}
