/*
 * Turns a contact into sound, particles and damage. `OnContact` plays the effects first, whatever
 * the speed, and stops there below `SpeedForImpact`. A harder contact damages the other vehicle or
 * this one, depending on the layer that was hit, and ends in `OnContactSpecific`.
 * `TakeHitSoundTurn` shares `hitTimer` with the physics step, which runs it down.
 */
#include "engine/physics/Physics.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/DriverStatus.h"
#include "game/vehicles/VehicleController.h"
#include "game/vehicles/VehicleLayers.h"
#include "game/vehicles/VehicleStatus.h"

namespace Game {
namespace {

// Closing speeds, in metres per second.
constexpr float relativeSpeedForStrongHit = 30;
constexpr float relativeSpeedForHitSmallDynamic = 7;

constexpr float LightPropMass = 5;

PerRun<VehicleLayers> layers;

// Searches downward first, then upward, and gives null when neither way has a status.
Ref<VehicleStatus> StatusNear(const SceneObject& object) {
    const Ref<VehicleStatus> below = object.GetInChildren<VehicleStatus>();
    return below ? below : object.GetInParents<VehicleStatus>();
}

bool IsPlayerTransformer(const SceneObject& object) {
    return object.Tag == "Player" && PlayerInteractionsManager::Instance()->Player()->IsTransformer;
}

}

const VehicleLayers& VehicleLayers::Get() {
    return *layers;
}

void DrivableVehicle::OnContact(const Contact& contact) {
    Effects(contact);
    const float speed = std::abs(contact.ClosingSpeed());
    if (speed < SpeedForImpact) return;

    const SceneObject& other = contact.Other->Object();
    const auto hit = [&](VehicleStatus& victim, Vec3 direction) {
        // The whole speed counts, not just the part above the threshold: 12 m/s at 10 per unit
        // does 120 damage.
        victim.OnHit(DamageType::Collision, CurrentDriver, speed * DamagePerSpeed, contact.Point, direction);
    };
    if (other.Layer() == layers->bigDynamicLayerNumber) {
        if (const Ref<VehicleStatus> victim = StatusNear(other))
            hit(*victim, Normalized(contact.Point - Object().Position()));
    } else if (DamagingFromCollision &&
               (layers->IsBuilding(other.Layer()) || other.Layer() == layers->terrainLayerNumber)) {
        hit(*GetVehicleStatus(), contact.Normal);
    }
    OnContactSpecific(contact);
}

void DrivableVehicle::Effects(const Contact& contact) {
    const int layer = contact.OtherObject->Layer();
    const float speed = std::abs(contact.ClosingSpeed());
    const bool hard = speed > relativeSpeedForHitSmallDynamic;
    const auto play = [&](TypeOfSound sound) { PointSoundManager::Instance()->PlaySoundAtPoint(contact.Point, sound); };
    const auto crash = [&](TypeOfSound sound) {
        // From 30 m/s on, the strong sound replaces the one asked for.
        play(speed >= relativeSpeedForStrongHit ? TypeOfSound::StrongCarHit : sound);
        if (controller) controller->Particles(contact);
    };

    // Buildings and the default layer sound at any speed. Characters and dynamic objects need more
    // than 7 m/s, and below that they fall through every branch in silence.
    if (hard && layer == layers->chatacterLayerNumber) {
        play(IsPlayerTransformer(*contact.OtherObject) ? TypeOfSound::CarHitCar : TypeOfSound::CarHitHuman);
    } else if (layers->IsBuilding(layer)) {
        crash(TypeOfSound::CarHit);
    } else if ((hard && layer == layers->bigDynamicLayerNumber) || layer == layers->defaultLayerNumber) {
        crash(TypeOfSound::CarHitCar);
    } else if (hard && layer == layers->smallDynamicLayerNumber) {
        if (!contact.OtherBody) {
            if (TakeHitSoundTurn()) crash(TypeOfSound::CarHit);
        } else if (contact.OtherBody->Mass() < LightPropMass && TakeHitSoundTurn()) {
            // The mass is tested before the turn is taken, so a heavier prop stays silent without
            // using it up.
            play(TypeOfSound::CarHitHuman);
        }
    }
}

// Call it only when a sound will follow, because a true result starts the wait anew.
bool DrivableVehicle::TakeHitSoundTurn() {
    if (hitTimer > 0) return false;
    hitTimer = 1;
    return true;
}

}
