#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/render/Assets.h"
#include "game/Game.h"
#include "game/characters/damage/DamageType.h"
#include "game/combat/weapons/AmmoTypes.h"
#include "game/combat/weapons/WeaponKinds.h"
#include "game/progression/items/WeaponNameList.h"

namespace Engine {
class AudioSource;
}

namespace Game {

class HitEntity;

/// What the player, NPCs and vehicle guns fight with. A weapon only announces its hits: whoever holds it turns them
/// into damage.
class Weapon : public Component {
public:
    using AttackEvent = Event<Weapon&>;
    /// The weapon, its owner, the victim, the hit's position and direction, and the defence reduction.
    using DamageEvent = Event<Weapon&, Ref<HitEntity>, HitEntity&, Vec3, Vec3, float>;

    bool DebugLog = false;
    WeaponArchetype Archetype = WeaponArchetype::Ranged;
    WeaponTypes Type = WeaponTypes::Melee;
    AmmoTypes AmmoType = AmmoTypes::mm9;
    WeaponNameList WeaponNameInList = WeaponNameList::Fists;
    std::string Name;
    float AttackDistance = 0;  ///< Metres; 0 takes the camera's far clip, or 1 for a melee weapon.
    float Damage = 0;          ///< Of one hit.
    DamageType WeaponDamageType = DamageType::Bullet;
    float DefenceIgnorence = 0;  ///< Taken off the victim's defence.
    float AttackDelay = 0;       ///< Seconds between two attacks.
    Vec2 AimOffset{};            ///< Turns the holder's aim right and up, per metre of distance.
    AudioClipPtr SoundAttack;
    AudioClipPtr SoundHit;
    SpritePtr image;                              ///< For the HUD.
    std::vector<Ref<SceneObject>> WeaponObjects;  ///< The model's parts, shown and hidden as one.
    Ref<HitEntity> WeaponOwner;

    AttackEvent PerformAttackEvent;
    DamageEvent InflictDamageEvent;  ///< Once per hit on a victim.

    /// Each time the weapon becomes current. The owner is the nearest hit entity above it.
    virtual void Init();
    virtual void DeInit() {}
    /// Through the crosshair.
    virtual void Attack(HitEntity& owner) = 0;
    virtual void Attack(HitEntity& owner, Vec3 direction) = 0;
    virtual void Attack(HitEntity& owner, Ref<HitEntity> victim) = 0;

    /// After Init, for a gun that hangs on a vehicle and is fired by its driver.
    void SetWeaponOwner(Ref<HitEntity> newOwner) { WeaponOwner = newOwner; }
    bool IsOnCooldown() const { return Time::Now() - lastAttackTime < AttackDelay; }
    void PlayAttackSound(Ref<AudioSource> source) const { PlaySound(source, SoundAttack); }
    void PlayHitSound(Vec3 position) const;

protected:
    void OnStarted() override;
    static void PlaySound(Ref<AudioSource> source, const AudioClipPtr& clip);

    float lastAttackTime = 0;
};

}
