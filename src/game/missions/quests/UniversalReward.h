#pragma once

#include <string>
#include <vector>

#include "game/characters/factions/Faction.h"
#include "game/progression/counters/PlayerInfoType.h"

namespace Game {

class Archive;

/// A change of the player's standing with one faction.
struct FactionRelationReward {
    static constexpr std::string_view StoredType = "Game.GlobalComponent.Qwest.FactionRelationReward";

    Game::Faction Faction = Faction::NoneFaction;
    float ChangeRelationValue = 0;  ///< Signed; added to the player's relation value.

    void Describe(Archive& archive);
};

/// What a quest or an achievement pays: money or gems, experience, one catalogue item and standing with factions.
struct UniversalReward {
    static constexpr std::string_view StoredType = "Game.GlobalComponent.Qwest.UniversalReward";

    int ExperienceReward = 0;  ///< 0 or less gives none.
    int MoneyReward = 0;       ///< Gems when `RewardInGems`; 0 or less gives none.
    bool RewardInGems = false;
    int ItemRewardID = 0;  ///< A catalogue ID; one that names no item gives none.
    std::vector<FactionRelationReward> RelationRewards;

    /// Credits every part and logs one message for each.
    void GiveReward() const;
    bool IsHaveReward() const;

    /// The money part alone, logged and credited as a reward's: gems bare, money with the VIP bonus.
    static void GiveMoney(int amount, bool inGems);
    /// A transformer body earns experience where others earn money.
    static bool PlayerIsTransformer();
    /// The amount, followed at a VIP level above 0 by " + " and that counter's bonus on it.
    static std::string WithVipBonus(int amount, PlayerInfoType counter);

    void Describe(Archive& archive);
};

}
