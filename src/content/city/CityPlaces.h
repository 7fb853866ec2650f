#pragma once

#include <vector>

#include "content/Content.h"
#include "engine/render/Assets.h"

// Where things are in the city, for whoever places something in it. +z is north. Every answer is the same on every
// run, and needs no loaded scene.
namespace Content {

enum class District {
    OldTown,   ///< The middle and the south: brick and plaster, shops, alleys.
    Downtown,  ///< The north-east: towers.
    Gardens,   ///< The north-west: low houses.
    Docks,     ///< The south-east: warehouses, cranes, containers.
    Park,      ///< The south-west, down to the beach.
};

/// A free place on a solid surface, and a way to face there.
struct Spot {
    Vec3 Position{};
    float Yaw = 0;  ///< Degrees.

    Quat Rotation() const { return Euler(0, Yaw, 0); }
    /// A point given as (right, up, ahead) of the spot.
    Vec3 Offset(Vec3 local) const { return Position + Rotation() * local; }
};

enum class Landmark {
    StartSquare,    ///< Where a new game begins, facing the fountain and the towers. Clear for 8 m ahead.
    StartCar,       ///< A parking place in that first view.
    Hospital,       ///< Before the door, facing the street.
    PoliceStation,  ///< Likewise.
    Garage,         ///< The middle of the open bay (8 wide, 5 high, 11 deep), facing out.
    CargoPort,
    Marina,
    MetroSquare,  ///< The three metro spots stand before their entrances, facing away.
    MetroDowntown,
    MetroGardens,
    Helipad,  ///< The middle of a pad of radius 9 at street level.
    Depot,    ///< The middle of a walled yard, clear for 15 m all round, facing its gate.
    Arena,    ///< Before the gate, facing the street.
    Beach,    ///< On dry sand, facing the sea; the water is deep 40 m ahead.
    Quay,     ///< 40 m of clear run to an open edge over deep water.
    Lawn,     ///< Level grass, clear for 25 m all round.
    Alley,
    LowWall,       ///< 2 m before a wall 0.8 high, facing it.
    MediumWall,    ///< 2 m before a crate 1.2 high, facing it.
    ClimbingWall,  ///< 3 m before the bare side of a flat-roofed building, facing it.
    Stairs,        ///< At their foot, facing up.
    Straight,      ///< In the outer lane of the ring road, with 440 m of it ahead.
    LitCrossing,   ///< The middle of the four-way crossing with lights beside the square.
};

enum class SpotKind {
    Sidewalk,  ///< Beside the walking lanes, facing the street; about every 25 m.
    Parking,   ///< At the kerb, clear of the traffic lanes, facing with the traffic.
    Roof,      ///< A clear patch on a flat roof.
    Alley,     ///< Passages and back yards, out of sight of the street.
    Open,      ///< Squares, lawns and yards, with room for a group of people.
    Vault,     ///< The top of a wall, crate or skip that can be vaulted.
    Yard,      ///< The middle of a block's inner yard, nearly 40 m from the walking lanes round the block.
};

namespace City {

/// The side of the square round the origin that the sectors and the map picture cover.
inline constexpr float Extent = 1000;
/// Roads lie at height 0.
inline constexpr float PavementLevel = 0.15f;
inline constexpr float SeaLevel = -1.6f;

Spot At(Landmark landmark);
District DistrictAt(Vec3 position);
/// A place on the ground well inside the district.
Vec3 CentreOf(District district);

const std::vector<Spot>& Spots(SpotKind kind);
std::vector<Spot> Spots(SpotKind kind, District district);
/// Nearest first.
std::vector<Spot> Nearest(SpotKind kind, Vec3 position, int count);
/// `count` of the spots, as far from each other as they can be. Another seed gives another choice.
std::vector<Spot> Spread(std::vector<Spot> spots, int count, int seed = 0);

/// The corners and crossings of the two loops of two-lane road, in driving order.
std::vector<std::vector<Vec3>> RaceLoops();

/// The city from above, north up, covering `Extent`.
TexturePtr MapPicture();

}

}
