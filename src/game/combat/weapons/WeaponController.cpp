/*
 * Carries the current weapon from being taken up to being put away, and connects it to the HUD,
 * the sounds and its victims. MakeCurrent puts the old weapon away before it sets up the new one.
 * An attack takes two steps: an Attack call records a request, and AttackWithWeapon later passes
 * it to the weapon. The weapon answers through its events, which lead to OnAttackPerformed for
 * sound and effects and to InflictDamage for the hit itself.
 */
#include "game/combat/weapons/WeaponController.h"

#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/camera/effects/CameraEffects.h"
#include "game/camera/effects/EffectManager.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"
#include "game/combat/weapons/MeleeWeapon.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/core/sound/BaseSoundController.h"
#include "game/ui/UIGame.h"

namespace Game {
namespace {

// Leaves the event with a single handler. A weapon can be set up more than once, and plain
// subscribing would then play its sounds and deal its damage several times per attack.
template <class... Args>
void Replace(Event<Args...>& event, typename Event<Args...>::Handler onlyHandler) {
    event.Clear();
    event.Subscribe(std::move(onlyHandler));
}

}

void WeaponController::Initialization() {
    player = Object().Get<Player>();
    ActivateFists();
    Owner = Object().Get<HitEntity>();
    if (!Owner) Log::Error("Can't find owner!");
    if (Owner.Is<Player>() && !AmmoText) Log::Error("AmmoText is not set");
    if (const auto sound = Object().Get<BaseSoundController>()) sound->IsInGameSound = true;
    // Drops a request recorded before the reset, so that it cannot be carried out with the new
    // weapon.
    attackTargetParameters.AttackMethod = AttackMethod::None;
    if (const Ref<UIGame> hud = UIGame::Instance())
        hud->OnExitInMenu.SubscribeOnce(this, &WeaponController::OnExitToMenu);
}

void WeaponController::OnExitToMenu() {
    // Other bodies ignore the exit; only the default controller unloads its weapon here.
    if (PlayerManager::Instance()->DefaultWeaponController == this) Deinitialization();
}

void WeaponController::Deinitialization() {
    if (currentWeapon) currentWeapon->DeInit();
}

void WeaponController::MakeCurrent(Ref<Weapon> weapon) {
    // The old weapon has to go first, because DeInitWeapon hides the ammo label that InitWeapon
    // may show again.
    DeInitWeapon(currentWeapon);
    currentWeapon = weapon;
    InitWeapon();
}

void WeaponController::InitWeapon() {
    if (!currentWeapon) return;

    Weapon& weapon = *currentWeapon;
    if (WeaponImage) WeaponImage->Sprite = weapon.image;
    weapon.Object().SetActive(true);
    weapon.Init();
    Replace(weapon.PerformAttackEvent, {this, &WeaponController::OnAttackPerformed});
    Replace(weapon.InflictDamageEvent, {this, &WeaponController::InflictDamage});

    const Ref<RangedWeapon> gun = currentWeapon.As<RangedWeapon>();
    // A gun that is paid for with stamina has no bullets to count, so it gets neither the label
    // nor the handlers below.
    const bool countsBullets = gun && gun->EnergyCost == 0;
    ShowAmmoLabel(countsBullets);
    if (!countsBullets) return;

    Replace(gun->AmmoChangedEvent, {this, [this, gun](Weapon&) { UpdateAmmoText(*gun); }});
    Replace(gun->RechargeStartedEvent, {this, [this, gun](Weapon&) { gun->PlayRechargeSound(AudioSource); }});
    // Init may have loaded the cartridge before the handler above was in place, so the label is
    // written once directly.
    UpdateAmmoText(*gun);
}

void WeaponController::DeInitWeapon(Ref<Weapon> weapon) {
    if (!weapon) return;

    // The handlers are removed before the weapon is unloaded, so a weapon that has been put away
    // can no longer deal damage through this controller.
    weapon->PerformAttackEvent.Clear();
    weapon->InflictDamageEvent.Clear();
    weapon->DeInit();
    ShowAmmoLabel(false);
    weapon->Object().SetActive(false);
}

void WeaponController::HideWeapon() {
    // Only the object is switched off. The weapon stays current and keeps its handlers and loaded
    // bullets, which is why ShowWeapon needs no new setup.
    if (currentWeapon) currentWeapon->Object().SetActive(false);
}

void WeaponController::ShowWeapon() {
    if (currentWeapon) currentWeapon->Object().SetActive(true);
}

void WeaponController::Attack() {
    if (currentWeapon) attackTargetParameters.AttackMethod = AttackMethod::Attack;
}

void WeaponController::Attack(HitEntity& entity) {
    if (!currentWeapon) return;
    attackTargetParameters.AttackMethod = AttackMethod::AttackEntity;
    attackTargetParameters.Victim = entity;
}

void WeaponController::Attack(Vec3 direction) {
    if (!currentWeapon) return;
    attackTargetParameters.AttackMethod = AttackMethod::AttackByDirection;
    attackTargetParameters.Direction = direction;
}

void WeaponController::AttackWithWeapon() {
    if (!currentWeapon) return;

    // The request is not cleared afterwards, so another call repeats the same attack until a new
    // request replaces it.
    switch (attackTargetParameters.AttackMethod) {
        case AttackMethod::Attack: return currentWeapon->Attack(*Owner);
        case AttackMethod::AttackByDirection: return currentWeapon->Attack(*Owner, attackTargetParameters.Direction);
        case AttackMethod::AttackEntity: return currentWeapon->Attack(*Owner, attackTargetParameters.Victim);
        case AttackMethod::None: return Log::Error("Unsupported attack method!");
    }
}

void WeaponController::MeleeWeaponAttack(MeleeAttackState attackState) {
    if (const auto melee = currentWeapon.As<MeleeWeapon>()) melee->MeleeAttack(attackState);
}

void WeaponController::OnAttackPerformed(Weapon& weapon) {
    weapon.PlayAttackSound(AudioSource);
    const auto* gun = dynamic_cast<RangedWeapon*>(&weapon);
    if (!gun) return;

    const Ref<WeaponManager> effects = WeaponManager::Instance();
    // The flash is placed at the muzzle, so a gun without one still gets its sound and kick but no
    // flash.
    if (effects && gun->Muzzle) effects->StartShootSFX(*gun->Muzzle, gun->ShotSfx);
    MakeShotFireKick(*gun);
}

void WeaponController::MakeShotFireKick(const RangedWeapon& weapon) {
    if (!Owner.Is<Player>()) return;
    FireKick& kick = EffectManager::Instance()->Create<FireKick>();
    kick.KickAngle = weapon.FireKickPower;
    kick.Play();
}

void WeaponController::InflictDamage(Weapon& weapon, Ref<HitEntity> owner, HitEntity& victim, Vec3 hitPos,
                                     Vec3 hitVector, float defenceReduction) {
    // The bonus is for melee weapons in a player's hands: with a multiplier of 1.5, a blow of 20
    // deals 30, while a shot of 20 stays at 20.
    const float multiplier = player && weapon.Archetype == WeaponArchetype::Melee ? meleeWeaponDamageMultipler : 1;
    victim.OnHit(weapon.WeaponDamageType, owner, multiplier * weapon.Damage, hitPos, hitVector, defenceReduction);
}

void WeaponController::UpdatePlayerStats() {
    if (!player || player->IsTransformer) return;

    meleeWeaponDamageMultipler = player->stats.GetPlayerStat(StatsList::MeleeWeaponDamage);
    if (!WeaponSet.HasSlot(WeaponSet::MeleeSlot)) return;
    // The melee weapon is updated in its slot, whether or not it is the current one, so it is
    // ready when chosen.
    if (const auto melee = WeaponSet.Slots[WeaponSet::MeleeSlot].WeaponInstance.As<MeleeWeapon>()) {
        melee->UpdateStats(*player);
    }
}

void WeaponController::ShowAmmoLabel(bool shown) {
    if (AmmoText) AmmoText->Object().SetActive(shown);
}

void WeaponController::UpdateAmmoText(const RangedWeapon& rangedWeapon) {
    if (Owner.Is<Player>() && AmmoText) AmmoText->Text = rangedWeapon.AmmoCountText();
}

void WeaponController::UpdateAmmoText() {
    if (const auto gun = currentWeapon.As<RangedWeapon>()) UpdateAmmoText(*gun);
}

void WeaponController::CheckReloadOnWakeUp() {
    const auto gun = currentWeapon.As<RangedWeapon>();
    // Calls the last step of a reload directly and so skips the delay. A cartridge with bullets
    // left is not topped up.
    if (gun && gun->IsCartridgeEmpty()) gun->RechargeFinish();
}

}
