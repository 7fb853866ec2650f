#include "game/characters/damage/EntityManager.h"
#include "game/characters/ragdoll/RagdollStatus.h"
#include "game/characters/ragdoll/RagdollWakeUper.h"
#include "game/core/pool/PoolManager.h"

namespace Game {

namespace {

constexpr float RagdollEndDelay = 0.2f;

/// A snapshot of the active entries of one class, since handling one may change the set.
template <class T, class Entry>
std::vector<Ref<T>> ActiveWithin(const std::vector<Ref<Entry>>& set, Vec3 point, float radius) {
    std::vector<Ref<T>> found;
    for (const Ref<Entry>& entry : set) {
        if (!entry || !entry->Object().IsActive() || Distance(entry->Object().Position(), point) > radius) continue;
        if (const Ref<T> wanted = entry.template As<T>()) found.push_back(wanted);
    }
    return found;
}

}

bool EntityManager::TakeAlarmTurn(HitEntity& disturber) {
    const auto [entry, isFirst] = overallCallers.try_emplace(disturber, -Infinity);
    if (Time::Now() < entry->second + CallOverallReloadTime) return false;
    entry->second = Time::Now();
    if (isFirst) {
        const auto forget = [this, caller = entry->first](SceneObject&) { overallCallers.erase(caller); };
        PoolManager::Instance()->AddBeforeReturnEvent(disturber, {this, forget});
    }
    return true;
}

void EntityManager::OverallAlarm(Ref<HitEntity> disturber, Ref<HitEntity>, Vec3, float) {
    if (!disturber || !TakeAlarmTurn(*disturber)) return;
}

void EntityManager::ReturnToPoolAllEnemiesAroundPoint(Vec3 point, float radius) {
    ReturnAllLivingRagdollsAroundPoint(point, radius);
}

void EntityManager::ReturnAllLivingRagdollsAroundPoint(Vec3 point, float radius) {
    for (const auto& ragdoll : ActiveWithin<RagdollStatus>(livingRagdolls, point, radius)) {
        ragdoll->Start(DeInitRagdoll(ragdoll));
    }
}

Routine EntityManager::DeInitRagdoll(Ref<RagdollStatus> ragdoll) {
    co_await Seconds(RagdollEndDelay);
    // It may have got up, or died, in the meantime.
    if (ragdoll->wakeUper) ragdoll->wakeUper->DeInitRagdoll(true, true, false);
}

}
