/*
 * Moves one light and three emitters between the guns. StartShootSFX hangs the light on the muzzle
 * and starts a countdown, OnFrame runs it down, and StopShootSFX darkens the light and takes it
 * back. isFlashing ties the three together and is true from a shot until the stop.
 */
#include "game/combat/weapons/WeaponManager.h"

#include "engine/render/PointLight.h"
#include "game/combat/effects/Emitters.h"
#include "game/ui/UIGame.h"

namespace Game {

void WeaponManager::OnCreated() {
    instance = this;
    FlashLight->Intensity = 0;
}

void WeaponManager::OnFrame() {
    if (!DoFlash || !isFlashing) return;
    flashTimeout -= Time::Delta();
    if (flashTimeout < 0) StopShootSFX();
}

void WeaponManager::StartShootSFX(SceneObject& muzzle, ShotSFXType kind) {
    FlashLight->Object().SetParent(muzzle);
    FlashLight->Object().SetLocalPose({});
    FlashLight->Intensity = 1;
    isFlashing = true;
    // A shot during a flash restarts the countdown, so shots closer together than FlashDuration
    // keep the light on without a gap.
    flashTimeout = FlashDuration;
    GetShotSFX(kind)->Emit(muzzle.Position(), muzzle.Forward());
}

void WeaponManager::StopShootSFX() {
    // A second stop does nothing, because the first one has already taken the light back.
    if (!std::exchange(isFlashing, false)) return;
    FlashLight->Intensity = 0;
    // Left on the gun, the light would be destroyed with it.
    FlashLight->Object().SetParent(Object());
}

void WeaponManager::ResetShootSFX() {
    StopShootSFX();
    for (const Ref<GunSFX>& emitter : {GunShotSfx, LaserShotSfx, AlternativeLaserShotSfx}) {
        emitter->Object().SetParent(Object());
    }
}

Ref<GunSFX> WeaponManager::GetShotSFX(ShotSFXType kind) const {
    if (kind == ShotSFXType::AlternativeLaser) return AlternativeLaserShotSfx;
    return kind == ShotSFXType::Laser ? LaserShotSfx : GunShotSfx;
}

void WeaponManager::StartTraceSfx(const SceneObject& muzzle, Vec3 direction) {
    TraceSFX::Instance()->Emit(muzzle.Position(), direction);
}

void WeaponManager::CloseWeaponPanel() {
    chooseWeaponPanel->SetActive(false);
    UIGame::Instance()->Resume();
}

}
