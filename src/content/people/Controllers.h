#pragma once

#include "content/Content.h"
#include "game/npc/BaseNPC.h"

namespace Content {

/// Metres: a roused person notices others within this, walls or no walls.
inline constexpr float SightRadius = 20;

/// The three controllers that every street person shares.
std::vector<BaseNPC::NPCControllerLink> ControllerLinks();
/// The same, with a combat controller that pounds the ground.
std::vector<BaseNPC::NPCControllerLink> RobotControllerLinks();

}
