#pragma once

#include "game/Game.h"

namespace Game {

/// A point in cylinder coordinates round the rope's axis.
struct CPoint {
    float r = 0;
    float phi = 0;  ///< Radians.
    float z = 0;

    Vec3 ToVector3() const { return {r * std::cos(phi), r * std::sin(phi), z}; }
    CPoint decreaseR(float progress) const { return {r * (1 - progress), phi, z}; }
};

/// Shapes a thrown rope along +z: a spiral that narrows away from the hand, then a straight run to the target.
class RopePointsMaker {
public:
    float phiSpeed = 2 * Pi / 10;  ///< Radians from point to point.
    float maxR = 0.1f;             ///< At the hand.
    float maxL = 20;               ///< The longest spiral.
    float dz = 0.1f;               ///< From point to point.

    std::vector<Vec3> CreateCurve(float distance);
    /// The last curve drawn tight; at 1 it is a straight line.
    std::vector<Vec3> straighteningPoints(float progress) const;

private:
    std::vector<CPoint> points;
};

}
