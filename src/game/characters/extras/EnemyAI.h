#pragma once

#include <optional>

#include "engine/animation/AnimationAssets.h"
#include "game/characters/damage/HitEntity.h"
#include "game/input/SampleFilter.h"

namespace Engine {
class Animator;
class ClipPlayer;
class NavMeshAgent;
}

namespace Game {

/// A demonstration enemy: walks to the player on the navigation mesh and strikes him in reach.
class EnemyAI : public HitEntity {
public:
    enum class AnimationState { Idle, Walk, Run, Attack, Dead };

    static constexpr float MeleeDamage = 10;
    static constexpr float CorpseTime = 5;  ///< Seconds before a corpse may go.
    static constexpr int MaxCorpses = 10;   ///< More lying than this, and the oldest go.

    float AttackDistance = 2;
    float AttackTimeout = 1;  ///< Seconds between blows.
    bool Aggresive = false;   ///< Set when hit: it runs.
    Ref<NavMeshAgent> agent;

    AnimationState State() const { return animState; }
    float AgentSpeed() const { return agentSpeed; }
    /// How many corpses lie now.
    static int CorpseCount() { return *corpseCounter; }

    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction = 0) override;
    void OnDie() override;

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    /// A corpse that goes with its scene no longer lies.
    void OnDestroyed() override;
    virtual void UpdateAnimState() {}

    float attackTimer = 0;
    Ref<HitEntity> player;
    std::optional<InputFilter> velocityFilter;
    float targetSpeed = 0;
    float deadTimeout = 0;
    float agentSpeed = 0;
    AnimationState animState = AnimationState::Idle;

    /// Eases `targetSpeed` toward `target`.
    void EaseSpeed(float target);

private:
    void Chase(Vec3 playerPosition);

    static inline PerRun<int> corpseCounter{0};
    bool counted = false;  ///< This corpse is in `corpseCounter`.
};

/// A worm of the caves, played straight from its four clips.
class CaveWorm : public EnemyAI {
public:
    ClipPtr ClipIdle;
    ClipPtr ClipMove;
    ClipPtr ClipAttack;
    ClipPtr ClipDead;
    Ref<ClipPlayer> Animation;

protected:
    void UpdateAnimState() override;

private:
    void Play(const ClipPtr& clip, bool once = false);

    ClipPtr playing;
};

/// A shambling dead man, with an animator on "Speed", "Injured" and "Die".
class Zombie : public EnemyAI {
public:
    Ref<Animator> animator;
    bool injured = false;

    void OnDie() override;

protected:
    void OnStarted() override;
    void UpdateAnimState() override;
};

}
