#pragma once

#include "content/city/Site.h"

namespace Content::City {

inline constexpr float SeaBedLevel = -8;

/// The pavements, the blocks' own ground and the land outside the ring road, which all lie at pavement level.
std::vector<Patch> LandPatches();
/// The roads, the kerbs, the quay walls and the beach: all ground that does not.
Shape RoadsAndBanks();
/// What is walked on of both, but for the roads. Kerbs slope here, so that nothing snags on them.
Shape SolidLand();

/// The island's rim where `share` of its beach has been crossed, and `beyond` metres farther out.
Outline Coastline(float share, float beyond = 0);

MaterialPtr GroundMaterial(Surface kind, bool onOtherGround);

Shape Sea();
/// Paler water and surf along the beach, to lie on the sea.
Shape Shallows();
Shape DistantIslands();

}
