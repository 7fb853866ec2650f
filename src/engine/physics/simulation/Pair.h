#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/geometry/Gap.h"
#include "engine/physics/simulation/Proxy.h"

namespace Engine::Physics {

/// Two colliders that are near each other. Of two solid ones, the first is on a dynamic body.
struct Pair {
    static constexpr std::size_t MaxPoints = 4;

    /// What one point carried in the last step: the solver's first guess in the next.
    struct Load {
        Vec3 Offset;  ///< From the first body's centre of mass.
        float Impulse;
    };

    Proxy* A;  ///< Both are none once the pair has ended.
    Proxy* B;
    bool IsTouching = false;
    bool WasTouching = false;
    bool IsOverlapping = false;  ///< Of a sensing, its entry tells.
    std::uint32_t SeenVersions = 0;
    std::int64_t ExaminedInStep = -1;
    std::uint64_t Serial = 0;         ///< Tells the order in which pairs were made.
    std::size_t SensingIndex = None;  ///< Its entry among the sensings, while it is one.

    static constexpr std::size_t None = ~std::size_t{0};

    std::vector<Gap> Touches{};
    std::vector<Load> Loads{};
    Vec3 Impulse{};  ///< On the first, in the last step.

    std::uint32_t Versions() const { return A->Version + B->Version; }
    Proxy& Other(const Proxy& one) const { return A == &one ? *B : *A; }
};

/// A pair with a trigger, as the search for overlaps goes through it every step: all that this needs, side by side
/// with the next, so that a crowd in each other's sight costs little more than the walk through the list.
struct Sensing {
    Proxy* A;  ///< The pair's own; both are none once it has ended or has become one that may touch.
    Proxy* B;
    std::unique_ptr<Pair> Owned;
    std::uint64_t Serial;
    double Due = 0;  ///< The travel of both at which their overlap is to be measured again.
    std::uint32_t SeenVersions = 0;
    std::uint32_t SeenAlterations = 0;
    bool IsOverlapping = false;
};

}
