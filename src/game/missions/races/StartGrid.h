#pragma once

#include "game/Game.h"

namespace Game {

/// Lays out the start slots behind a race's start point, before its rotation.
class StartGrid : public Component {
public:
    virtual std::vector<Vec3> CalculateGrid(int count) const = 0;
};

/// One file, 7 units apart.
class OneLineGrid : public StartGrid {
public:
    std::vector<Vec3> CalculateGrid(int count) const override;
};

/// Pairs side by side 4 units apart, rows 8 units apart.
class TwoLinesGrid : public StartGrid {
public:
    std::vector<Vec3> CalculateGrid(int count) const override;
};

}
