#pragma once

#include "game/Game.h"

/// Geometry in the xy plane.
namespace Game::FastMath {

/// Edges included.
bool PointInRect(Vec3 point, const Rect& rect);
/// Where two segments cross, with z taken along the first. Parallel ones never do.
std::optional<Vec3> Intersects(Vec3 a1, Vec3 a2, Vec3 b1, Vec3 b2);
/// Tries the right, left, top and bottom edges in that order; zero when the segment crosses none.
Vec3 LineIntersectionRect(Vec3 start, Vec3 end, const Rect& rect);

inline Vec3 SetVectorLength(Vec3 vector, float size) {
    return Normalized(vector) * size;
}

}
