#pragma once

#include <algorithm>

namespace Engine {

/// How a surface rubs and bounces.
struct PhysicsMaterial {
    float Friction = 0.6f;
    float Bounce = 0;  ///< The share of the closing speed that comes back.

    bool operator==(const PhysicsMaterial&) const = default;
};

/// The mean friction, unless one side has none, and the livelier bounce.
inline PhysicsMaterial Combine(PhysicsMaterial a, PhysicsMaterial b) {
    const bool slick = a.Friction == 0 || b.Friction == 0;
    return {slick ? 0 : (a.Friction + b.Friction) / 2, std::max(a.Bounce, b.Bounce)};
}

}
