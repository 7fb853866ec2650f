#pragma once

#include "engine/navigation/NavTypes.h"
#include "game/characters/factions/Faction.h"
#include "game/core/SlowUpdateProc.h"
#include "game/input/SampleFilter.h"
#include "game/npc/ActionType.h"
#include "game/npc/BaseControllerNPC.h"
#include "game/npc/combat/CombatSensors.h"
#include "game/npc/combat/SmartHumanoidAnimationController.h"

namespace Engine {
class NavMeshAgent;
}

namespace Game {

class BaseStatusNPC;
class SmartHumanoidWeaponController;

/// The combat brain. Twice a second it picks the nearest target and decides to fight or flee; in every frame it turns
/// that into a command for its motor and its weapons. With no target left it searches, and then calms down.
class SmartHumanoidController : public BaseControllerNPC {
public:
    static constexpr float SlowUpdatePeriod = 0.5f;

    bool DebugLog = false;
    ActionType NPCActionType = ActionType::Coward;  ///< Taken from the NPC.
    float WalkSpeed = 0.5f;
    float RunSpeed = 1;
    float SprintDurationTime = 2;    ///< Seconds; taken from the NPC.
    float RangeAttackDistance = 15;  ///< Taken from the NPC's last gun.
    float MeleeWeaponDistance = 2;   ///< Nearer than this it takes its melee weapon.
    float MeleeAttackDistance = 3.4f;
    bool IsManiac = false;           ///< Attacks neutrals too; for one NPC only.
    bool VehiclesAsTargets = false;  ///< As a second choice.
    Ref<SmartHumanoidAnimationController> AnimationController;
    Ref<SmartHumanoidWeaponController> WeaponController;
    Ref<Collider> AutoAimTrigger;
    Ref<Engine::NavMeshAgent> NavMeshAgent;

    ActionState CurrentActionState() const { return mind.currentActionState; }
    Ref<HitEntity> EnemyTarget() const { return mind.enemyTarget; }
    /// Nearer than this it stands to fight.
    float FollowDistance() const { return mind.attackDistance - 2; }

    void Init(BaseNPC& controlledNPC) override;
    void DeInit() override;

    // Offers of none, of friends and of the NPC itself are ignored.
    /// Attacked if hostile.
    void AddTarget(Ref<HitEntity> newTarget, bool toSecondary = false);
    /// Attacked even if neutral, and before any other.
    void AddPersonalTarget(Ref<HitEntity> newTarget);
    /// Leaves personal targets alone. The player is never lost from sight.
    void RemoveTarget(Ref<HitEntity> oldTarget, bool fromSighnLine);
    /// Lets the NPC go back to its quiet controller once it has nothing left to do.
    void InitBackToDummyLogic();
    /// That side is blocked, until the next movement command.
    void UpdateSensorInfo(SmartHumanoidCollisionTrigger::HumanoidSensorType sensorType);

protected:
    void OnCreated() override { isManiacByNature = IsManiac; }
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void OnFrame() override;

private:
    using Targets = std::vector<Ref<HitEntity>>;
    enum class Rank { Personal, InSight, Secondary };

    struct Choice {
        Ref<HitEntity> Target;
        float SquaredRange = Infinity;
    };

    /// All that belongs to one NPC's use of the brain, so that the next begins with none of it.
    struct Mind {
        ActionState currentActionState = ActionState::None;
        Ref<HitEntity> enemyTarget;
        Vec3 enemyTargetPosition{};  ///< On the ground, where the enemy was last engaged.
        float attackDistance = 0;
        bool attackEnemy = false;
        bool moveToDestination = false;
        float moveSpeed = 1;
        float smoothedSpeed = 0;
        float startRunTime = 0;

        bool previousAim = false;
        bool smoothAim = false;
        float lastAimTime = 0;
        float strafeTimer = 0;

        bool changeOnDummy = false;
        float BackToTargetSearching = 0;
        std::optional<float> SearchingStartTime;

        bool frontBlocked = false;
        bool rightBlocked = false;
        bool leftBlocked = false;
        Vec3 stashedMoveVector{};
        float evadeTimer = 0;
    };

    // SmartHumanoidController.cpp
    void SlowUpdate();
    bool WantsToFight() const;
    void UpdateEnemyState(float minRangeToTarget);
    void RunAwayFromTarget(HitEntity& target);
    void UpdateWithoutTarget();
    void UpdateEnemyLostState();
    void SearchForTarget();
    void ResetSearchTimer(Ref<HitEntity> disturber);
    bool CalculatePathToPoint(Vec3 point);
    void SetNavMeshPath();
    void SwitchOnComfortWeapon(float range);
    void TakeMeleeWeapon();
    void DropGunOnDeath();

    // SmartHumanoidTargets.cpp
    void AggroOnHitEvent(Ref<HitEntity> disturber) { AddPersonalTarget(disturber); }
    Relations RelationTo(const HitEntity& target) const;
    bool MayAttack(const HitEntity& target, Rank rank) const;
    Choice FindNearesEnemyTarget();
    Choice NearestOf(const Targets& targets, Rank rank);
    void ReplaceAbsentTarget(HitEntity& target, Rank rank);
    void Forget(Ref<HitEntity> target);
    Choice VehicleInsteadOfDriver(Choice choice) const;
    float SquaredRangeTo(const HitEntity& target) const;
    bool TargetInSightLine(HitEntity& target) const;
    Vec3 ProjectionOnGround(const HitEntity& target) const;

    // SmartHumanoidMovement.cpp
    void UpdateAttack(AttackState& attackState);
    void ProceedMove(const AttackState& attackState);
    Vec3 TravelDirection();
    Vec3 SmoothVelocityVector(Vec3 direction);
    Vec3 CalculateMoveVectorWithObstaclesAvoid(Vec3 direction, float evadeTime);

    Ref<BaseStatusNPC> currentStatus;
    Ref<SceneObject> rootTransform;
    bool isManiacByNature = false;
    Mind mind;
    Targets personalTargets;
    Targets targetInSightSensor;
    Targets secondaryTargetInSightSensor;
    Targets targetsToAttack;  ///< Scratch: the choice edits the lists that it walks.
    InputFilter velocityFilter{10, 1};
    NavPath path;
    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, SlowUpdatePeriod};
};

}
