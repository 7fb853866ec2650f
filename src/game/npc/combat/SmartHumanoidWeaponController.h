#pragma once

#include "game/Game.h"
#include "game/characters/motor/AttackState.h"
#include "game/combat/weapons/WeaponKinds.h"

namespace Engine {
class AudioSource;
}

namespace Game {

class BaseNPC;
class HitEntity;
class Weapon;
class WeaponForSmartHumanoidNPC;

/// Holds a combat NPC's weapons. The brain only records an attack; the animator's attack state performs it.
class SmartHumanoidWeaponController : public Component {
public:
    bool DebugLog = false;
    Ref<AudioSource> WeaponAudio;
    std::vector<Ref<Weapon>> Weapons;  ///< Of the case in use, in its order.

    Ref<Weapon> CurrentWeapon() const { return currentWeapon; }
    WeaponArchetype CurrentArchetype() const;

    /// Takes the NPC's weapon case from the pool, and a gun from it if there is one.
    void Init(BaseNPC& controlledNPC);
    void DeInit();

    /// Whether such a weapon is in hand afterwards. Empty guns are passed over.
    bool ActivateWeaponByType(WeaponArchetype newWeaponArchetype);
    void ChangeWeapon(Weapon& newWeapon);
    /// False only for an empty gun.
    bool CheckCurrentWeaponAmmoExist() const;
    void HideWeapon();
    void ShowWeapon();

    /// What the current weapon would do in this frame.
    AttackState UpdateAttackState(bool attack);
    /// Records the victim of the next shot.
    void Attack(Ref<HitEntity> entity) { victim = entity; }
    void AttackWithWeapon();
    void MeleeWeaponAttack(MeleeAttackState attackState);

protected:
    void OnActivated() override { CheckReloadOnWakeUp(); }
    void OnFrame() override;

private:
    void InitWeapon(Weapon& weapon);
    void DeInitWeapon();
    void CheckReloadOnWakeUp();
    void PerformAttackEvent(Weapon& weapon);
    void InflictDamageEvent(Weapon& weapon, Ref<HitEntity> owner, HitEntity& struck, Vec3 hitPos, Vec3 hitVector,
                            float defenceReduction);
    void RechargeStartedEvent(Weapon& weapon);

    Ref<HitEntity> controllerOwner;
    Ref<WeaponForSmartHumanoidNPC> currentInitedWeapons;
    Ref<Weapon> currentWeapon;
    Ref<HitEntity> victim;
};

}
