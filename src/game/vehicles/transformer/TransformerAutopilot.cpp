/*
 * Unfolds a traffic robot car: DropPassangers takes the robot from the pool, starts its change out
 * of the car with the player as its target, and takes a traffic slot for it. When the robot
 * returns to its pool, the slot is freed and any change still running is stopped.
 */
#include "game/vehicles/transformer/TransformerAutopilot.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/characters/sensors/WaterSensor.h"
#include "game/core/pool/PoolManager.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/health/BaseStatusNPC.h"
#include "game/vehicles/ai/Drivers.h"
#include "game/vehicles/transformer/CarTransformer.h"
#include "game/vehicles/transformer/Transformer.h"
#include "game/world/traffic/TrafficManager.h"

namespace Game {

void TransformerAutopilot::DropPassangers() {
    SceneObject& car = *Object().Parent();
    DriverExit = true;
    Halt();

    PoolManager& pool = *PoolManager::Instance();
    BaseNPC& robot = pool.GetFromPool(car.GetInChildren<CarTransformer>()->NPCRobotPrefab, car.Position());
    transformer = robot.Object();
    pool.AddBeforeReturnEvent(robot, {this, &TransformerAutopilot::OnRobotReturned});
    robot.Object().SetPosition(car.Position());
    robot.StatusNpc->DiedEvent.Subscribe(this, &TransformerAutopilot::DropedCopKillEvent);
    if (robot.WaterSensor) robot.WaterSensor->Reset();

    Transformer& change = *robot.Object().Get<Transformer>();
    // The robot has to count as a car here, or Transform would try to fold it instead of unfolding
    // it.
    change.currentForm = TransformerForm::Car;
    // The change returns the car to the pool before its first wait, so car must not be used after
    // this call.
    change.Transform(Ref(car), PlayerInteractionsManager::Instance()->Player().As<HitEntity>());

    const Ref<TrafficManager> traffic = TrafficManager::Instance();
    traffic->TakeTransformerVehicleSlot();
    // The car went back to the pool with the change, and took this driver along; the robot now holds the slot.
    if (Object().IsActive()) pool.ReturnToPool(Object());
}

void TransformerAutopilot::OnRobotReturned(SceneObject& robot) {
    if (TrafficManager::HasInstance()) TrafficManager::Instance()->FreeTransformerVehicleSlot();
    if (const Ref<Transformer> change = robot.Get<Transformer>()) change->DeInit();
}

// After this the robot's death no longer sets DriverWasKilled here. With no robot dropped there is
// nothing to undo.
void TransformerAutopilot::ChangeDropedCopKillEvent() {
    if (!transformer) return;
    if (const Ref<BaseNPC> robot = transformer->Get<BaseNPC>()) {
        robot->StatusNpc->DiedEvent.Unsubscribe(this, &TransformerAutopilot::DropedCopKillEvent);
    }
}

}
