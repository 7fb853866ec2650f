#pragma once

#include "content/Content.h"
#include "game/npc/BaseNPC.h"

namespace Content {

/// The three controllers that every street person shares.
std::vector<BaseNPC::NPCControllerLink> ControllerLinks();
/// The same, with a combat controller that pounds the ground.
std::vector<BaseNPC::NPCControllerLink> RobotControllerLinks();

}
