/*
 * Detaches the wheels of a wreck, pushes them outward on either side, and puts them back when the
 * pool takes the wreck. `Init` records the wheels' local poses and registers `GatherWheels`, which
 * restores them from that record.
 */
#include "game/vehicles/DestroyedCar.h"

#include "engine/physics/RigidBody.h"
#include "game/core/pool/PoolManager.h"

namespace Game {

void DestroyedCar::Init() {
    // Only the first `Init` records; a reused wreck would otherwise list each wheel twice.
    const bool remember = startedTranforms.empty();
    ThrowOff(LeftWheels, -Object().Right(), remember);
    ThrowOff(RightWheels, Object().Right(), remember);
    PoolManager::Instance()->AddBeforeReturnEvent(Object(), {this, &DestroyedCar::GatherWheels});
}

void DestroyedCar::ThrowOff(const std::vector<Ref<RigidBody>>& wheels, Vec3 direction, bool remember) {
    for (const Ref<RigidBody>& wheel : wheels) {
        SceneObject& object = wheel->Object();
        // Has to be read before the wheel loses its parent, because afterwards the local pose is
        // no longer relative to the wreck.
        if (remember) startedTranforms.push_back({object, object.LocalPosition(), object.LocalRotation()});
        object.SetParent(nullptr);
        wheel->AddForce(direction * WheelPushStrength);
    }
}

Routine DestroyedCar::DeInitAfter(float delay) {
    co_await Seconds(delay);
    PoolManager::Instance()->ReturnToPool(Object());
}

void DestroyedCar::GatherWheels(SceneObject&) {
    for (const StartedTranform& wheel : startedTranforms) {
        wheel.Object->SetParent(Object());
        wheel.Object->SetLocalPose({wheel.LocalPosition, wheel.LocalRotation});
    }
}

}
