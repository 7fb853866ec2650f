/*
 * Plays out fights between the hero and pooled arena enemies on the lawn. One test takes each kind
 * in turn against a hero who can die. The other sets fifty enemies at once on a hero who cannot,
 * and judges them by where they end up.
 */
#include "game/characters/damage/HitEntity.h"
#include "game/npc/health/ArenaEnemyHitEntities.h"
#include "play/ArenaEnemyPlay.h"

using namespace Content;

TEST_F(ArenaEnemyPlay, EachKindComesForTheHeroAndStrikesUntilOneOfThemDies) {
    for (const Kind kind : Enemies::Kinds()) {
        SCOPED_TRACE(EnumName(kind));
        Hero().Health.Setup();
        game.PlacePlayerAt(Landmark::Lawn);
        NPCBehaviour& npc = Spawn(kind, 10);
        const Ref<HitEntity> enemy = npc.HitEntity;
        const float health = game.PlayerHealth();
        // The enemy must land a blow unprovoked, since the hero does nothing until FightToTheEnd.
        ASSERT_TRUE(game.RunUntil([&] { return game.PlayerHealth() < health || enemy->Dead; }, 15s)) << StateOf(npc);
        EXPECT_TRUE(FightToTheEnd(npc, 60s))
            << StateOf(npc) << " " << enemy->Health.Current << " " << game.PlayerHealth() << " " << RangeTo(npc);
        // FightToTheEnd is also true when the hero falls, and then the enemy may still live.
        if (!Hero().Dead) {
            EXPECT_TRUE(enemy->Dead);
        }
        game.Wait(1s);
    }
}

TEST_F(ArenaEnemyPlay, FiftyEnemiesAtOnceKeepOnTheGroundAndStepRoundEachOther) {
    Hero().Immortal = true;
    std::vector<Ref<NPCBehaviour>> pack;
    for (int i = 0; i < 50; ++i) {
        const Kind kind = Enemies::Kinds()[i % 4];
        // Five rows of ten, 2 m apart: i = 37 stands 10 + 2 * 3 = 16 m ahead and 2 * 7 - 9 = 5 m
        // to the right.
        NPCBehaviour& npc = Spawn(kind, 10 + 2.0f * static_cast<float>(i / 10), 2.0f * static_cast<float>(i % 10) - 9);
        npc.HitEntity->Immortal = true;
        pack.emplace_back(npc);
    }
    game.Wait(6s);
    int near = 0, detoured = 0;
    for (const Ref<NPCBehaviour>& npc : pack) {
        EXPECT_NEAR(npc->Object().Position().y, Feet().y, 0.6f);
        // Only six of the front row start within 12 m, so a count above 25 needs real walking.
        if (RangeTo(*npc) < 12) ++near;
        if (!AgentOf(*npc).DynamicColliders().empty()) ++detoured;
    }
    EXPECT_GT(near, 25) << "most of the pack closes in";
    EXPECT_GT(detoured, 0);
    ExpectNoPoolRanDry();
}
