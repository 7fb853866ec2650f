/*
 * Computes start slots as offsets, with slot 0 on the start point and the others behind it along
 * negative z.
 */
#include "game/missions/races/StartGrid.h"

namespace Game {
namespace {

constexpr float FileGap = 7;
constexpr float RowStep = 4;  ///< Per slot; a pair shares its row.
constexpr float PairGap = 4;

}

std::vector<Vec3> OneLineGrid::CalculateGrid(int count) const {
    std::vector<Vec3> offsets;
    for (int i = 0; i < count; ++i) offsets.push_back({0, 0, -FileGap * static_cast<float>(i)});
    return offsets;
}

std::vector<Vec3> TwoLinesGrid::CalculateGrid(int count) const {
    std::vector<Vec3> offsets;
    for (int i = 0; i < count; ++i) {
        // An odd slot copies the one before it and moves sideways, so slots 0 to 3 get z 0, 0, −8
        // and −8.
        offsets.push_back(i % 2 == 0 ? Vec3{0, 0, -RowStep * static_cast<float>(i)}
                                     : offsets.back() + Vec3{PairGap, 0, 0});
    }
    return offsets;
}

}
