#include "game/characters/damage/EntityManager.h"

#include <algorithm>

#include "game/characters/damage/HitEntity.h"

namespace Game {

namespace {

/// Also forgets the entries of scenes that are gone.
template <class T>
void Enter(std::vector<Ref<T>>& set, const Ref<T>& entry) {
    std::erase(set, nullptr);
    if (std::ranges::find(set, entry) == set.end()) set.push_back(entry);
}

}

void EntityManager::Register(HitEntity& enemy) {
    Enter(enemies, Ref(enemy));
    std::erase(killedEntities, &enemy);
}

void EntityManager::RegisterPlayer(HitEntity& player) {
    Enter(players, Ref(player));
}
void EntityManager::RegisterLivingRagdoll(Ref<RagdollStatus> ragdoll) {
    Enter(livingRagdolls, ragdoll);
}
void EntityManager::UnregisterRagdoll(Ref<RagdollStatus> ragdoll) {
    std::erase(livingRagdolls, ragdoll);
}

void EntityManager::OnDeath(HitEntity& enemy) {
    Enter(killedEntities, Ref(enemy));
    std::erase(enemies, &enemy);
}

bool EntityManager::EntityWasKilled(Ref<HitEntity> entity) const {
    return std::ranges::find(killedEntities, entity) != killedEntities.end();
}

Ref<HitEntity> EntityManager::Find(Vec3 pos, float radius, std::string_view ignoreTag) const {
    Ref<HitEntity> nearest;
    float nearestSquared = Square(radius);
    for (const Ref<HitEntity>& entity : enemies) {
        if (!entity || entity->Object().Tag == ignoreTag) continue;
        const float squared = LengthSquared(entity->Object().Position() - pos);
        if (squared >= nearestSquared) continue;
        nearest = entity;
        nearestSquared = squared;
    }
    return nearest;
}

}
