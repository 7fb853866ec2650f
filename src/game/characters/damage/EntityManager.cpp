/*
 * Keeps the sets of living entities, killed entities, player bodies and living ragdolls, and
 * answers questions about them. An entity enters the living set through Register(), and OnDeath()
 * moves it to the killed set after paying the player for the kill. Registering it again, as on
 * coming back to life, reverses that move.
 */
#include "game/characters/damage/EntityManager.h"

#include <algorithm>

#include "game/characters/factions/FactionsManager.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/progression/stats/LevelManager.h"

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
    // A revived or reused entity must not go on counting as killed.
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

bool EntityManager::IsPlayerBody(Ref<HitEntity> entity) {
    return entity && PlayerInteractionsManager::HasInstance() &&
           entity == PlayerInteractionsManager::Instance()->Player();
}

Ref<HitEntity> EntityManager::Player() const {
    // The list can hold several bodies; the order of registration decides between those that are
    // not remote.
    for (const Ref<HitEntity>& body : players) {
        if (const Ref<Human> human = body.As<Human>(); human && !human->Remote) return body;
    }
    return nullptr;
}

void EntityManager::OnDeath(HitEntity& enemy) {
    if (const Ref<HitEntity> killer = enemy.LastHitOwner; IsPlayerBody(killer)) {
        // Killing a friend earns no experience, but the kill event below is still raised.
        if (FactionsManager::Instance()->GetRelations(killer->Faction, enemy.Faction) != Relations::Friendly) {
            LevelManager::Instance()->AddExperience(ToInt(enemy.ExperienceForAKill), true);
        }
        // Listeners run before the victim changes sets, so EntityWasKilled() does not report this
        // death to them yet.
        PlayerKillEvent(enemy);
    }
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
        // Comparing squares saves a root. An equal distance does not replace the earlier find, and
        // an entity exactly at the radius is left out.
        if (squared >= nearestSquared) continue;
        nearest = entity;
        nearestSquared = squared;
    }
    return nearest;
}

}
