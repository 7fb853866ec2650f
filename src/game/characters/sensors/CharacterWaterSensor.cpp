/*
 * Each physics step refreshes the water state and drives a slower timer, which compares the water
 * height with the entity's position to drown it and to place the splash. Until Init has supplied
 * an entity, the slow part does nothing.
 */
#include "game/characters/sensors/CharacterWaterSensor.h"

#include "engine/effects/ParticleSystem.h"
#include "game/characters/damage/HitEntity.h"

namespace Game {
namespace {

constexpr float SplashDepth = 0.2f;

}

void CharacterWaterSensor::OnCreated() {
    if (WaterEffect) WaterEffect->Stop();
}

void CharacterWaterSensor::Init(HitEntity& hitEntity) {
    CheckSurface();
    currentHitEntity = hitEntity;
}

void CharacterWaterSensor::OnPhysicsStep() {
    CheckSurface();
    slowUpdateProc.ProceedOnFixedUpdate();
}

void CharacterWaterSensor::SlowUpdate() {
    if (!currentHitEntity) return;
    // With water at 10 and the body at 8.2, depth is 1.8, over the default 1.6, so Drowning gets
    // 8.4.
    const float depth = waterHeight - currentHitEntity->Object().Position().y;
    if (depth >= DepthForDrowning) {
        currentHitEntity->Drowning(waterHeight - DepthForDrowning, 1);
    } else {
        currentHitEntity->IsInWater = false;
    }
    WaterEffects(depth);
}

void CharacterWaterSensor::WaterEffects(float depth) {
    if (!WaterEffect) return;
    if (depth < SplashDepth) return WaterEffect->Stop();
    WaterEffect->Object().SetPosition(WithY(Object().Position(), waterHeight));
    WaterEffect->Play();
}

}
