/*
 * Fills in the figures that a weapon was left without, finds its owner and plays its sounds,
 * passing over missing clips.
 */
#include "game/combat/weapons/Weapon.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "game/characters/damage/HitEntity.h"
#include "game/combat/HitTargets.h"
#include "game/core/sound/PointSoundManager.h"

namespace Game {

void Weapon::OnStarted() {
    if (AttackDistance <= 0) AttackDistance = Archetype == WeaponArchetype::Melee ? 1 : Camera::Main()->FarClip;
    if (Damage <= 0) Damage = 1;
    // At 0, IsOnCooldown could not hold an attack back, so an unset delay becomes one second.
    if (AttackDelay <= 0) AttackDelay = 1;
}

void Weapon::Init() {
    WeaponOwner = MainEntityOf(Object().GetInParents<HitEntity>());
}

void Weapon::PlayHitSound(Vec3 position) const {
    if (SoundHit) PointSoundManager::Instance()->Play3DSoundOnPoint(position, SoundHit);
}

void Weapon::PlaySound(Ref<AudioSource> source, const AudioClipPtr& clip) {
    if (source && clip) source->PlayOneShot(clip);
}

}
