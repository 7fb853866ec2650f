#pragma once

#include "game/Game.h"
#include "game/npc/ActionType.h"

namespace Game {

class WeaponForSmartHumanoidNPC;

/// What the shared controllers need to know of one kind of NPC.
class SpecificNPCLinks : public Component {
public:
    Ref<SceneObject> Hips;
    Ref<SceneObject> Head;
    Ref<SceneObject> LeftHand;
    Ref<SceneObject> RightHand;
    std::vector<Ref<Collider>> ModelColliders;  ///< Off while the NPC climbs out of a vehicle.
    TemplateOf<WeaponForSmartHumanoidNPC> UsingWeapons;
    ActionType SmartActionType = ActionType::Coward;
    float SmartSprintTime = 2;  ///< Seconds of sprint at the start of a flight.
};

}
