#pragma once

#include "content/city/buildings/BuildingParts.h"

namespace Content::City {

// What stands on each kind of block, within building lines `size` apart round the origin.

Site SquareBlock(Vec2 size, RandomSource& random);
Site ShopsBlock(Vec2 size, RandomSource& random);
Site GarageBlock(Vec2 size, RandomSource& random);
Site PoliceBlock(Vec2 size, RandomSource& random);
Site FlatsBlock(Vec2 size, RandomSource& random);
/// `tallest` is in metres.
Site TowersBlock(Vec2 size, float tallest, RandomSource& random);
Site HospitalBlock(Vec2 size, RandomSource& random);
Site HousesBlock(Vec2 size, RandomSource& random);
Site ArenaBlock(Vec2 size, RandomSource& random);
Site WarehousesBlock(Vec2 size, RandomSource& random);

// What lies outside the ring road, in the city's own coordinates and in pieces about the size of a block.

std::vector<Site> SeasideHouses(RandomSource& random);
std::vector<Site> Wharves(RandomSource& random);
std::vector<Site> Parkland(RandomSource& random);
std::vector<Site> Waterfront(RandomSource& random);

// Buildings that the old town's blocks make room for.

Site RepairShop(const Lot& lot, RandomSource& random);
Site PoliceStation(const Lot& lot, RandomSource& random);

}
