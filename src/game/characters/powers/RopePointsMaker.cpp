/*
 * Builds the rope's curve once per shot, then redraws it with shrinking radii.
 */
#include "game/characters/powers/RopePointsMaker.h"

namespace Game {

std::vector<Vec3> RopePointsMaker::CreateCurve(float distance) {
    const float length = std::min(maxL, distance);
    const float slope = std::tan(maxR / maxL);

    points = {CPoint{}};
    for (int i = 1, count = ToInt(length / dz); i <= count; ++i) {
        const float z = dz * i;
        // The radius follows what is left of the spiral: near the hand about 0.1 for a distance of
        // 20, but 0.025 for 5.
        points.push_back({std::max(0.f, slope * (length - z)), phiSpeed * i, z});
    }
    points.push_back({.z = distance});
    return straighteningPoints(0);
}

std::vector<Vec3> RopePointsMaker::straighteningPoints(float progress) const {
    std::vector<Vec3> line;
    line.reserve(points.size());
    for (const CPoint& point : points) line.push_back(point.decreaseR(progress).ToVector3());
    return line;
}

}
