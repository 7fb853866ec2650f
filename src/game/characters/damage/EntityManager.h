#pragma once

#include "game/Game.h"

namespace Game {

class BaseStatusNPC;
class HitEntity;
class RagdollStatus;

/// The register of everything that can be hurt, for the whole run. It pays for kills, spreads alarms and clears areas.
class EntityManager : public Tracked {
public:
    using PlayerKill = Event<HitEntity&>;

    static constexpr float CallOverallReloadTime = 2;  ///< Seconds between two area alarms of one disturber.

    PlayerKill PlayerKillEvent;  ///< With the victim, when the player dealt the killing hit.

    static Ref<EntityManager> Instance() { return World::Service<EntityManager>(); }

    void Register(HitEntity& enemy);
    void RegisterPlayer(HitEntity& player);
    void RegisterLivingRagdoll(Ref<RagdollStatus> ragdoll);
    void UnregisterRagdoll(Ref<RagdollStatus> ragdoll);

    void OnDeath(HitEntity& enemy);
    bool EntityWasKilled(Ref<HitEntity> entity) const;

    /// Whether this is the body that the player has now.
    static bool IsPlayerBody(Ref<HitEntity> entity);
    /// The first registered player body that is not remote.
    Ref<HitEntity> Player() const;
    /// The nearest living entity strictly within the radius, pooled ones included.
    Ref<HitEntity> Find(Vec3 pos, float radius, std::string_view ignoreTag) const;
    std::vector<Ref<BaseStatusNPC>> FindAllClosestNPCs(Vec3 aroundPosition, float radius,
                                                       bool onPlayerSignlineOnly) const;

    void SingleAlarm(Ref<HitEntity> disturber, Ref<HitEntity> victim);
    /// Sets the cowards, the police and the victim's friends that the player can see against the disturber.
    void OverallAlarm(Ref<HitEntity> disturber, Ref<HitEntity> victim, Vec3 position, float range);

    /// NPCs and vehicles go back to their pools, and living ragdolls end.
    void ReturnToPoolAllEnemiesAroundPoint(Vec3 point, float radius);
    void ReturnAllLivingRagdollsAroundPoint(Vec3 point, float radius);

private:
    static Routine DeInitRagdoll(Ref<RagdollStatus> ragdoll);
    bool TakeAlarmTurn(HitEntity& disturber);
    static bool SeenByPlayer(const BaseStatusNPC& npc, float radius);

    // Sets in order of entry, so that searches break ties the same way in every run.
    std::vector<Ref<HitEntity>> enemies;
    std::vector<Ref<HitEntity>> players;
    std::vector<Ref<HitEntity>> killedEntities;
    std::vector<Ref<RagdollStatus>> livingRagdolls;
    std::unordered_map<Ref<HitEntity>, float> overallCallers;  ///< Game time of each one's last area alarm.
};

}
