#pragma once

#include "game/Game.h"
#include "game/characters/factions/PlayerRelations.h"
#include "game/core/SlowUpdateProc.h"

namespace Engine {
class Slider;
}

namespace Game {

class HitEntity;

/// Who stands how to whom, and how much attention the player's crimes have drawn from the police.
class FactionsManager : public Component {
public:
    static constexpr std::string_view PlayerRelationsFactionsArrayName = "PlayerRelationsFactions";
    static constexpr std::string_view PlayerRelationsValuesArrayName = "PlayerRelationsValues";
    static constexpr float PolliceAttentionTime = 20;          ///< Seconds without a crime before the police cool off.
    static constexpr float PoliceRelationWarmingValue = 0.5f;  ///< Per second.

    std::vector<PlayerRelations> PlayerDefaultRelations;
    std::vector<NpcRelations> NpcRelationsList;
    Ref<Slider> CopRelationSlider;     ///< Wanted stars, 0..5.
    Ref<Slider> CopRelationSubSlider;  ///< Police attention, 0..10.

    /// Throws when the scene has none.
    static Ref<FactionsManager> Instance() { return instance.OrFail("FactionsManager is not initialized"); }

    Relations GetRelations(Faction entityFaction, Faction targetFaction);
    Relations GetPlayerRelations(Faction faction) { return FindPlayerRelations(faction).CurrentRelations(); }
    /// A pair that the table lacks is entered as neutral.
    Relations GetNpcRelations(Faction firstFac, Faction secondFac);
    /// Enters an unknown faction at 0, which may move the other entries.
    PlayerRelations& FindPlayerRelations(Faction faction);
    float GetPlayerRelationsValue(Faction faction) { return FindPlayerRelations(faction).RelationValue; }
    float GetPlayerRelationNormalized(Faction faction);

    void ChangePlayerRelations(Faction faction, float value);
    void ChangePlayerRelations(Faction faction, Relations newRelations);
    /// The same for each friend of a faction.
    void ChangeFriendlyFactionsRelation(Faction rootFaction, float amount);
    void ChangeFriendlyFactionsRelation(Faction rootFaction, Relations newRelations);

    void CommitedACrime();
    /// An attack on a friend of the police is one crime per life of the victim.
    void PlayerAttackHuman(HitEntity& victim);

    void SavePlayerRelations() const;
    static void ClearPlayerRelations();
    void UpdateCopRelationSlider();

protected:
    void OnCreated() override;
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }

private:
    void LoadPlayerRelations();
    void LoadDefaultFactionsValues();
    std::vector<Faction> FriendsOf(Faction rootFaction) const;
    void ChangeStandingWithTheLaw(float amount);
    void SlowUpdate();

    static inline Ref<FactionsManager> instance;

    std::vector<PlayerRelations> playerRelationsList;
    std::vector<Ref<HitEntity>> victimsList;
    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, 1};
    float lastCrimeTime = 0;
};

}
