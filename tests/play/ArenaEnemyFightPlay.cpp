#include "game/characters/damage/HitEntity.h"
#include "game/npc/health/ArenaEnemyHitEntities.h"
#include "play/ArenaEnemyPlay.h"

using namespace Content;

TEST_F(ArenaEnemyPlay, EachKindComesForTheHeroAndStrikesUntilOneOfThemDies) {
    for (const Kind kind : Enemies::Kinds()) {
        SCOPED_TRACE(EnumName(kind));
        Hero().Health.Setup();
        game.PlacePlayerAt(Landmark::Lawn);
        NPCBehaviour& npc = Spawn(kind, 14);
        const Ref<HitEntity> enemy = npc.HitEntity;
        const float health = game.PlayerHealth();
        ASSERT_TRUE(game.RunUntil([&] { return game.PlayerHealth() < health || enemy->Dead; }, 15s)) << StateOf(npc);
        EXPECT_TRUE(FightToTheEnd(npc, 60s)) << StateOf(npc) << " " << enemy->Health.Current << " " << game.PlayerHealth()
                                             << " " << RangeTo(npc);
        std::cerr << EnumName(kind) << " enemy dead " << enemy->Dead << " hp " << enemy->Health.Current << " hero " << game.PlayerHealth() << " dead " << Hero().Dead << " t " << Engine::Time::Now() << "\n";
        if (!Hero().Dead) {
            EXPECT_TRUE(enemy->Dead);
        }
        game.Wait(1s);
    }
}
