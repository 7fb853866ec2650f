#pragma once

#include <array>
#include <cstdint>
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
    bool IsOverlapping = false;
    bool FormsOverlap = false;  ///< Whether their forms overlapped when last measured.
    float Slack = 0;            ///< How much farther they may travel before `FormsOverlap` is measured again.
    double TravelMeasured = 0;  ///< The travel of both when it was last measured.
    std::uint32_t SeenVersions = 0;
    std::int64_t ExaminedInStep = -1;
    std::uint64_t Serial = 0;  ///< Tells the order in which pairs were made.

    std::vector<Gap> Touches{};
    std::vector<Load> Loads{};
    Vec3 Impulse{};  ///< On the first, in the last step.

    std::uint32_t Versions() const { return A->Version + B->Version; }
    Proxy& Other(const Proxy& one) const { return A == &one ? *B : *A; }
};

}
