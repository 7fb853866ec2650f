#pragma once

#include "game/characters/damage/Defence.h"
#include "game/combat/combos/BaseBuff.h"

// Each keeps to the body that was the player's when it started.
namespace Game {

class AnimationController;
class Player;
class Weapon;

/// Raises the damage of the weapon that the combo controller on its object is linked to.
class DamageBurstCombo : public ComboManager::BaseComboEffect {
public:
    float DamagePercentPerStack = 10;

protected:
    void OnStarted() override;
    void AddStackEffect() override;
    void ClearStacksEffects() override;

private:
    Ref<Weapon> linkedWeapon;
    float originalDamage = 0;
};

/// Only the timer and the look.
class EnrageCombo : public ComboManager::BaseComboEffect {};

class SpeedBurstCombo : public ComboManager::BaseComboEffect {
public:
    float SpeedPercentPerStack = 10;

protected:
    void OnStarted() override;
    void AddStackEffect() override { Apply(); }
    void ClearStacksEffects() override { Apply(); }

private:
    void Apply();

    Ref<AnimationController> animationController;
    Vec2 originalSpeedMults{};
    float originalAirSpeed = 0;
    float originalClimbeSpeed = 0;
};

/// The base of the effects that act on the player's body.
class PlayerComboEffect : public ComboManager::BaseComboEffect {
protected:
    void OnStarted() override;

    Ref<Player> player;
};

class DefenceBurstCombo : public PlayerComboEffect {
public:
    Defence DefencePerStack;

protected:
    void AddStackEffect() override;
    void ClearStacksEffects() override;

private:
    std::optional<Defence> originalDefence;  ///< While the buff is on.
};

/// Keeps the player on his feet.
class ImuneToFallCombo : public PlayerComboEffect {
public:
    bool CollisionInvul = false;
    bool ExplosionInvul = false;

protected:
    void AddStackEffect() override;
    void ClearStacksEffects() override;

private:
    // The player's immunities are counted, and the buff holds at most one count of each.
    bool holdsCollisionInvul = false;
    bool holdsExplosionInvul = false;
};

/// Pays a share of the victim's experience on top, at once.
class ExperienceBurstCombo : public ComboManager::BaseComboEffect {
public:
    float PerKillExpMult = 0.05f;
    float MaxAdditionalExpMult = 1;

    using BaseComboEffect::StartEffect;
    void StartEffect(const ComboManager::ComboInfo& comboInfo) override;
    void StopEffect() override {}
};

/// Gives back a share of full health, at once.
class HPRegenCombo : public PlayerComboEffect {
public:
    float PerKillHPRegen = 0.05f;
    float MaxAdditionalHPRegen = 0.5f;

    using BaseComboEffect::StartEffect;
    void StartEffect(const ComboManager::ComboInfo& comboInfo) override;
    void StopEffect() override {}
};

}
