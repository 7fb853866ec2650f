#pragma once

#include <vector>

#include "content/Content.h"

namespace Game {
struct SpatialPoint;
}

// The arena: a walled bowl of sand on a pier far out at sea, under floodlights and a full crowd, loaded beside the city
// while a mode is played.
namespace Content::Arena {

inline constexpr const char* SceneName = "Arena";
inline constexpr Vec3 Site{0, 2, 700};
inline constexpr float Radius = 22;  ///< Of the fighting floor, in metres.

void BuildArenaScene(Scene& scene);

/// Where the hero steps in, in the world.
Game::SpatialPoint EntryPoint();
/// Where the enemies come out of the gates, in the world.
std::vector<Game::SpatialPoint> SpawnPoints();

/// The game modes, their rules, their screens and their HUD, in the city's scene.
void AddArenaModes(Scene& scene);

}
