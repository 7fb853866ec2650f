/*
 * Runs a pooled street person through one pooled controller at a time. Init installs the quiet
 * controller, an alarm from anyone but a friend switches to the combat brain, and DeInit hands the
 * current controller back. Every swap goes through ChangeController, which keeps the controller
 * and its recorded kind in step.
 */
#include "game/npc/BaseNPC.h"

#include "game/characters/factions/FactionsManager.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/characters/sensors/WaterSensor.h"
#include "game/core/pool/PoolManager.h"
#include "game/npc/combat/SmartHumanoidController.h"
#include "game/npc/health/BaseStatusNPC.h"
#include "game/world/sectors/SectorManager.h"

namespace Game {

void BaseNPC::OnCreated() {
    if (!WaterSensor) WaterSensor = Object().GetInChildren<Game::WaterSensor>();
}

void BaseNPC::Init() {
    ChangeController(QuietControllerType);
    toCheckSectorTimer = ToCheckSectorTime;
}

Ref<SmartHumanoidController> BaseNPC::Brain() const {
    return currentNpcController.As<SmartHumanoidController>();
}

void BaseNPC::OnAlarm(HitEntity& disturber) {
    if (FactionsManager::Instance()->GetRelations(disturber.Faction, StatusNpc->Faction) == Relations::Friendly) return;
    if (const Ref<SmartHumanoidController> brain = Rouse()) brain->AddPersonalTarget(disturber);
}

Ref<SmartHumanoidController> BaseNPC::Rouse() {
    ChangeController(NPCControllerType::Smart);
    const Ref<SmartHumanoidController> brain = Brain();
    // Done on every call, even when the brain was already running and ChangeController returned
    // early.
    if (brain) brain->InitBackToDummyLogic();
    return brain;
}

Ref<BaseControllerNPC> BaseNPC::ChangeController(NPCControllerType newControllerType) {
    if (newControllerType == currentControllerType) return currentNpcController;
    // The old controller lets go before the new one's Init touches the same NPC.
    ReleaseController();

    const auto link = std::ranges::find(Controllers, newControllerType, &NPCControllerLink::ControllerType);
    if (link == Controllers.end()) {
        Fail(
            fmt::format("Controller type '{}' for NPC '{}' not assigned!", EnumName(newControllerType), Object().Name));
    }
    BaseControllerNPC& controller =
        PoolManager::Instance()->GetFromPool(link->Controller, Object().Position(), Object().Rotation());
    controller.Object().SetParent(Object());
    controller.Init(*this);
    currentNpcController = controller;
    currentControllerType = newControllerType;
    return controller;
}

void BaseNPC::ReleaseController() {
    if (!currentNpcController) return;
    // DeInit clears the link to this NPC; without it the pooled controller would still count as
    // inited.
    currentNpcController->DeInit();
    PoolManager::Instance()->ReturnToPool(currentNpcController->Object());
    currentNpcController = nullptr;
    currentControllerType = NPCControllerType::None;
}

void BaseNPC::CheckSector() {
    // A grace period after Init, before the position is judged. With a delta of 1 s, the first
    // call takes the timer from 1 to 0 and the second checks the sector.
    if (toCheckSectorTimer > 0) {
        toCheckSectorTimer -= slowUpdateProc.DeltaTime();
    } else if (SectorManager::Instance()->IsLeftBehind(Object().Position()) ||
               PlayerInteractionsManager::IsPlayerInMetro()) {
        PoolManager::Instance()->ReturnToPool(Object());
    }
}

void HumanoidNPC::Smash() {
    if (const Ref<SmartHumanoidController> brain = Brain()) brain->AnimationController->Smash(*StatusNpc, {Object()});
}

}
