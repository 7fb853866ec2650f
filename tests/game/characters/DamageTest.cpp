/*
 * Checks how hits turn into lost health, death, events, stars and remembered standings. Entities
 * come from the pool through Spawn and are hurt through Shoot, which names no attacker. A death is
 * recorded by EntityManager and reaches the event hub, which passes it on to quests and
 * achievements. The managers keep their state from one call to the next, so the order of calls
 * within a test matters.
 */
#include "engine/ui/controls/Slider.h"
#include "game/characters/damage/EntityManager.h"
#include "game/characters/damage/HitEntity.h"
#include "game/characters/factions/FactionsManager.h"
#include "game/core/pool/PoolManager.h"
#include "game/missions/achievements/SuicideAchievment.h"
#include "game/missions/events/GameEventManager.h"
#include "game/missions/quests/Qwest.h"
#include "support/ServicesTest.h"

namespace Game {
namespace {

using testing::ElementsAre;

struct DamageTest : ServicesTest {
    HitEntity& Spawn(Faction faction = Faction::Civilian) {
        // Static, so that every call hands the pool the same template and a returned entity can be
        // given out again.
        static const TemplateOf<HitEntity> target{"Target", [](SceneObject& root) { root.Add<HitEntity>(); }};
        HitEntity& entity = PoolManager::Instance()->GetFromPool(target);
        entity.Faction = faction;
        entity.Initialization();
        return entity;
    }

    static void Shoot(HitEntity& entity, float damage, float piercing = 0) {
        entity.OnHit(DamageType::Bullet, nullptr, damage, {}, {}, piercing);
    }
};

// Works for both tasks and achievements because they declare the same events; override makes the
// compiler check that.
template <class Listener>
struct Witness : Listener {
    std::vector<std::string> Heard;

    void NpcKilledEvent(Vec3, Faction faction, HitEntity&, Ref<HitEntity>) override {
        Heard.push_back(EnumName(faction));
    }
    void PlayerDeadEvent(SuicideAchievment::DethType cause) override { Heard.push_back(EnumName(cause)); }
    void GetShopEvent() override { Heard.push_back("shop"); }
};

TEST_F(DamageTest, DefenceTakesItsShareLessWhatTheHitPierces) {
    // What counts is the defence less the piercing, and not below zero: 0.5 - 0.2 = 0.3 lets 56 of
    // 80 through, while 0.9 gives the full 80 and no more.
    for (const auto& [piercing, taken] : {std::pair{0.f, 40.f}, {0.2f, 56.f}, {0.9f, 80.f}}) {
        HitEntity& entity = Spawn();
        entity.Defence.SetValue(DamageType::Bullet, 0.5f);
        Shoot(entity, 80, piercing);
        EXPECT_FLOAT_EQ(entity.Health.Current, 100 - taken) << piercing;
    }
}

TEST_F(DamageTest, DefencesClampWhenSetAndTheirSumsReachTwo) {
    Defence a{{{DamageType::Bullet, 0.3f}, {DamageType::Bullet, 0.8f}}}, b;
    b.SetValue(DamageType::Bullet, 1.5f);
    // Of the duplicate entries the later one holds, 0.8, and 1.5 was clamped to 1. The sum may
    // pass 1, but the difference of -0.2 becomes 0 and the product of 2.4 becomes 1.
    EXPECT_FLOAT_EQ((a + b).GetValue(DamageType::Bullet), 1.8f);
    EXPECT_FLOAT_EQ((a - b).GetValue(DamageType::Bullet), 0);
    EXPECT_FLOAT_EQ((a * 3).GetValue(DamageType::Bullet), 1);
}

TEST_F(DamageTest, DeathComesOnceAndAfterTheHitButBeforeTheDamageReport) {
    HitEntity& entity = Spawn();
    std::vector<std::string> story;
    entity.OnHitEvent.Subscribe([&](Ref<HitEntity>) { story.push_back("hit"); });
    entity.DiedEvent.Subscribe([&] { story.push_back("died"); });
    entity.DamageEvent.Subscribe([&](float, Ref<HitEntity>) { story.push_back("damage"); });

    entity.Immortal = true;
    Shoot(entity, 500);
    EXPECT_EQ(entity.LastDamage, 500);
    entity.Immortal = false;
    entity.KilledByAbillity = WeaponNameList::SuperKick;
    entity.Die();
    Shoot(entity, 1);
    entity.OnDie();
    // The shot at the immortal, Die, the shot at the dead and the extra OnDie yield one of each
    // event between them.
    EXPECT_THAT(story, ElementsAre("hit", "died", "damage"));
    EXPECT_EQ(entity.LastDamageType, DamageType::Instant);
    EXPECT_TRUE(EntityManager::Instance()->EntityWasKilled(entity));

    entity.Resurrect();
    EXPECT_EQ(entity.Health.Current, 100);
    EXPECT_EQ(entity.KilledByAbillity, WeaponNameList::None);
    EXPECT_FALSE(EntityManager::Instance()->EntityWasKilled(entity));
}

TEST_F(DamageTest, TheHubTellsTasksAndAchievementsWhatIsTheirs) {
    GameEventManager& hub = *GameEventManager::Instance();
    Witness<BaseTask> timedTask, otherTask;
    Qwest timed, other;
    timed.currentTask = &timedTask;
    other.currentTask = &otherTask;
    auto& achievement = hub.Object().Add<Witness<Achievement>>();
    hub.ActiveQwests = {timed, other};
    hub.activeAchievements = {achievement};

    Spawn(Faction::Gang).Die();
    hub.Event.GetShopEvent();
    hub.CurrentTimeQwest = timed;
    hub.Event.PlayerDeadEvent(SuicideAchievment::DethType::Falling);

    EXPECT_THAT(otherTask.Heard, ElementsAre("Gang"));
    // The timed quest hears of the player's death without its cause, and the other not at all; the
    // shop event goes past both to the achievement.
    EXPECT_THAT(timedTask.Heard, ElementsAre("Gang", "None"));
    EXPECT_THAT(achievement.Heard, ElementsAre("Gang", "shop", "Falling"));
}

TEST_F(DamageTest, CrimesDrawStarsThatFadeAfterTwentyQuietSeconds) {
    FactionsManager& factions = *FactionsManager::Instance();
    Slider& stars = SceneObject::Create("Stars").Add<Slider>();
    stars.SetMax(5);
    factions.CopRelationSlider = stars;

    HitEntity& first = Spawn();
    factions.PlayerAttackHuman(first);
    factions.PlayerAttackHuman(first);
    factions.PlayerAttackHuman(Spawn(Faction::Gang));
    EXPECT_EQ(stars.Value(), 0);
    PoolManager::Instance()->ReturnToPool(first);
    // The test needs the very same object: after a trip through the pool it must count as a new
    // victim, though it was attacked before.
    ASSERT_EQ(&Spawn(), &first);
    factions.PlayerAttackHuman(first);
    EXPECT_EQ(stars.Value(), 1);

    for (int crime = 0; crime < 20; ++crime) factions.CommitedACrime();
    EXPECT_EQ(stars.Value(), 5);
    EXPECT_EQ(factions.GetRelations(Faction::Military, Faction::Player), Relations::Hostile);
    RunFor(19.5s);
    EXPECT_EQ(factions.GetPlayerRelationsValue(Faction::Police), -10);
    RunFor(4s);
    // At 23.5 s after the last crime, 3.5 s of fading at half a point a second have brought -10 to
    // -8.25.
    EXPECT_NEAR(factions.GetPlayerRelationsValue(Faction::Police), -8.25f, 0.25f);
    RunFor(30s);
    EXPECT_EQ(factions.GetPlayerRelationsValue(Faction::Police), 0);

    factions.ChangePlayerRelations(Faction::Police, Relations::Friendly);
    EXPECT_EQ(stars.Value(), 0);
}

TEST_F(DamageTest, OnlyTheStandingWithTheUnderworldIsRemembered) {
    FactionsManager::Instance()->ChangePlayerRelations(Faction::Gang, 3);
    FactionsManager::Instance()->ChangePlayerRelations(Faction::Police, -4);
    FactionsManager::Instance()->SavePlayerRelations();
    RestartServices();
    // The gang starts at -10 and the change of 3 is added to it; the police's -4 is not kept, so
    // they start over at 0.
    EXPECT_EQ(FactionsManager::Instance()->GetPlayerRelationsValue(Faction::Gang), -7);
    EXPECT_EQ(FactionsManager::Instance()->GetPlayerRelationsValue(Faction::Police), 0);
}

}
}
