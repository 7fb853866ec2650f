#pragma once

#include "game/Game.h"

namespace Game {

class BaseNPC;

/// On a traffic car that unfolds into a robot: names that robot, and gives the car its health and defence.
class CarTransformer : public Component {
public:
    TemplateOf<BaseNPC> NPCRobotPrefab;  ///< Carries a HumanoidStatusNPC, a HumanoidNPC and a Transformer.

protected:
    void OnStarted() override;
};

}
