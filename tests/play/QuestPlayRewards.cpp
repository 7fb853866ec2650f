#include "QuestPlay.h"

#include "game/combat/ammo/AmmoManager.h"
#include "game/combat/ammo/JointAmmoContainer.h"
#include "game/combat/weapons/Weapon.h"
#include "game/missions/quests/UniversalReward.h"
#include "game/progression/items/GameItemWeapon.h"

using namespace Game;
using testing::IsSupersetOf;
namespace ItemId = Content::ItemId;

namespace {

constexpr int Sidearm = ItemId::Of(WeaponNameList::Glock);

}

TEST_F(QuestPlay, ARewardPaysEveryPartAndLogsIt) {
    Counters::SetVipLevel(0);
    const int money = Counters::Money(), experience = Counters::Experience();
    const float police = Standing(Faction::Police), gang = Standing(Faction::Gang);
    ASSERT_FALSE(Owns(ItemId::Cap));

    UniversalReward reward{.ExperienceReward = 200,
                           .MoneyReward = 500,
                           .ItemRewardID = ItemId::Cap,
                           .RelationRewards = {{Faction::Police, 4}, {Faction::Gang, -6}}};
    reward.GiveReward();

    EXPECT_EQ(Counters::Money(), money + 500);
    EXPECT_EQ(Counters::Experience(), experience + 200);
    EXPECT_TRUE(Owns(ItemId::Cap));
    EXPECT_FLOAT_EQ(Standing(Faction::Police), police + 4);
    EXPECT_FLOAT_EQ(Standing(Faction::Gang), gang - 6);
    EXPECT_THAT(LoggedLines(),
                IsSupersetOf(std::vector<std::string>{"500 money", "+200 EXP", Item(ItemId::Cap).ShopVariables.Name}));
}

TEST_F(QuestPlay, AVipEarnsItsBonusOnMoneyAndExperienceButNotOnGems) {
    Counters::SetVipLevel(2);
    const int money = Counters::Money(), gems = Counters::Gems(), experience = Counters::Experience();

    UniversalReward{.ExperienceReward = 100, .MoneyReward = 500}.GiveReward();
    UniversalReward{.MoneyReward = 7, .RewardInGems = true}.GiveReward();

    // 10 % of money and 20 % of experience for each VIP level.
    EXPECT_EQ(Counters::Money(), money + 600);
    EXPECT_EQ(Counters::Experience(), experience + 140);
    EXPECT_EQ(Counters::Gems(), gems + 7);
    EXPECT_THAT(LoggedLines(), IsSupersetOf(std::vector<std::string>{"500 + 100 money", "+100 + 40 EXP", "+7 Gems"}));
}

TEST_F(QuestPlay, AWeaponAlreadyOwnedComesAsAmmunition) {
    ShopManager::Instance()->Give(Item(Sidearm));
    const AmmoTypes rounds = dynamic_cast<GameItemWeapon&>(Item(Sidearm)).Weapon->AmmoType;
    const int before = AmmoManager::Instance()->GetContainer(rounds)->GetAmmoCount();

    UniversalReward{.ItemRewardID = Sidearm}.GiveReward();

    EXPECT_GT(AmmoManager::Instance()->GetContainer(rounds)->GetAmmoCount(), before);
}

TEST_F(QuestPlay, OnlyAPositiveAmountAnItemOrAStandingIsAReward) {
    const int money = Counters::Money(), experience = Counters::Experience();
    const UniversalReward nothing{.ExperienceReward = -50, .MoneyReward = -100, .ItemRewardID = 99999};
    EXPECT_FALSE(nothing.IsHaveReward());
    nothing.GiveReward();
    EXPECT_EQ(std::pair(Counters::Money(), Counters::Experience()), std::pair(money, experience));

    const UniversalReward standing{.RelationRewards = {{Faction::Civilian, 1}}};
    const UniversalReward cap{.ItemRewardID = ItemId::Cap};
    EXPECT_TRUE(standing.IsHaveReward());
    EXPECT_TRUE(cap.IsHaveReward());
}
