/*
 * Switches the bicycle's trigger on and off with the ride and passes knocks on to its controller.
 * The base class's Drive runs first, so the trigger picks up the controller as that call leaves
 * it.
 */
#include "game/vehicles/bike/DrivableBike.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Contact.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/vehicles/bike/BikeController.h"
#include "game/vehicles/bike/BikeTrigger.h"

namespace Game {

Ref<Animator> DrivableBike::animator() const {
    return Object().Get<Animator>();
}

void DrivableBike::Drive(Player& driver) {
    DrivableVehicle::Drive(driver);
    if (BikeTrigger) BikeTrigger->StartRide();
}

void DrivableBike::GetOut() {
    DrivableVehicle::GetOut();
    if (BikeTrigger) BikeTrigger->EndRide();
}

void DrivableBike::OnContact(const Contact& contact) {
    if (!PlayerInteractionsManager::Instance()->inVehicle) return;
    // With any other controller, or none, the knock is ignored.
    if (const auto rider = controller.As<BikeController>()) rider->DropFromSpeed(contact.ClosingSpeed());
}

}
