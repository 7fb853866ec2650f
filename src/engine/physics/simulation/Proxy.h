#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/geometry/Form.h"

struct btDbvtNode;

namespace Engine {
class Collider;
}

namespace Engine::Physics {

struct Body;
struct Pair;

/// A live collider as the simulation knows it.
struct alignas(64) Proxy {
    Engine::Collider& Collider;
    // What the search for overlaps reads for each pair in every step comes first, so that it fits on one cache line.
    std::uint32_t Version = 0;      ///< Goes up with every change of the form, bounds, layer, trigger or body below.
    std::uint32_t Alterations = 0;  ///< Goes up whenever more than its pose has changed.
    double Travel = 0;              ///< The sum of the shifts of its form: no point of it has gone farther since.
    Engine::Bounds LeafBounds{};    ///< Those of its leaf, while it has one.
    std::int64_t HeardInStep = -1;  ///< When `HearsStays` was last found out.
    bool HearsStays = false;        ///< Whether its object or its owner's takes notice of lasting overlaps.

    std::uint64_t Id = 0;  ///< Never used twice, so it also tells one activation of a collider from the next.
    Physics::Form Form{};
    Engine::Bounds Bounds{};
    int Layer = 0;
    bool IsTrigger = false;
    Physics::Body* Body = nullptr;

    btDbvtNode* Leaf = nullptr;  ///< None until it has had a finite form.
    bool InMovingTree = false;
    std::vector<Pair*> Pairs{};     ///< That may touch: those made between two solid colliders, or since become so.
    std::vector<Pair*> Sensings{};  ///< The rest, with a trigger on one side; they never touch.
    /// The other collider of each of `Sensings`, in the same order: a crowd's partners are marked without reading
    /// each pair.
    std::vector<Proxy*> SensingPartners{};
    std::vector<std::uint64_t> Ignored{};

    bool IsStale = false;          ///< Listed for a new look at its collider.
    bool IsAltered = true;         ///< More than its pose is out of date.
    bool SeeksPairs = false;       ///< Listed for a search of its neighbours.
    std::uint64_t PairedMark = 0;  ///< Set on the partners of a collider while its neighbours are searched.

    /// Colliders with the same owner are one thing to whoever hears of a contact.
    const void* Owner() const { return Body ? static_cast<const void*>(Body) : this; }
};

}
