/*
 * Pays quest rewards in the running game and checks what reaches the hero: counters, items,
 * ammunition, faction standings and log lines. Most tests build a UniversalReward by hand, call
 * GiveReward and compare the balances with those read just before. The last test plays a quest and
 * then a death, to check that dialogue, reward panel and the offer panel wait for one another.
 */
#include "QuestPlay.h"

#include "engine/ui/controls/Button.h"
#include "game/combat/ammo/AmmoManager.h"
#include "game/combat/ammo/JointAmmoContainer.h"
#include "game/combat/weapons/Weapon.h"
#include "game/missions/quests/UniversalReward.h"
#include "game/progression/items/GameItemWeapon.h"
#include "game/ui/UniversalYesNoPanel.h"
#include "game/ui/marks/UIMarkManager.h"

using namespace Game;
using testing::IsSupersetOf;
namespace ItemId = Content::ItemId;

namespace {

constexpr int Sidearm = ItemId::Of(WeaponNameList::Glock);

}

TEST_F(QuestPlay, ARewardPaysEveryPartAndLogsIt) {
    // Level 0 keeps the VIP bonus out, so the sums below are exactly the amounts in the reward.
    Counters::SetVipLevel(0);
    const int money = Counters::Money(), experience = Counters::Experience();
    const float police = Standing(Faction::Police), gang = Standing(Faction::Gang);
    // If the cap were owned already, finding it after the payment would prove nothing.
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
    // With RewardInGems set, MoneyReward is paid as gems and none of it as money, so the money
    // below still rises by 600: 500 plus 2 x 10 %.
    UniversalReward{.MoneyReward = 7, .RewardInGems = true}.GiveReward();

    // 10 % of money and 20 % of experience for each VIP level.
    EXPECT_EQ(Counters::Money(), money + 600);
    EXPECT_EQ(Counters::Experience(), experience + 140);
    EXPECT_EQ(Counters::Gems(), gems + 7);
    EXPECT_THAT(LoggedLines(), IsSupersetOf(std::vector<std::string>{"500 + 100 money", "+100 + 40 EXP", "+7 Gems"}));
}

TEST_F(QuestPlay, AWeaponAlreadyOwnedComesAsAmmunition) {
    // Owning the weapon first makes the reward a duplicate, which is paid in rounds for that
    // weapon's ammo type.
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
    // Giving it anyway must change nothing: negative amounts are not taken from the hero, and the
    // item id 99999 is passed over.
    nothing.GiveReward();
    EXPECT_EQ(std::pair(Counters::Money(), Counters::Experience()), std::pair(money, experience));

    const UniversalReward standing{.RelationRewards = {{Faction::Civilian, 1}}};
    const UniversalReward cap{.ItemRewardID = ItemId::Cap};
    EXPECT_TRUE(standing.IsHaveReward());
    EXPECT_TRUE(cap.IsHaveReward());
}

TEST_F(QuestPlay, OnePanelAtATimeTheRewardAfterTheLastWordsAndTheHospitalsOfferAfterTheReward) {
    const auto offered = [] { return UniversalYesNoPanel::Instance()->Content->IsActive(); };
    Begin("FirstSteps");
    WalkInto(UIMarkManager::Instance()->TargetStaticMark()->Position());
    ASSERT_TRUE(DialogManager::Instance()->IsPlaying());
    // The reward panel gets three frames in which to appear over the open dialogue, and must not.
    game.RunFrames(3);
    EXPECT_FALSE(game.Shows("Mission complete"));
    ReadDialogs();
    game.RunFrames(2);
    EXPECT_TRUE(game.Shows("Mission complete"));
    EXPECT_EQ(Time::Scale(), 0);
    Collect();
    EXPECT_EQ(Time::Scale(), 1);

    // A level gained by the blow that fells the hero is announced while he lies dead.
    HelpfullAdsManager::Instance()->HelpTimerLength = 0;
    Hero().Die();
    game.Wait(0.5s);
    // Veteran has a target of 20 level events, so the last pass of this loop completes an
    // achievement while the hero is dead.
    for (int level = 1; level <= 20; ++level) Hub().Event.GetLevelEvent(level);
    ASSERT_TRUE(game.Shows("Achievment unlocked"));
    // The offer has 12 s to come up over the uncollected reward; only Collect may let it through.
    game.Wait(12s);
    EXPECT_FALSE(offered());
    EXPECT_TRUE(game.CanTap("Collect"));
    Collect();
    ASSERT_TRUE(game.RunUntil(offered, 10s));
    EXPECT_FALSE(game.Shows("Achievment unlocked"));
    // The hero gets up again even though the offer is declined.
    game.Tap(UniversalYesNoPanel::Instance()->NoButton->Object().Name);
    EXPECT_TRUE(game.RunUntil([] { return Hero().IsLive(); }, 20s));
}
