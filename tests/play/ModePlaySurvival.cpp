#include "engine/platform/Settings.h"
#include "engine/ui/controls/Slider.h"
#include "content/hero/Hero.h"
#include "game/characters/damage/HitEntity.h"
#include "game/characters/player/PlayerManager.h"
#include "game/modes/ArenaScores.h"
#include "game/modes/GameModeManager.h"
#include "play/ModePlay.h"

namespace Game {
namespace {

float PoisonBar(const GameDriver& game) {
    return game.Find("ArenaReadout/Poison")->Object().GetInChildren<Slider>()->Value();
}

TEST_F(ModePlay, SurvivalKeepsTenZombiesAtMostCountsTheClockAndPoisonsAHeroWhoStopsHitting) {
    WalkIntoTheHall();
    Fight("Survival");
    EXPECT_EQ(game.TextOf("ArenaReadout/PoisonLabel"), "Zombie Posion");

    // Without a blow for 5 s the poison builds up, a second a second.
    ASSERT_TRUE(game.RunUntil([] { return EnemiesAlive() >= 3; }, 5s));
    game.Wait(4s);
    const float bar = PoisonBar(game);
    EXPECT_GT(ZombiePosionTimer::Value(), 0.5f);
    EXPECT_NEAR(bar, ZombiePosionTimer::Value() / 10, 0.05f);

    // A blow on a zombie takes 3 off, once, and the bar follows it down to empty.
    const float before = ZombiePosionTimer::Value();
    Fell(*Assets().SurvivalEnemies->Entities.front());
    EXPECT_NEAR(ZombiePosionTimer::Value(), std::max(0.f, before - 3), 0.05f);
    game.Wait(0.1s);
    EXPECT_LT(PoisonBar(game), bar);

    // The hero is kept alive; the poison stays full and eats at him meanwhile.
    int most = 0;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            most = std::max(most, EnemiesAlive());
            if (Hero().Health.Current < 60) Hero().Health.Set(Hero().Health.Max);
            return SurvivalTimer::CurrentTimeToInt() >= 125;
        },
        150s));
    EXPECT_EQ(most, 10);
    EXPECT_EQ(game.TextOf("ArenaReadout/Info"), "2 M 5 S ");
    EXPECT_TRUE(ZombiePosionTimer::Activate());
    EXPECT_FLOAT_EQ(PoisonBar(game), 1);

    KillTheHero();
    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("Result/Card/Leave"); }, 3s));
    EXPECT_EQ(game.TextOf("Result/Card/Title"), "New Record!");
    EXPECT_EQ(game.TextOf("Result/Card/Result"), "125");
    EXPECT_EQ(Settings::GetFloat(SurvivalTimer::SurvivalResultKey), 125);
    game.Tap("Result/Card/Leave");
    ExpectBackInTheCity();

    // The best is kept across a restart of the app, and stands in the hall of fame.
    game.RestartInWorld();
    WalkIntoTheHall();
    game.Tap("Modes/Survival");
    EXPECT_TRUE(game.Shows("Player"));
    EXPECT_TRUE(game.Shows("125"));
    EXPECT_TRUE(game.IsShown("Survival/Progress"));
}

TEST_F(ModePlay, AZombieUsedAgainAfterARestartLowersThePoisonOnlyOncePerBlow) {
    WalkIntoTheHall();
    Fight("Survival");
    ASSERT_TRUE(game.RunUntil([] { return EnemiesAlive() >= 4; }, 6s));
    KillTheHero();
    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("Result/Card/Again"); }, 3s));
    game.Tap("Result/Card/Again");
    EXPECT_EQ(EnemiesAlive(), 0);

    // The pool hands out the zombies that the restart took back alive.
    ASSERT_TRUE(game.RunUntil([] { return EnemiesAlive() >= 2; }, 4s));
    game.Wait(7s);
    ASSERT_GT(ZombiePosionTimer::Value(), 3.5f);
    for (const Ref<HitEntity>& zombie : std::vector(Assets().SurvivalEnemies->Entities)) {
        const float before = ZombiePosionTimer::Value();
        zombie->OnHit(DamageType::MeleeHit, &Hero(), 1, zombie->Object().Position(), {0, 0, 1});
        EXPECT_NEAR(ZombiePosionTimer::Value(), std::max(0.f, before - 3), 0.01f);
        ZombiePosionTimer::Value(9);
    }

    // Blows from anyone but the hero do nothing.
    HitEntity& officer = SceneObject::Create("Officer").Add<HitEntity>();
    officer.Faction = Faction::Police;
    const float before = ZombiePosionTimer::Value();
    HitEntity& zombie = *Assets().SurvivalEnemies->Entities.front();
    zombie.OnHit(DamageType::MeleeHit, &officer, 1, zombie.Object().Position(), {0, 0, 1});
    EXPECT_NEAR(ZombiePosionTimer::Value(), before, 0.1f);
}

TEST_F(ModePlay, ThePoisonEatsAtTheBodyThePlayerHasNowAndFellsItOnceDrained) {
    WalkIntoTheHall();
    Fight("Survival");
    PlayerManager& manager = *PlayerManager::Instance();

    // Another body takes the hero's place: the full poison drains it, at its own rate, and spares the hero.
    manager.SwitchPlayer(Content::BruteTemplate());
    const Ref<Player> hero = manager.DefaulPlayer;
    ASSERT_NE(&Hero(), hero.Get());
    const float heroHealth = hero->Health.Current;
    const float before = Hero().Health.Current;
    ZombiePosionTimer::Value(10);
    game.Wait(1s);
    ZombiePosionTimer::Value(10);
    EXPECT_NEAR(before - Hero().Health.Current, 0.05f * Hero().Health.Max, 0.01f * Hero().Health.Max);
    EXPECT_EQ(hero->Health.Current, heroHealth);

    // Back in his own body, the poison takes what is left of his health, and that ends the game.
    manager.ResetPlayer();
    Hero().Health.Set(0.01f * Hero().Health.Max);
    ZombiePosionTimer::Value(10);
    ASSERT_TRUE(game.RunUntil([] { return Hero().IsDead(); }, 1s));
    EXPECT_TRUE(game.RunUntil([&] { return game.CanTap("Result/Card/Again"); }, 3s));
}

}
}
