#pragma once

#include "engine/animation/AnimationAssets.h"
#include "game/Game.h"

namespace Game {

class BaseNPC;

/// One kind of behaviour: a pooled object that hangs under the NPC that it steers.
class BaseControllerNPC : public Component {
public:
    GraphPtr AnimatorWithController;  ///< Replaces the NPC's graph, when set.
    Ref<BaseNPC> CurrentControlledNpc;

    bool IsInited() const { return static_cast<bool>(CurrentControlledNpc); }

    virtual void Init(BaseNPC& controlledNPC);
    virtual void DeInit() { CurrentControlledNpc = nullptr; }
};

}
