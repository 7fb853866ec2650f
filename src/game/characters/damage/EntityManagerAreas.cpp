/*
 * Handles the work that covers an area: finding NPCs around a point, alarming them about a
 * disturber, and clearing entities and ragdolls away. Each of these starts from a snapshot of the
 * active entries within a radius and then acts on that, so handlers may change the registered
 * sets. Area alarms are rationed per disturber through `overallCallers`, while SingleAlarm() is
 * not. Ragdolls are ended by a delayed routine, not at once.
 */
#include "game/characters/damage/EntityManager.h"

#include <optional>

#include "game/characters/factions/FactionsManager.h"
#include "game/characters/player/PlayerManager.h"
#include "game/characters/ragdoll/RagdollStatus.h"
#include "game/characters/ragdoll/RagdollWakeUper.h"
#include "game/core/pool/PoolManager.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/SpecificNPCLinks.h"
#include "game/npc/health/BaseStatusNPC.h"
#include "game/vehicles/VehicleStatus.h"

namespace Game {

namespace {

constexpr float RagdollEndDelay = 0.2f;

/// A snapshot of the active entries of one class, since handling one may change the set.
template <class T, class Entry>
std::vector<Ref<T>> ActiveWithin(const std::vector<Ref<Entry>>& set, Vec3 point, float radius) {
    std::vector<Ref<T>> found;
    for (const Ref<Entry>& entry : set) {
        // Entries whose object is gone or inactive are passed over, which leaves out the pooled
        // ones. An entity exactly at the radius is included here, unlike in Find().
        if (!entry || !entry->Object().IsActive() || Distance(entry->Object().Position(), point) > radius) continue;
        if (const Ref<T> wanted = entry.template As<T>()) found.push_back(wanted);
    }
    return found;
}

bool IsCoward(const BaseStatusNPC& npc) {
    return npc.BaseNPC->SpecificNpcLinks->SmartActionType == ActionType::Coward;
}

}

bool EntityManager::TakeAlarmTurn(HitEntity& disturber) {
    // Minus infinity lets a newcomer through the time check below without a special case.
    const auto [entry, isFirst] = overallCallers.try_emplace(disturber, -Infinity);
    // After an alarm at 10 s, a call at 11.5 s is refused and one at 12 s passes. A refused call
    // does not move the stored time, so frequent calls cannot put off the next alarm.
    if (Time::Now() < entry->second + CallOverallReloadTime) return false;
    entry->second = Time::Now();
    // Hooked only for a new entry, so repeated alarms do not pile up handlers. The handler holds a
    // copy of the key, because an iterator could be invalidated when the map grows.
    if (isFirst) {
        const auto forget = [this, caller = entry->first](SceneObject&) { overallCallers.erase(caller); };
        PoolManager::Instance()->AddBeforeReturnEvent(disturber, {this, forget});
    }
    return true;
}

std::vector<Ref<BaseStatusNPC>> EntityManager::FindAllClosestNPCs(Vec3 aroundPosition, float radius,
                                                                  bool onPlayerSignlineOnly) const {
    std::vector<Ref<BaseStatusNPC>> npcs = ActiveWithin<BaseStatusNPC>(enemies, aroundPosition, radius);
    std::erase_if(npcs, [&](const Ref<BaseStatusNPC>& npc) {
        // The faction is checked first, so that the costly sight test is spent only on NPCs that
        // could be returned.
        return npc->Faction == Faction::Player || (onPlayerSignlineOnly && !SeenByPlayer(*npc, radius));
    });
    return npcs;
}

bool EntityManager::SeenByPlayer(const BaseStatusNPC& npc, float radius) {
    return PlayerManager::Instance()->OnPlayerSignline(npc, radius);
}

void EntityManager::SingleAlarm(Ref<HitEntity> disturber, Ref<HitEntity> victim) {
    if (const Ref<BaseStatusNPC> npc = victim.As<BaseStatusNPC>(); npc && disturber) npc->OnStatusAlarm(*disturber);
}

// Whether the player sees an NPC is only asked of those that the alarm would rouse: in a crowd that fights, most
// hear of a shot that is none of their business, and each such question is a ray through the city.
void EntityManager::OverallAlarm(Ref<HitEntity> disturber, Ref<HitEntity> victim, Vec3 position, float range) {
    // The turn is used up even if nobody turns out to be in range. A missing disturber uses none.
    if (!disturber || !TakeAlarmTurn(*disturber)) return;
    for (const Ref<BaseStatusNPC>& npc : FindAllClosestNPCs(position, range, false)) {
        if (npc == disturber) continue;
        // Both conditions below may ask for sight; the answer is kept so that one NPC costs at
        // most one test per alarm.
        std::optional<bool> seen;
        const auto isSeen = [&] {
            if (!seen) seen = SeenByPlayer(*npc, range);
            return *seen;
        };
        // Cowards and police react to any disturber, whoever the victim is and even without one.
        if ((IsCoward(*npc) || npc->Faction == Faction::Police) && isSeen()) npc->OnStatusAlarm(*disturber);
        // The victim is left out here; telling the victim is what SingleAlarm() does.
        if (victim && npc != victim &&
            FactionsManager::Instance()->GetRelations(npc->Faction, victim->Faction) == Relations::Friendly &&
            isSeen()) {
            npc->OnStatusAlarm(*disturber);
        }
    }
}

void EntityManager::ReturnToPoolAllEnemiesAroundPoint(Vec3 point, float radius) {
    PoolManager& pool = *PoolManager::Instance();
    for (const Ref<HitEntity>& entity : ActiveWithin<HitEntity>(enemies, point, radius)) {
        if (entity.Is<BaseStatusNPC>()) pool.ReturnToPool(entity);
        // A vehicle is pooled by the parent of the object that carries its status, an NPC by its
        // own entity.
        if (entity.Is<VehicleStatus>()) pool.ReturnToPool(entity->Object().Parent());
    }
    ReturnAllLivingRagdollsAroundPoint(point, radius);
}

void EntityManager::ReturnAllLivingRagdollsAroundPoint(Vec3 point, float radius) {
    for (const auto& ragdoll : ActiveWithin<RagdollStatus>(livingRagdolls, point, radius)) {
        // The wait happens in the routine, so this call returns with the ragdolls still lying
        // there.
        ragdoll->Start(DeInitRagdoll(ragdoll));
    }
}

Routine EntityManager::DeInitRagdoll(Ref<RagdollStatus> ragdoll) {
    co_await Seconds(RagdollEndDelay);
    // It may have got up, or died, in the meantime.
    if (ragdoll->wakeUper) ragdoll->wakeUper->DeInitRagdoll(true, true, false);
}

}
