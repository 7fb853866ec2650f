/*
 * Pays out rewards and announces them in the in-game log. GiveReward goes through money,
 * experience, item and relations in turn, handing each part to the manager that keeps it;
 * GiveMoney can also be used alone. The VIP bonus is worked out here only for the message text,
 * and the managers are passed the base amount.
 */
#include "game/missions/quests/UniversalReward.h"

#include <fmt/format.h>

#include "game/characters/factions/FactionsManager.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/combat/ammo/AmmoManager.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/codec/Archive.h"
#include "game/progression/counters/PlayerInfoManager.h"
#include "game/progression/items/GameItemWeapon.h"
#include "game/progression/items/ItemsManager.h"
#include "game/progression/shop/ShopManager.h"
#include "game/progression/stats/LevelManager.h"
#include "game/ui/InGameLogManager.h"

namespace Game {

namespace {

// A missing catalogue gives an empty reference, as an unknown item does, so callers need to test
// only the result.
Ref<GameItem> ItemOf(int id) {
    const Ref<ItemsManager> catalogue = ItemsManager::Instance();
    return catalogue ? catalogue->GetItem(id) : Ref<GameItem>();
}

void Announce(MessageType type, std::string_view text) {
    InGameLogManager::Instance()->RegisterNewMessage(type, text);
}

}

void FactionRelationReward::Describe(Archive& archive) {
    archive.Member("Faction", Faction);
    archive.Member("ChangeRelationValue", ChangeRelationValue);
}

void UniversalReward::Describe(Archive& archive) {
    archive.Member("ExperienceReward", ExperienceReward);
    archive.Member("MoneyReward", MoneyReward);
    archive.Member("RewardInGems", RewardInGems);
    archive.Member("ItemRewardID", ItemRewardID);
    archive.Member("RelationRewards", RelationRewards);
}

// Also false while there is no interactions manager or no player.
bool UniversalReward::PlayerIsTransformer() {
    if (!PlayerInteractionsManager::HasInstance()) return false;
    const Ref<Player> player = PlayerInteractionsManager::Instance()->Player();
    return player && player->IsTransformer;
}

std::string UniversalReward::WithVipBonus(int amount, PlayerInfoType counter) {
    const PlayerInfoManager& counters = *PlayerInfoManager::Instance();
    if (PlayerInfoManager::VipLevel() <= 0) return std::to_string(amount);
    // The multiplier is a percentage: 15 on an amount of 150 reads "150 + 22.5". The bonus is not
    // rounded.
    const float bonus = counters.GetVipMult(counter) * static_cast<float>(amount) / 100;
    return fmt::format("{} + {}", amount, bonus);
}

// An item counts only when the catalogue finds it, but a relation entry counts even if its change
// is 0.
bool UniversalReward::IsHaveReward() const {
    return MoneyReward > 0 || ExperienceReward > 0 || ItemOf(ItemRewardID) || !RelationRewards.empty();
}

void UniversalReward::GiveMoney(int amount, bool inGems) {
    if (amount <= 0) return;
    // Gems earn no VIP bonus, so their line shows none either.
    if (inGems) {
        Announce(MessageType::Gems, std::to_string(amount));
        // The sum is made in 64 bits, so a balance near the int limit does not overflow in the
        // addition.
        PlayerInfoManager::SetGems(static_cast<std::int64_t>(PlayerInfoManager::Gems()) + amount);
        return;
    }
    // The transformer test picks only the message type; the call below passes the Money counter in
    // both cases.
    Announce(PlayerIsTransformer() ? MessageType::Experience : MessageType::Money,
             WithVipBonus(amount, PlayerInfoType::Money));
    PlayerInfoManager::Instance()->ChangeInfoValue(PlayerInfoType::Money, amount, true);
}

void UniversalReward::GiveReward() const {
    // GiveMoney itself turns away amounts of 0 or less, so no test is needed here.
    GiveMoney(MoneyReward, RewardInGems);

    if (ExperienceReward > 0) {
        const std::string text = WithVipBonus(ExperienceReward, PlayerInfoType::Experience);
        if (PlayerIsTransformer() && !RewardInGems) Announce(MessageType::Experience, text);
        LevelManager::Instance()->AddExperience(ExperienceReward, true);
        Announce(MessageType::Experience, text);
    }

    if (const Ref<GameItem> item = ItemOf(ItemRewardID)) {
        Announce(MessageType::Item, item->ShopVariables.Name);
        ShopManager& shop = *ShopManager::Instance();
        const auto* weapon = dynamic_cast<const GameItemWeapon*>(item.Get());
        // A weapon the player already owns pays ammunition of its type instead. Any other item is
        // given without asking whether it was bought before.
        if (weapon && shop.BoughtAlredy(*item)) {
            AmmoManager::Instance()->AddAmmo(weapon->Weapon->AmmoType);
        } else {
            shop.Give(*item);
        }
    }

    // Each change is saved as soon as it is applied; with an empty list the factions manager is
    // not touched.
    for (const FactionRelationReward& change : RelationRewards) {
        FactionsManager& factions = *FactionsManager::Instance();
        factions.ChangePlayerRelations(change.Faction, change.ChangeRelationValue);
        factions.SavePlayerRelations();
    }
}

}
