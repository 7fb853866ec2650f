/*
 * Applies the combo effects in two ways. The stacking buffs for damage, speed and defence keep the
 * original values and work out the raised ones from those and the stack count, so clearing can put
 * the originals back. The experience and health effects override the start that takes the combo's
 * details and pay out at once, with neither stacks nor timer.
 */
#include "game/combat/combos/ComboEffects.h"

#include "game/characters/motor/AnimationController.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/combat/combos/SpecialWeaponComboController.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/GameManager.h"
#include "game/progression/stats/LevelManager.h"

namespace Game {
namespace {

// Stacks add up rather than compound: 50 at 10 percent with 3 stacks gives 50 + 15 = 65. With 0
// stacks the value comes back unchanged.
template <class T>
T Raised(T value, float percentPerStack, int stacks) {
    return value + value * percentPerStack * static_cast<float>(stacks) / 100.f;
}

// With 0.05 per kill and a limit of 0.5, a multiplier of 4 gives 0.2, and from 10 upwards the
// share stays at 0.5.
float ShareFor(const ComboManager::ComboInfo& comboInfo, float perKill, float most) {
    return std::min(perKill * static_cast<float>(comboInfo.ComboMultiplier), most);
}

}

// Needs a combo controller on the same object with its weapon already linked, since both are used
// here unchecked.
void DamageBurstCombo::OnStarted() {
    BaseComboEffect::OnStarted();
    linkedWeapon = Object().Get<SpecialWeaponComboController>()->LinkedWeapon;
    originalDamage = linkedWeapon->Damage;
}

void DamageBurstCombo::AddStackEffect() {
    linkedWeapon->Damage = Raised(originalDamage, DamagePercentPerStack, currStacks);
}

void DamageBurstCombo::ClearStacksEffects() {
    if (linkedWeapon) linkedWeapon->Damage = originalDamage;
}

void SpeedBurstCombo::OnStarted() {
    BaseComboEffect::OnStarted();
    animationController = PlayerInteractionsManager::Instance()->Player()->Object().Get<AnimationController>();
    originalSpeedMults = animationController->SpeedMults();
    originalAirSpeed = animationController->AirSpeed;
    originalClimbeSpeed = animationController->ClimbingSpeed;
}

// Serves clearing as well as adding: StopEffect sets currStacks to 0 before it clears, so the same
// sums then yield the original speeds.
void SpeedBurstCombo::Apply() {
    if (!animationController) return;
    animationController->SetSpeedMults(Raised(originalSpeedMults, SpeedPercentPerStack, currStacks));
    animationController->AirSpeed = Raised(originalAirSpeed, SpeedPercentPerStack, currStacks);
    animationController->ClimbingSpeed = Raised(originalClimbeSpeed, SpeedPercentPerStack, currStacks);
}

void PlayerComboEffect::OnStarted() {
    BaseComboEffect::OnStarted();
    player = PlayerInteractionsManager::Instance()->Player();
}

void DefenceBurstCombo::AddStackEffect() {
    // Taken at the first stack and dropped on clearing, so a defence that changes between two runs
    // of the buff becomes the new original.
    if (!originalDefence) originalDefence = player->Defence;
    player->Defence = *originalDefence + DefencePerStack * static_cast<float>(currStacks);
    // A sum of two defences can pass 1, where hits would heal.
    for (auto& entry : player->Defence.defencePrimitives) {
        entry.DefenceMultiplier = std::min(entry.DefenceMultiplier, 1.f);
    }
}

void DefenceBurstCombo::ClearStacksEffects() {
    if (originalDefence && player) player->Defence = *originalDefence;
    originalDefence.reset();
}

void ImuneToFallCombo::AddStackEffect() {
    // The exchange returns the old flag, so later stacks do not raise the player's count again.
    if (CollisionInvul && !std::exchange(holdsCollisionInvul, true)) player->SetRDCollInvul(true);
    if (ExplosionInvul && !std::exchange(holdsExplosionInvul, true)) player->SetRDExpInvul(true);
}

void ImuneToFallCombo::ClearStacksEffects() {
    // The exchange comes first so that the flag is dropped even when there is no player left to
    // release.
    if (std::exchange(holdsCollisionInvul, false) && player) player->SetRDCollInvul(false);
    if (std::exchange(holdsExplosionInvul, false) && player) player->SetRDExpInvul(false);
}

void ExperienceBurstCombo::StartEffect(const ComboManager::ComboInfo& comboInfo) {
    const float amount =
        ShareFor(comboInfo, PerKillExpMult, MaxAdditionalExpMult) * comboInfo.LastVictim->ExperienceForAKill;
    LevelManager::Instance()->AddExperience(ToInt(amount));
    if (DebugLog) GameManager::DebugLog("{}", amount);
}

// With the default share, a multiplier of 4 and a maximum health of 200 give back 0.2 × 200 = 40.
void HPRegenCombo::StartEffect(const ComboManager::ComboInfo& comboInfo) {
    const float amount = ShareFor(comboInfo, PerKillHPRegen, MaxAdditionalHPRegen) * player->Health.Max;
    player->Health.Change(amount);
    if (DebugLog) Log::Info("{}", amount);
}

}
