/*
 * Kills or wounds the hero in several ways and checks what follows: the place he returns to, the
 * money it costs, the revive offer, the reported cause, and the armour and health kits that save
 * him. Damage mostly goes through his ordinary hit handling, after which a test waits for the
 * respawn and then looks at the player, camera, money and faction singletons. The respawn and the
 * message that follows it take game time, so checks made too early would see the state in between.
 */
#include "game/characters/factions/FactionsManager.h"
#include "game/characters/player/DontGoThroughThings.h"
#include "game/characters/player/PlayerDieManager.h"
#include "game/characters/powers/BodyArmorManager.h"
#include "game/core/profile/BaseProfile.h"
#include "game/missions/achievements/SuicideAchievment.h"
#include "game/missions/events/GameEventManager.h"
#include "game/progression/ads/HelpfullAdsManager.h"
#include "game/progression/counters/PlayerInfoManager.h"
#include "game/progression/items/GameItem.h"
#include "game/progression/pickups/PickUpManager.h"
#include "game/progression/shop/ShopManager.h"
#include "game/progression/stats/CharacterStatDisplay.h"
#include "support/HeroPlayTest.h"

namespace Game {
namespace {

using Content::Landmark;
namespace City = Content::City;

class DeathPlay : public HeroPlayTest {
protected:
    static void Hurt(DamageType type, float damage, Ref<HitEntity> by = {}) {
        Hero().OnHit(type, by, damage, Feet(), Axis::Forward);
    }
    [[nodiscard]] bool WaitForRespawn() {
        // Gives false if he is still dead after 20 seconds of game time, so the caller has to
        // assert on the result.
        return game.RunUntil([] { return !Hero().Dead; }, 20s);
    }
};

TEST_F(DeathPlay, HeComesBackAtThePlaceThatSuitsHisDeathAndPaysWhatHeCan) {
    auto& officer = SceneObject::Create("Officer").Add<HitEntity>();
    // The killer's faction is what sends the hero to the police station, so a bare entity with
    // that faction is enough.
    officer.Faction = Faction::Police;
    struct Case {
        DamageType Type;
        Ref<HitEntity> Killer;
        Landmark DiesAt, ReturnsAt;
        int Money, MoneyLeft;
    };
    // A death costs 1000, or whatever he has if that is less: 5000 leaves 4000, while 350 leaves 0
    // and not a debt. After drowning he returns at the landmark where he went into the water,
    // which is tried at two different shores.
    for (const Case& death : {Case{DamageType::Bullet, officer, Landmark::Lawn, Landmark::PoliceStation, 5000, 4000},
                              {DamageType::Explosion, {}, Landmark::Lawn, Landmark::Hospital, 350, 0},
                              {DamageType::Water, {}, Landmark::Marina, Landmark::Marina, 0, 0},
                              {DamageType::Water, {}, Landmark::CargoPort, Landmark::CargoPort, 0, 0}}) {
        SCOPED_TRACE(EnumName(death.ReturnsAt));
        game.PlacePlayerAt(death.DiesAt, {0, 0, 2});
        PlayerInfoManager::SetMoney(death.Money);
        // Spoils the relations first, so that finding them neutral after the respawn proves a
        // reset.
        FactionsManager::Instance()->ChangePlayerRelations(Faction::Police, -10.f);
        Hurt(death.Type, 1000, death.Killer);
        ASSERT_TRUE(IsDown());
        // An explosion leaves a different body from the player's usual ragdoll.
        EXPECT_EQ(Hero().CurrentRagdoll() == &PlayerManager::Instance()->PlayerRagdoll(),
                  death.Type != DamageType::Explosion);
        EXPECT_EQ(View().GetCurrentCameraMode()->Type(), Modes::Type::Dead);

        ASSERT_TRUE(WaitForRespawn());
        EXPECT_TRUE(game.RunUntil([&] { return game.Shows(PlayerDieManager::Instance()->DeadMessage); }));
        EXPECT_THAT(Feet(), IsNear(City::At(death.ReturnsAt).Position, 0.3f));
        EXPECT_EQ(game.PlayerHealth(), 100);
        EXPECT_EQ(FactionsManager::Instance()->GetPlayerRelations(Faction::Police), Relations::Neutral);
        ExpectNormalControl();
        EXPECT_EQ(PlayerInfoManager::Money(), death.MoneyLeft);
    }
}

TEST_F(DeathPlay, TheReviveOfferWaitsForTheMessageAndDecliningItCostsMoney) {
    HelpfullAdsManager::Instance()->HelpTimerLength = 1;
    PlayerInfoManager::SetMoney(1500);
    Hero().Die();
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows(PlayerDieManager::Instance()->DeadMessage); }));
    EXPECT_FALSE(game.IsShown("No"));
    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("No"); }));
    // An unanswered offer costs nothing, however long it stands. Only declining it takes the fee,
    // 1500 - 1000 = 500.
    game.Wait(2s);
    EXPECT_EQ(PlayerInfoManager::Money(), 1500);
    game.Tap("No");
    ExpectNormalControl();
    EXPECT_EQ(PlayerInfoManager::Money(), 500);
}

TEST_F(DeathPlay, AFatalFallLeavesACorpseThatDoesNotGetUp) {
    game.PlacePlayerAt(Landmark::Lawn);
    Hero().Object().Translate({0, 40, 0});
    ASSERT_TRUE(game.RunUntil(IsDown, 5s));
    EXPECT_TRUE(Hero().Dead);
    // The corpse must not become the target in the player's place.
    EXPECT_EQ(PlayerManager::Instance()->PlayerAsTarget(), PlayerManager::Instance()->Player);
    EXPECT_EQ(View().GetCurrentCameraMode()->Type(), Modes::Type::Dead);

    const Ref<DontGoThroughThings> guard = Hero().Object().Get<DontGoThroughThings>();
    // Switched off by hand while he lies dead, so that finding it on afterwards shows that the
    // respawn itself restores it.
    guard->SetEnabled(false);
    ExpectNormalControl();
    EXPECT_TRUE(guard->IsEnabled());
}

TEST_F(DeathPlay, ADeathWhileTheMessageIsTypedIsHandledAfterwardsAndOnlyOnce) {
    int deaths = 0;
    PlayerDieManager::Instance()->PlayerDiedEvent.Subscribe([&](float) { ++deaths; });
    Hero().Die();
    // Reports the same death a second time. The total at the end is 2, one for each call of Die(),
    // so this extra report must not be counted.
    PlayerDieManager::Instance()->OnPlayerDie();
    ASSERT_TRUE(WaitForRespawn());
    game.Wait(0.5s);
    // Half a second after the respawn the message for the first death is still in progress. This
    // death must not get lost because of it.
    Hero().Die();
    ASSERT_TRUE(WaitForRespawn());
    ExpectNormalControl();
    EXPECT_EQ(deaths, 2);
}

TEST_F(DeathPlay, AHitAfterTheRespawnDoesNotChangeTheCauseThatIsReported) {
    // Takes the place of an achievement in the manager's active list and keeps the cause it is
    // told. The optional stays empty until a report arrives, which is what the test waits for.
    struct Coroner : Achievement {
        std::optional<SuicideAchievment::DethType> Cause;
        void PlayerDeadEvent(SuicideAchievment::DethType cause) override { Cause = cause; }
    };
    auto& coroner = SceneObject::Create("Coroner").Add<Coroner>();
    GameEventManager::Instance()->activeAchievements.push_back(coroner);
    Hurt(DamageType::Explosion, 1000);
    ASSERT_TRUE(WaitForRespawn());
    // Falls between the respawn and the report. A cause read from the latest hit, and not noted at
    // the death, would come out as a bullet.
    Hurt(DamageType::Bullet, 5);
    ASSERT_TRUE(game.RunUntil([&] { return coroner.Cause.has_value(); }, 20s));
    EXPECT_EQ(coroner.Cause, SuicideAchievment::DethType::Explosion);
}

TEST_F(DeathPlay, ArmourAndKitsFromStockKeepHimAliveAndArmourIsKept) {
    const auto armour = [] { return BodyArmorManager::Instance()->BodyArmor.Current; };
    const auto bar = [] { return BodyArmorManager::Instance()->BodyArmor.StatDisplay->Object().IsActive(); };
    GameItem& vest = *PickUpManager::Instance()->BodyArmorGameItem;
    GameItem& kit = *PickUpManager::Instance()->HealthKitGameItem;
    for (GameItem* item : {&vest, &vest, &kit}) ShopManager::Instance()->Give(*item);
    EXPECT_FALSE(bar());

    BodyArmorManager::Instance()->ResurrectBodyArmor();
    EXPECT_TRUE(bar());
    EXPECT_EQ(BaseProfile::ResolveValue("BodyArmor", 0.f), 100);
    Hurt(DamageType::Bullet, 80);
    EXPECT_EQ(armour(), 20);
    // A hit of 30 meets the 20 that are left. The first vest is used up and the second goes on at
    // a full 100: the surplus of 10 is taken neither from the new vest nor, as the next check of
    // his health shows, from the hero.
    Hurt(DamageType::Bullet, 30);
    EXPECT_EQ(armour(), 100);
    Hurt(DamageType::Bullet, 60);
    EXPECT_EQ(game.PlayerHealth(), 100);
    // The pause is what writes the worn armour, 100 - 60 = 40, to the profile, from which the
    // restart then restores it.
    World::Current().NotifyPause(true);
    EXPECT_EQ(BaseProfile::ResolveValue("BodyArmor", 0.f), 40);

    game.RestartInWorld();
    EXPECT_EQ(armour(), 40);
    // No vest is left in stock. The first of these hits breaks the armour for good, the second
    // uses the only health kit and leaves him at 100, and the third finds nothing to save him.
    Hurt(DamageType::Bullet, 500);
    EXPECT_FALSE(bar());
    Hurt(DamageType::Bullet, 500);
    EXPECT_EQ(game.PlayerHealth(), 100);
    Hurt(DamageType::Bullet, 500);
    EXPECT_TRUE(Hero().Dead);
}

}
}
