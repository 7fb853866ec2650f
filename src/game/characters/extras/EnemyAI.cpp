/*
 * Runs simple enemies that chase the local player, strike in reach and leave a corpse. OnFrame()
 * picks the state, and each subclass turns it into animation and into `agentSpeed` in
 * UpdateAnimState(). Chase() takes its route from the navigation agent but moves the object itself
 * at that speed. OnStarted() has to run first, since it finds the agent and creates the direction
 * filter. All enemies share one corpse counter, and `counted` ensures that each corpse is added
 * and removed once.
 */
#include "game/characters/extras/EnemyAI.h"

#include "engine/animation/Animator.h"
#include "engine/animation/poses/ClipPlayer.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/characters/damage/EntityManager.h"
#include "game/npc/ai/NormalRandom.h"

namespace Game {

void EnemyAI::OnStarted() {
    if (!agent) agent = Object().Get<NavMeshAgent>();
    animState = AnimationState::Idle;
    player = EntityManager::Instance()->Player();
    velocityFilter.emplace(10, 1.0f);
}

void EnemyAI::OnFrame() {
    if (Dead) {
        deadTimeout += Time::Delta();
        // Both conditions are needed: a few corpses may lie for good. With 12 lying, two go and
        // the other ten stay.
        if (deadTimeout > CorpseTime && *corpseCounter > MaxCorpses) {
            Object().Destroy();
            corpseCounter = *corpseCounter - 1;
            // Cleared so that OnDestroyed() does not take the same corpse off again.
            counted = false;
        }
        return;
    }
    if (!player) player = EntityManager::Instance()->Player();
    if (!player || player->Dead) animState = AnimationState::Idle;
    // Runs before this frame's choice between attack and chase, so animation and speed follow the
    // state chosen in the frame before.
    UpdateAnimState();
    if (!player || player->Dead) return;

    const Vec3 playerPosition = player->Object().Position();
    if (LengthSquared(Object().Position() - playerPosition) < AttackDistance * AttackDistance) {
        animState = AnimationState::Attack;
        agent->IsStopped = true;
        // The timer runs only within reach and starts at 0, so the first blow falls almost at
        // once. Stepping out of reach pauses it.
        attackTimer -= Time::Delta();
        if (attackTimer < 0) {
            const Vec3 at = Object().Position() + Object().Forward() + Axis::Up * 0.5f;
            player->OnHit(DamageType::Bullet, this, MeleeDamage, at, {});
            attackTimer = AttackTimeout;
        }
        return;
    }
    Chase(playerPosition);
}

void EnemyAI::Chase(Vec3 playerPosition) {
    agent->IsStopped = false;
    agent->SetDestination(playerPosition);
    if (!agent->HasPath()) {
        animState = AnimationState::Idle;
        return;
    }
    animState = Aggresive ? AnimationState::Run : AnimationState::Walk;
    const Vec3 toTarget = agent->SteeringTarget() - Object().Position();
    // A direction of length 1, or zero when the steering target is practically reached, which
    // avoids dividing by zero.
    const Vec3 d = Length(toTarget) <= 1e-5f ? Vec3{} : toTarget / Length(toTarget);
    velocityFilter->AddSample({d.x, d.z});
    Vec3 heading{velocityFilter->GetValue().x, 0, velocityFilter->GetValue().y};
    heading = Length(heading) <= 1e-5f ? Vec3{} : heading / Length(heading);
    // Movement follows the smoothed heading, while the facing below follows the unsmoothed
    // direction.
    Object().SetPosition(Object().Position() + heading * (agentSpeed * Time::Delta()));
    if (LengthSquared(d) >= 1e-10f) Object().SetRotation(LookRotation({d.x, 0, d.z}));
}

void EnemyAI::OnPhysicsStep() {
    // Chase() does the turning while moving; during an attack it is not called, so the body is
    // turned to the player here.
    if (animState != AnimationState::Attack || !player) return;
    Vec3 toPlayer = player->Object().Position() - Object().Position();
    toPlayer.y = 0;
    if (LengthSquared(toPlayer) < 1e-10f) return;
    Object().SetRotation(Slerp(Object().Rotation(), LookRotation(toPlayer), 10 * Time::Step));
}

void EnemyAI::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                    float defenceReduction) {
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    Aggresive = true;
}

void EnemyAI::OnDie() {
    // The base returns silently for the dead, so without this check a second call would count the
    // corpse again.
    if (Dead) return;
    HitEntity::OnDie();
    animState = AnimationState::Dead;
    // Called directly because OnFrame() returns early for the dead and would never show the death.
    UpdateAnimState();
    if (MainCollider) MainCollider->SetEnabled(false);
    if (agent) agent->SetEnabled(false);
    corpseCounter = *corpseCounter + 1;
    counted = true;
    deadTimeout = 0;
}

void EnemyAI::OnDestroyed() {
    HitEntity::OnDestroyed();
    // Clearing the mark as it is read makes a second call harmless to the counter.
    if (!std::exchange(counted, false)) return;
    corpseCounter = *corpseCounter - 1;
}

void EnemyAI::EaseSpeed(float target) {
    // The clamp prevents overshoot in long frames: 0.1 s closes half the gap, and 0.2 s or more
    // closes all of it.
    targetSpeed += (target - targetSpeed) * Clamp(5 * Time::Delta(), 0.0f, 1.0f);
}

void CaveWorm::Play(const ClipPtr& clip, bool once) {
    // UpdateAnimState() asks for its clip every frame; without this check the clip would start
    // over each time.
    if (!Animation || !clip || playing == clip) return;
    playing = clip;
    once ? Animation->PlayOnce(clip) : Animation->Play(clip);
}

void CaveWorm::UpdateAnimState() {
    float target = targetSpeed;
    switch (animState) {
        case AnimationState::Idle:
            Play(ClipIdle);
            agent->IsStopped = true;
            target = 0;
            break;
        case AnimationState::Walk:
            Play(ClipMove);
            target = 2;
            break;
        case AnimationState::Attack:
            Play(ClipAttack);
            target = 0.5f;
            break;
        case AnimationState::Dead:
            Play(ClipDead, true);
            agent->IsStopped = true;
            target = 0.5f;
            break;
        case AnimationState::Run: break;
    }
    EaseSpeed(target);
    agentSpeed = targetSpeed;
}

void Zombie::OnStarted() {
    EnemyAI::OnStarted();
    if (!animator) animator = Object().GetInChildren<Animator>();
    // Chase() moves the object, and root motion would add a second movement on top.
    if (animator) animator->ApplyRootMotion = false;
    injured = OwnRandom(Object()).Value() > 0.5f;
}

void Zombie::UpdateAnimState() {
    float target = 0;
    switch (animState) {
        case AnimationState::Idle: agent->IsStopped = true; break;
        case AnimationState::Walk:
        case AnimationState::Attack: target = 0.5f; break;
        case AnimationState::Run: target = 1; break;
        case AnimationState::Dead:
            agent->IsStopped = true;
            target = std::exchange(targetSpeed, 0.0f);
            break;
    }
    EaseSpeed(target);
    // `targetSpeed` is the animator's scale, and the speed over the ground is derived from it:
    // 0.25 gives 0.5, 0.5 gives 1 and 1 gives 4.
    agentSpeed = targetSpeed <= 0.5f ? 2 * targetSpeed : (targetSpeed - 0.5f) * 2 * 3.5f + 0.5f;
    if (!animator) return;
    animator->SetFloat("Speed", targetSpeed);
    animator->SetBool("Injured", injured);
}

void Zombie::OnDie() {
    // Keeps a repeated call from restarting the corpse's timer below.
    if (Dead) return;
    // The base counts the corpse; counting it again would keep the pile from ever thinning.
    EnemyAI::OnDie();
    if (animator) animator->SetBool("Die", true);
    deadTimeout = 0;
}

}
