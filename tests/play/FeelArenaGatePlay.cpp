#include "FeelPlay.h"
#include "content/city/CityPlaces.h"
#include "content/enemies/Enemies.h"
#include "game/characters/extras/EnemyAI.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"
#include "game/npc/ai/behaviours/NPCBehaviour.h"
#include "game/progression/ads/HelpfullAdsManager.h"

using namespace Game;
using Content::Landmark;
namespace City = Content::City;

namespace {

/// What last hurt the hero, for a failure to show.
std::string LastHurt() {
    const Player& hero = Hero();
    return fmt::format("health {:.0f}/{:.0f}, last {} of {:.1f} from '{}'", hero.Health.Current, hero.Health.Max,
                       EnumName(hero.LastDamageType), hero.LastDamage,
                       hero.LastHitOwner ? hero.LastHitOwner->Object().Name : std::string("nobody"));
}

/// How far ahead of the depot's landmark, out towards its gate, the point lies; the hangar's back is 35 m behind it.
float AheadOfDepot(Vec3 point) {
    const Content::Spot depot = City::At(Landmark::Depot);
    return (Inverse(depot.Rotation()) * (point - depot.Position)).z;
}

Ref<NPCBehaviour> GateGuard(const std::string& name) {
    for (const Ref<NPCBehaviour>& npc : Scenes::FindAll<NPCBehaviour>()) {
        if (npc->Object().Name.starts_with(name)) return npc;
    }
    return {};
}

}

// A new player stands about where he was sent, doing nothing: before the arena's gate, where the invitation's mark
// leads him past its two guards, and before the depot's gate, where the mechs are. The depot's yard is awake at both.
TEST_F(FeelPlay, AHeroOfTheFirstLevelWaitsAtTheArenasGateAndAtTheDepotsGateUnharmedWhileTheDepotsWormsStayInTheYard) {
    const Content::Spot arena = City::At(Landmark::Arena), depot = City::At(Landmark::Depot);
    const struct {
        const char* Where;
        Vec3 Place;
        float Yaw;
    } waits[] = {
        {"before the arena", arena.Offset({0, 0, 12}), arena.Yaw + 180},
        {"before the depot", depot.Offset({0, 0, 28}), depot.Yaw + 180},
    };
    for (const auto& wait : waits) {
        SCOPED_TRACE(wait.Where);
        game.RestartInWorld();
        Scenes::Find<HelpfullAdsManager>()->HelpTimerLength = Infinity;
        game.PlacePlayerAt(wait.Place, wait.Yaw);
        ASSERT_TRUE(GateGuard("GuardBrawler") && GateGuard("GuardGunner"));
        const std::vector<Ref<EnemyAI>> yard = Scenes::FindAll<EnemyAI>(Engine::Inactive::Include);
        ASSERT_FALSE(yard.empty());

        float deepestOut = -Infinity;  // The nearest that any of the yard's enemies came to the depot's gate.
        bool awake = false;
        for (int second = 0; second < 75 && !Hero().Dead; ++second) {
            game.Wait(1s);
            for (const Ref<EnemyAI>& enemy : yard) {
                awake = awake || enemy->Object().IsActive();
                deepestOut = std::max(deepestOut, AheadOfDepot(enemy->Object().Position()));
            }
        }
        EXPECT_TRUE(awake);
        EXPECT_FALSE(Hero().Dead) << LastHurt();
        EXPECT_EQ(Hero().Health.Current, Hero().Health.Max) << LastHurt();
        EXPECT_LT(deepestOut, -33) << "The depot's enemies came round the hangar towards the gate";
    }
}

TEST_F(FeelPlay, AGateGuardLeavesAHeroBesideHimAloneButFightsBackOnceHurt) {
    Scenes::Find<HelpfullAdsManager>()->HelpTimerLength = Infinity;
    game.Wait(1s);
    const Ref<NPCBehaviour> guard = GateGuard("GuardBrawler");
    ASSERT_TRUE(guard);
    const Vec3 at = guard->Object().Position();
    const Vec3 front = at + guard->Object().Forward() * 1.2f;
    game.PlacePlayerAt(front, Yaw(at - front));
    game.Wait(2s);
    EXPECT_EQ(Hero().Health.Current, Hero().Health.Max) << "Standing beside him is no offence. " << LastHurt();

    HitEntity& body = *guard->HitEntity;
    body.OnHit(DamageType::MeleeHit, &Hero(), 8, body.Object().Position() + Vec3{0, 1.2f, 0}, at - front);
    ASSERT_LT(body.Health.Current, body.Health.Max);
    EXPECT_TRUE(game.RunUntil([&] { return Hero().LastHitOwner.Get() == guard->HitEntity.Get(); }, 10s)) << LastHurt();
}
