/*
 * Keeps two tables, the relations between NPC factions and the player's value with each faction,
 * and answers from them who is hostile to whom. A crime lowers the police value and the values of
 * the factions friendly to the police, and SlowUpdate raises them again by the same route after a
 * spell without crime. FindPlayerRelations and GetNpcRelations add an entry for what they do not
 * find, so even a query can grow a table. LoadPlayerRelations has to run before
 * LoadDefaultFactionsValues, because the defaults only fill the gaps that the profile leaves.
 */
#include "game/characters/factions/FactionsManager.h"

#include <algorithm>

#include "engine/ui/controls/Slider.h"
#include "game/characters/damage/HitEntity.h"
#include "game/core/pool/PoolManager.h"
#include "game/core/profile/BaseProfile.h"

namespace Game {

namespace {

// The police turn hostile at -10, so full attention is 10, and the star slider gets a maximum of
// 10 / 2 = 5.
constexpr float FullAttention = -PlayerRelations::HostileRelationsTreshold;
constexpr float CrimeWeight = 1;
// Left out of both saving and loading, so the player's standing with these two starts from the
// defaults in each new manager, or from 0 where no default is given.
constexpr Faction ignoredFactionsToSave[] = {Faction::Police, Faction::Civilian};

bool IsSaved(Faction faction) {
    return std::ranges::count(ignoredFactionsToSave, faction) == 0;
}

void ResetSlider(Ref<Slider> slider, float max) {
    if (!slider) return;
    slider->SetMax(max);
    slider->SetValue(0);
}

}

void FactionsManager::OnCreated() {
    instance = this;
    ResetSlider(CopRelationSubSlider, FullAttention);
    ResetSlider(CopRelationSlider, FullAttention / PlayerRelations::OneStarWeight);
    LoadPlayerRelations();
    LoadDefaultFactionsValues();
}

Relations FactionsManager::GetRelations(Faction entityFaction, Faction targetFaction) {
    // Tested before equality, so two entities without a faction are neutral to each other rather
    // than friends.
    if (entityFaction == Faction::NoneFaction || targetFaction == Faction::NoneFaction) return Relations::Neutral;
    if (entityFaction == targetFaction) return Relations::Friendly;
    if (entityFaction == Faction::Player) return GetPlayerRelations(targetFaction);
    if (targetFaction == Faction::Player) return GetPlayerRelations(entityFaction);
    return GetNpcRelations(entityFaction, targetFaction);
}

Relations FactionsManager::GetNpcRelations(Faction firstFac, Faction secondFac) {
    for (const auto& [first, second, relations] : NpcRelationsList) {
        // minmax puts both pairs in the same order, so a query for Gang and Police also matches an
        // entry stored as Police and Gang. Equal factions get no special treatment here: they are
        // friendly only if the table says so.
        if (std::minmax(first, second) == std::minmax(firstFac, secondFac)) return relations;
    }
    NpcRelationsList.push_back({firstFac, secondFac, Relations::Neutral});
    return Relations::Neutral;
}

PlayerRelations& FactionsManager::FindPlayerRelations(Faction faction) {
    const auto found = std::ranges::find(playerRelationsList, faction, &PlayerRelations::NpcFaction);
    return found != playerRelationsList.end() ? *found : playerRelationsList.emplace_back(PlayerRelations{faction});
}

float FactionsManager::GetPlayerRelationNormalized(Faction faction) {
    // A value of -5 gives -0.5. Values have no bounds, so the result may lie outside -1 to 1.
    return GetPlayerRelationsValue(faction) / PlayerRelations::FriendlyRelationsTreshold;
}

void FactionsManager::ChangePlayerRelations(Faction faction, float value) {
    FindPlayerRelations(faction).ChangeRelationValue(value);
    if (faction == Faction::Police) UpdateCopRelationSlider();
}

void FactionsManager::ChangePlayerRelations(Faction faction, Relations newRelations) {
    FindPlayerRelations(faction).SetCurrentRelations(newRelations);
    if (faction == Faction::Police) UpdateCopRelationSlider();
}

std::vector<Faction> FactionsManager::FriendsOf(Faction rootFaction) const {
    std::vector<Faction> friends;
    for (const auto& [first, second, relations] : NpcRelationsList) {
        // An entry of a faction with itself is skipped; otherwise ChangeStandingWithTheLaw would
        // apply its amount to the police twice.
        if (relations != Relations::Friendly || first == second) continue;
        if (first != rootFaction && second != rootFaction) continue;
        const Faction other = first == rootFaction ? second : first;
        if (other != Faction::NoneFaction) friends.push_back(other);
    }
    return friends;
}

void FactionsManager::ChangeFriendlyFactionsRelation(Faction rootFaction, float amount) {
    for (const Faction other : FriendsOf(rootFaction)) ChangePlayerRelations(other, amount);
}

void FactionsManager::ChangeFriendlyFactionsRelation(Faction rootFaction, Relations newRelations) {
    for (const Faction other : FriendsOf(rootFaction)) ChangePlayerRelations(other, newRelations);
}

void FactionsManager::ChangeStandingWithTheLaw(float amount) {
    ChangePlayerRelations(Faction::Police, amount);
    ChangeFriendlyFactionsRelation(Faction::Police, amount);
}

void FactionsManager::CommitedACrime() {
    // Starting from 0, ten crimes bring the police to -10 and so to hostility. Further crimes then
    // leave the values alone and only renew the time, which puts off the cooling in SlowUpdate.
    if (GetPlayerRelations(Faction::Police) != Relations::Hostile) ChangeStandingWithTheLaw(-CrimeWeight);
    lastCrimeTime = Time::Now();
}

// An attack counts once until the victim goes back to its pool, when the callback strikes it off
// the list and the reused object can count again. The faction is looked up in the NPC table, so a
// police victim counts only through a friendly entry of Police with Police.
void FactionsManager::PlayerAttackHuman(HitEntity& victim) {
    if (std::ranges::count(victimsList, Ref(victim)) > 0) return;
    if (GetNpcRelations(victim.Faction, Faction::Police) != Relations::Friendly) return;

    victimsList.push_back(victim);
    CommitedACrime();
    const auto forget = [this, counted = Ref(victim)](SceneObject&) { std::erase(victimsList, counted); };
    PoolManager::Instance()->AddBeforeReturnEvent(victim, {this, forget});
}

void FactionsManager::SlowUpdate() {
    // At one run per second, a value of -10 needs 20 quiet seconds and then 20 steps of 0.5 to
    // return to 0. The last step is not cut short, so -0.2 ends at 0.3.
    const bool isForgetting = Time::Now() - lastCrimeTime > PolliceAttentionTime;
    if (isForgetting && GetPlayerRelationsValue(Faction::Police) < 0) {
        ChangeStandingWithTheLaw(PoliceRelationWarmingValue);
    }
}

void FactionsManager::UpdateCopRelationSlider() {
    // Good standing shows as no attention. Stars are whole: a police value of -5 gives attention
    // 5, and 5 / 2 = 2.5 is shown as 2.
    const float attention = std::max(-GetPlayerRelationsValue(Faction::Police), 0.f);
    if (CopRelationSubSlider) CopRelationSubSlider->SetValue(attention);
    if (CopRelationSlider) CopRelationSlider->SetValue(std::trunc(attention / PlayerRelations::OneStarWeight));
}

void FactionsManager::LoadPlayerRelations() {
    const auto factions = BaseProfile::ResolveArray<int>(PlayerRelationsFactionsArrayName);
    const auto values = BaseProfile::ResolveArray<float>(PlayerRelationsValuesArrayName);
    // The arrays belong together by index, so the surplus of a longer one is ignored. Factions
    // that are not saved are dropped here too, in case a profile holds them.
    for (std::size_t i = 0; i < std::min(factions.size(), values.size()); ++i) {
        const auto faction = static_cast<Faction>(factions[i]);
        if (IsSaved(faction)) playerRelationsList.push_back({faction, values[i]});
    }
}

void FactionsManager::LoadDefaultFactionsValues() {
    for (const PlayerRelations& initial : PlayerDefaultRelations) {
        // A loaded value wins over the default, and of two defaults for one faction the first
        // wins.
        if (std::ranges::count(playerRelationsList, initial.NpcFaction, &PlayerRelations::NpcFaction) == 0) {
            playerRelationsList.push_back(initial);
        }
    }
}

void FactionsManager::SavePlayerRelations() const {
    std::vector<int> factions;
    std::vector<float> values;
    // One pass fills both arrays, which keeps a faction and its value at the same index for
    // loading.
    for (const auto& [faction, value] : playerRelationsList) {
        if (!IsSaved(faction)) continue;
        factions.push_back(static_cast<int>(faction));
        values.push_back(value);
    }
    const Settings::Batch batch;
    BaseProfile::StoreArray(factions, PlayerRelationsFactionsArrayName);
    BaseProfile::StoreArray(values, PlayerRelationsValuesArrayName);
}

// Empties only the profile. A live manager keeps its values, and its next SavePlayerRelations
// writes them back.
void FactionsManager::ClearPlayerRelations() {
    BaseProfile::ClearArray(PlayerRelationsFactionsArrayName);
    BaseProfile::ClearArray(PlayerRelationsValuesArrayName);
}

}
