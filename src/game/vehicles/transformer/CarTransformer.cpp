#include "game/vehicles/transformer/CarTransformer.h"

#include "game/npc/BaseNPC.h"
#include "game/npc/health/HumanoidStatusNPC.h"
#include "game/vehicles/VehicleStatus.h"

namespace Game {

void CarTransformer::OnStarted() {
    const HumanoidStatusNPC& robot = *NPCRobotPrefab.Prototype().Get<HumanoidStatusNPC>();
    VehicleStatus& status = *Object().GetInChildren<VehicleStatus>(Inactive::Include);
    // A copy: a record shared by every car of the template would let one car's damage hurt all the others.
    status.Health.Setup(robot.Health.Current, robot.Health.Max);
    status.Defence.Set(robot.Defence);
    status.ExperienceForAKill = robot.ExperienceForAKill;
}

}
