#pragma once

#include "game/npc/BaseControllerNPC.h"

namespace Game {

class HitEntity;

/// A trigger in front of a calm NPC. Whatever is in it holds the NPC, until a second after it has gone.
class DummyNPCSensor : public Component {
public:
    bool CanMove() const { return counter <= 0; }

protected:
    void OnVolumeStay(Collider&) override { counter = BlockTime; }
    void OnFrame() override {
        if (counter > 0) counter -= Time::Delta();
    }
    void OnDeactivated() override { counter = 0; }

private:
    static constexpr float BlockTime = 1;

    float counter = 0;
};

/// A calm NPC that stands, or walks to one point. The controller only turns it: the walk clip carries it.
class SimpleHumanoidController : public BaseControllerNPC {
public:
    bool DebugLog_SimpleHumanoidController = false;
    float StoppingDistance = 1;
    float RotateSpeed = 1;
    Ref<DummyNPCSensor> ObstacleSensor;
    Vec3 MovePoint{};

    bool IsMoving() const { return isMoving; }
    void SetMovePoint(Vec3 point) { MovePoint = point; }

    void Init(BaseNPC& controlledNPC) override;
    void DeInit() override;

protected:
    void OnFrame() override;
    bool HasArrived() const;

private:
    void TurnToMovePoint();
    void BecomeSmartOnHit(Ref<HitEntity> disturber);

    bool isMoving = false;
};

}
