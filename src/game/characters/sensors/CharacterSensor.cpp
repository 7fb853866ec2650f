/*
 * Turns trigger callbacks into things the player can use. Entering a volume may draw a greeting
 * from an NPC, while staying in one passes on a metro entrance or a vehicle at each callback. The
 * choice of the nearest vehicle is left to the interactions manager, and nothing is kept here
 * between calls.
 */
#include "game/characters/sensors/CharacterSensor.h"

#include "engine/physics/Collider.h"
#include "game/characters/motor/AnimationController.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/characters/player/PlayerManager.h"
#include "game/npc/BaseNPC.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/world/metro/MetroManager.h"

namespace Game {

void CharacterSensor::OnVolumeEnter(Collider& other) {
    const Ref<BaseNPC> npc = other.Object().GetInParents<BaseNPC>();
    if (npc && npc->NPCPhrases->IsGreetingAvaible()) npc->TryTalk(TalkingObject::PhraseType::Greeting);
}

void CharacterSensor::OnVolumeStay(Collider& other) {
    // The station must sit on the collider's own object, whereas the vehicle below is also sought
    // among the parents, so a collider on a child part still leads to it.
    if (const Ref<Metro> station = other.Object().Get<Metro>()) {
        const Ref<Player> player = PlayerInteractionsManager::Instance()->Player();
        if (!player || player->IsFlying() || !MetroManager::InstanceExists()) return;
        // The way down starts from the street: one who clings to the entrance is not walked from its wall.
        if (PlayerManager::Instance()->AnimationController->IsWallClimbing()) return MetroManager::Instance()->HideGetInButton();
        MetroManager::Instance()->ShowGetInButton(*station);
        return;
    }
    const Ref<DrivableVehicle> vehicle = other.Object().GetInParents<DrivableVehicle>();
    if (!vehicle) return;
    PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
    // With MoveToCar set, a vehicle met here is reported as an obstacle and does not compete to be
    // the nearest.
    if (interactions.Player()->MoveToCar) {
        interactions.AddObstacle(*vehicle);
    } else {
        interactions.NewNearestVehicle(*vehicle);
    }
}

}
