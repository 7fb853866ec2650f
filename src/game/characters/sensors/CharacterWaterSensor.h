#pragma once

#include "game/characters/sensors/WaterSensor.h"
#include "game/core/SlowUpdateProc.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

class HitEntity;

/// Drowns a street person or a ragdoll that is out of its depth, and splashes round it.
class CharacterWaterSensor : public WaterSensor {
public:
    Ref<ParticleSystem> WaterEffect;
    float DepthForDrowning = 1.6f;

    using WaterSensor::Init;
    /// For each new use of a pooled body.
    void Init(HitEntity& hitEntity);

protected:
    void OnCreated() override;
    void OnPhysicsStep() override;

private:
    static constexpr float slowUpdateTime = 0.25f;

    void SlowUpdate();
    void WaterEffects(float depth);

    Ref<HitEntity> currentHitEntity;
    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, slowUpdateTime};
};

}
