/*
 * Keeps one weapon of the NPC's case in hand and turns attack decisions into weapon calls. Init
 * has the case fill Weapons and then picks from them; from there UpdateAttackState reports what
 * the weapon could do, Attack stores a victim, and AttackWithWeapon or MeleeWeaponAttack strikes.
 * The weapon answers through events, which this class turns into sounds, muzzle effects and
 * damage. Those subscriptions exist only between InitWeapon and DeInitWeapon, so a weapon should
 * change hands through ChangeWeapon.
 */
#include "game/npc/combat/SmartHumanoidWeaponController.h"

#include "engine/audio/AudioSource.h"
#include "game/combat/weapons/MeleeWeapon.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/core/pool/PoolManager.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/SpecificNPCLinks.h"
#include "game/npc/combat/WeaponForSmartHumanoidNPC.h"
#include "game/npc/health/BaseStatusNPC.h"

namespace Game {
namespace {

// Anything that is not a gun, an empty hand included, counts as not empty.
bool IsEmptyGun(Ref<Weapon> weapon) {
    const Ref<RangedWeapon> gun = weapon.As<RangedWeapon>();
    return gun && gun->AmmoCount() <= 0;
}

}

void SmartHumanoidWeaponController::Init(BaseNPC& controlledNPC) {
    controllerOwner = controlledNPC.StatusNpc;
    currentInitedWeapons = PoolManager::Instance()->GetFromPool(controlledNPC.SpecificNpcLinks->UsingWeapons);
    currentInitedWeapons->Object().SetParent(Object(), Keep::Local);
    // This call appends the case's weapons to Weapons, so it must come before the choice below.
    currentInitedWeapons->Init(controlledNPC, *this);

    // ActivateWeaponByType refuses to choose among fewer than two weapons, so a single one is
    // taken directly, even if it is an empty gun.
    if (Weapons.size() == 1) {
        ChangeWeapon(*Weapons.front());
    } else if (!ActivateWeaponByType(WeaponArchetype::Ranged)) {
        ActivateWeaponByType(WeaponArchetype::Melee);
    }
}

void SmartHumanoidWeaponController::DeInit() {
    controllerOwner = nullptr;
    victim = nullptr;
    // The weapon is put away before the case takes back its list and goes to the pool; otherwise
    // it would reach its next holder still subscribed to this controller.
    DeInitWeapon();
    currentInitedWeapons->DeInit();
    PoolManager::Instance()->ReturnToPool(std::exchange(currentInitedWeapons, nullptr)->Object());
}

WeaponArchetype SmartHumanoidWeaponController::CurrentArchetype() const {
    return currentWeapon->Archetype;
}

bool SmartHumanoidWeaponController::ActivateWeaponByType(WeaponArchetype newWeaponArchetype) {
    // A weapon of the right kind already in hand is accepted without a look at its ammunition, so
    // true does not promise a loaded gun.
    if (currentWeapon && currentWeapon->Archetype == newWeaponArchetype) return true;
    if (Weapons.size() < 2) return false;
    // The first match in case order wins: with two guns holding 0 and 12 rounds, the second is
    // taken. If none fits, the current weapon stays in hand.
    const auto fitting = std::ranges::find_if(Weapons, [&](const Ref<Weapon>& weapon) {
        return weapon->Archetype == newWeaponArchetype && !IsEmptyGun(weapon);
    });
    if (fitting == Weapons.end()) return false;
    ChangeWeapon(**fitting);
    return true;
}

void SmartHumanoidWeaponController::ChangeWeapon(Weapon& newWeapon) {
    // Choosing the weapon in hand again must not put it through DeInit and Init.
    if (currentWeapon == &newWeapon) return;
    DeInitWeapon();
    InitWeapon(newWeapon);
}

void SmartHumanoidWeaponController::InitWeapon(Weapon& weapon) {
    currentWeapon = weapon;
    weapon.Object().SetActive(true);
    weapon.Init();
    weapon.PerformAttackEvent.Subscribe(this, &SmartHumanoidWeaponController::PerformAttackEvent);
    weapon.InflictDamageEvent.Subscribe(this, &SmartHumanoidWeaponController::InflictDamageEvent);
    if (const Ref<RangedWeapon> gun = currentWeapon.As<RangedWeapon>()) {
        gun->RechargeStartedEvent.Subscribe(this, &SmartHumanoidWeaponController::RechargeStartedEvent);
    }
}

void SmartHumanoidWeaponController::DeInitWeapon() {
    // The hand is emptied first, so CurrentWeapon() returns none during the rest of the teardown.
    // A second call finds nothing and returns.
    const Ref<Weapon> weapon = std::exchange(currentWeapon, nullptr);
    if (!weapon) return;
    weapon->PerformAttackEvent.Clear();
    weapon->InflictDamageEvent.Clear();
    weapon->DeInit();
    if (const Ref<RangedWeapon> gun = weapon.As<RangedWeapon>()) gun->RechargeStartedEvent.Clear();
    weapon->Object().SetActive(false);
}

bool SmartHumanoidWeaponController::CheckCurrentWeaponAmmoExist() const {
    return !IsEmptyGun(currentWeapon);
}

void SmartHumanoidWeaponController::HideWeapon() {
    if (currentWeapon) currentWeapon->Object().SetActive(false);
}

void SmartHumanoidWeaponController::ShowWeapon() {
    if (currentWeapon) currentWeapon->Object().SetActive(true);
}

AttackState SmartHumanoidWeaponController::UpdateAttackState(bool attack) {
    AttackState state = AttackState::AtRest();
    if (const Ref<RangedWeapon> gun = currentWeapon.As<RangedWeapon>()) {
        // A gun reports its type even at rest, while a melee weapon reports its type only during
        // an attack.
        state.RangedWeaponType = gun->RangedWeaponType;
        if (!attack) return state;
        // Aiming does not depend on being able to fire: in any state but Shoot the NPC keeps its
        // aim and CanAttack stays false.
        state.Aim = true;
        state.RangedAttackState = gun->GetRangedAttackState();
        state.CanAttack = state.RangedAttackState == RangedAttackState::Shoot;
    } else if (const Ref<MeleeWeapon> melee = currentWeapon.As<MeleeWeapon>(); melee && attack) {
        state.MeleeWeaponType = melee->MeleeType;
        state.MeleeAttackState = melee->GetMeleeAttackState();
        // This relies on the enum's order: the states that strike must come after Idle.
        state.CanAttack = state.MeleeAttackState > MeleeAttackState::Idle;
    }
    return state;
}

void SmartHumanoidWeaponController::AttackWithWeapon() {
    // The owner is dereferenced, so attacks belong between Init and DeInit. The victim may be
    // empty.
    if (currentWeapon) currentWeapon->Attack(*controllerOwner, victim);
}

void SmartHumanoidWeaponController::MeleeWeaponAttack(MeleeAttackState attackState) {
    if (const Ref<MeleeWeapon> melee = currentWeapon.As<MeleeWeapon>()) melee->MeleeAttack(attackState);
}

// Runs on each activation, for instance when the NPC gets up after lying as a ragdoll. An empty
// cartridge is then filled at once, without starting a reload.
void SmartHumanoidWeaponController::CheckReloadOnWakeUp() {
    const Ref<RangedWeapon> gun = currentWeapon.As<RangedWeapon>();
    if (gun && gun->IsCartridgeEmpty()) gun->RechargeFinish();
}

void SmartHumanoidWeaponController::OnFrame() {
    if (DebugLog && currentWeapon) Log::Info("{}", EnumName(currentWeapon->WeaponNameInList));
}

void SmartHumanoidWeaponController::PerformAttackEvent(Weapon& weapon) {
    weapon.PlayAttackSound(WeaponAudio);
    const Ref<RangedWeapon> gun = Ref(weapon).As<RangedWeapon>();
    const Ref<WeaponManager> effects = WeaponManager::Instance();
    // The sound plays for every weapon, but the muzzle effect needs a gun, a muzzle and an
    // existing WeaponManager.
    if (gun && gun->Muzzle && effects) effects->StartShootSFX(*gun->Muzzle, gun->ShotSfx);
}

void SmartHumanoidWeaponController::InflictDamageEvent(Weapon& weapon, Ref<HitEntity> owner, HitEntity& struck,
                                                       Vec3 hitPos, Vec3 hitVector, float defenceReduction) {
    // Passing the owner on lets the struck entity know whom to blame; a BaseStatusNPC raises its
    // alarm against him.
    struck.OnHit(weapon.WeaponDamageType, owner, weapon.Damage, hitPos, hitVector, defenceReduction);
}

void SmartHumanoidWeaponController::RechargeStartedEvent(Weapon& weapon) {
    if (const Ref<RangedWeapon> gun = Ref(weapon).As<RangedWeapon>()) gun->PlayRechargeSound(WeaponAudio);
}

}
