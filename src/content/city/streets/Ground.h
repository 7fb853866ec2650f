#pragma once

#include "content/city/streets/Site.h"

namespace Content::City {

inline constexpr float SeaBedLevel = -8;

/// The pavements, the blocks' own ground and the land outside the ring road, which all lie at pavement level.
std::vector<Patch> LandPatches();
Shape RoadsAndKerbs();
/// The quay walls and the beach.
Shape Banks();
/// What is walked on, but for the roads. Kerbs slope here, so that nothing snags on them. No ground lies over a shaft.
Shape SolidLand(const std::vector<Outline>& shafts);
/// The plan in pieces that leave out the boxes round the shafts.
std::vector<Outline> CutAway(const Outline& plan, const std::vector<Outline>& shafts);

/// The island's rim where `share` of its beach has been crossed, and `beyond` metres farther out.
Outline Coastline(float share, float beyond = 0);

MaterialPtr GroundMaterial(Surface kind, bool onOtherGround);

Shape Sea();
/// Paler water and surf along the beach, to lie on the sea.
Shape Shallows();
Shape DistantIslands();

}
