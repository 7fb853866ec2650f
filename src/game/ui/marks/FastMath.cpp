/*
 * Finds where a segment leaves a rectangle, by testing it against each edge in turn as a pair of
 * crossing segments.
 */
#include "game/ui/marks/FastMath.h"

namespace Game::FastMath {

bool PointInRect(Vec3 point, const Rect& rect) {
    return point.x >= rect.Min.x && point.x <= rect.Max.x && point.y >= rect.Min.y && point.y <= rect.Max.y;
}

std::optional<Vec3> Intersects(Vec3 a1, Vec3 a2, Vec3 b1, Vec3 b2) {
    const Vec3 first = a2 - a1;
    const Vec3 second = b2 - b1;
    const float spread = Cross(first, second).z;
    // Parallel or zero-length segments end here, before the divisions by spread.
    if (spread == 0) return std::nullopt;

    // Both shares must lie in 0 to 1. From (0.5, 0.5) to (1.3, 0.7) against the edge x = 0.9, y
    // 0.1 to 0.9, they are 0.5 and 0.625, which gives (0.9, 0.6).
    const float alongFirst = Cross(b1 - a1, second).z / spread;
    const float alongSecond = Cross(b1 - a1, first).z / spread;
    if (alongFirst < 0 || alongFirst > 1 || alongSecond < 0 || alongSecond > 1) return std::nullopt;
    return a1 + first * alongFirst;
}

Vec3 LineIntersectionRect(Vec3 start, Vec3 end, const Rect& rect) {
    const Vec3 bottomLeft(rect.Min, 0), bottomRight(rect.Max.x, rect.Min.y, 0);
    const Vec3 topLeft(rect.Min.x, rect.Max.y, 0), topRight(rect.Max, 0);
    const std::pair<Vec3, Vec3> edges[] = {
        {bottomRight, topRight}, {bottomLeft, topLeft}, {topLeft, topRight}, {bottomLeft, bottomRight}};
    for (const auto& [from, to] : edges) {
        if (const auto crossing = Intersects(start, end, from, to)) return *crossing;
    }
    return {};
}

}
