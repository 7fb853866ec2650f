/*
 * Ties a controller to the NPC it steers and swaps in its animation graph, if set.
 */
#include "game/npc/BaseControllerNPC.h"

#include "engine/animation/Animator.h"
#include "game/npc/BaseNPC.h"

namespace Game {

void BaseControllerNPC::Init(BaseNPC& controlledNPC) {
    CurrentControlledNpc = controlledNPC;
    if (AnimatorWithController) controlledNPC.NPCAnimator->SetGraph(AnimatorWithController);
}

}
