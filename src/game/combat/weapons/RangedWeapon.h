#pragma once

#include "game/characters/motor/AttackState.h"
#include "game/combat/weapons/Weapon.h"

namespace Game {

class JointAmmoContainer;
class Player;
struct CastResult;

/// A firearm: instant shots from a cartridge that is refilled from a reserve.
class RangedWeapon : public Weapon {
public:
    static constexpr std::string_view MuzzleName = "Muzzle";
    static constexpr float TimeToDisableBigGunModel = 1;

    Game::RangedWeaponType RangedWeaponType = Game::RangedWeaponType::Pistol;
    bool BigGun = false;  ///< The model shows only while the weapon is in use.
    ShotSFXType ShotSfx = ShotSFXType::Gun;
    bool Tracer = false;  ///< Each shot shows the bullet trace.
    AudioClipPtr RechargeSound;
    int ShotgunBulletsCount = 8;
    float RechargeDelay = 1;             ///< Seconds.
    float ScatterAngle = 0;              ///< Half the cone, in degrees.
    float FireKickPower = 0;             ///< Degrees of camera kick.
    bool IsFiniteAmmo = true;            ///< Off, a reload draws on no reserve.
    float ShootAlarmRange = 10;          ///< Metres within which the player's shots alarm people.
    Ref<SceneObject> Muzzle;             ///< Faces forward. Found by name when none.
    bool IgnoreMuzzleDirection = false;  ///< Keeps a shot that points behind the muzzle.
    bool IsRecharging = false;
    Ref<JointAmmoContainer> AmmoContainer;  ///< The player's reserve.
    float RangedFireDistanceNPC = 15;       ///< Metres from which an NPC opens fire.
    int AmmoCartridgeCapacity = 1;
    int AmmoOutOfCartridgeCount = 0;  ///< The reserve while there is no container.
    float EnergyCost = 0;             ///< Stamina that the player pays per shot in place of a bullet.
    Vec3 LastHitDirectionVector{};
    Vec3 LastHitPosition{};

    AttackEvent AmmoChangedEvent;
    AttackEvent RechargeStartedEvent;
    AttackEvent RechargeSuccessfullEvent;
    AttackEvent AfterAttackEvent;  ///< After each shot or pellet.

    /// Loads an empty cartridge at once.
    void Init() override;
    /// Empties the cartridge into the reserve.
    void DeInit() override;
    void Attack(HitEntity& owner) override;
    void Attack(HitEntity& owner, Vec3 direction) override;
    void Attack(HitEntity& owner, Ref<HitEntity> victim) override;

    /// For the holder, while it attacks. Asking has effects: it starts reloads, shows big guns and offers help.
    virtual RangedAttackState GetRangedAttackState();

    virtual int AmmoInCartridgeCount() const;
    void SetAmmoInCartridgeCount(int count) { ammoInCartridgeCount = count; }
    virtual int AmmoCount() const { return ammoInCartridgeCount + Reserve(); }
    virtual std::string AmmoCountText() const;
    bool IsCartridgeEmpty() const { return AmmoInCartridgeCount() <= 0; }
    /// A loss comes out of the cartridge, a gain goes into the reserve.
    virtual void ChangeAmmo(int amount);

    /// Starts the timed reload, whatever the state.
    void RechargeCall() { Start(Recharge()); }
    /// Completes a reload at once.
    void RechargeFinish();
    /// The share of the latest reload's time that has passed; it goes on past 1.
    float GetRechargeStatus() const { return (Time::Now() - rechargeStartTime) / RechargeDelay; }
    void PlayRechargeSound(Ref<AudioSource> source) const { PlaySound(source, RechargeSound); }

    /// A fresh random offset to add to a unit direction.
    Vec3 GetScatterVector() const;

protected:
    void OnStarted() override;
    void OnDeactivated() override;
    void OnFrame() override;

    /// Spends one bullet. False when the weapon cannot shoot now.
    bool PrepareAttack();
    /// What keeps the weapon from shooting, apart from an empty cartridge.
    std::optional<RangedAttackState> Hindrance();
    /// Who on that object the weapon holds its fire for, if they are friends.
    virtual Ref<HitEntity> SparedEntity(const SceneObject& object) const;
    void OnShootAlarm(Ref<HitEntity> owner, Ref<HitEntity> victim) const;
    /// How many shots that body's stamina pays for.
    static int ShotsFromStamina(const Player& payer, float costPerShot);

    int ammoInCartridgeCount = 0;
    float LastGetStateTime = 0;

private:
    void Shoot(HitEntity& owner, std::optional<Vec3> direction);
    void Land(HitEntity& owner, const CastResult& cast, Vec3 direction);
    void MakeShootTrace(Vec3 direction) const;
    bool FriendIsInLineOfFire() const;

    int Reserve() const;
    void AddToReserve(int amount);
    void SaveReserve() const;
    void CheckRecharge();
    Routine Recharge();
    void RechargeStart();
    void Discharge();
    void ShowModel(bool shown);

    Ref<Player> player;
    float rechargeStartTime = 0;
    float maxScatterRadius = 0;
};

/// Two beams, one from each eye.
class FireEyes : public RangedWeapon {
public:
    Ref<SceneObject> SecondMuzzle;
};

}
