/*
 * Puts the hero through a fall from roof height and a beating by a police officer, and checks what
 * health is left. Both tests first set the help timer to Infinity, bring about the first harm, and
 * then sample health every tenth of a second. They judge the lowest value seen, so a dip that
 * heals before the end still counts.
 */
#include "FeelPlay.h"
#include "content/city/CityPlaces.h"
#include "content/vehicles/Cars.h"
#include "game/core/pool/PoolManager.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"
#include "game/progression/ads/HelpfullAdsManager.h"
#include "game/npc/BaseNPC.h"
#include "content/people/People.h"
#include "game/world/traffic/TrafficManager.h"

using namespace Game;
using Content::Landmark;
namespace City = Content::City;

TEST_F(FeelPlay, AFallFromTheSquaresTallestRoofLeavesTheHeroAlive) {
    Scenes::Find<HelpfullAdsManager>()->HelpTimerLength = Infinity;
    const Content::Spot square = City::At(Landmark::StartSquare);
    std::vector<Content::Spot> roofs = City::Nearest(Content::SpotKind::Roof, square.Position, 12);
    // Flat distance leaves height out, so a tall roof is not dropped for being tall, only for
    // standing more than 120 m away.
    std::erase_if(roofs, [&](const Content::Spot& roof) { return Distance(Flat(roof.Position), Flat(square.Position)) > 120; });
    ASSERT_FALSE(roofs.empty());
    const float height = std::ranges::max(roofs, {}, [](const Content::Spot& roof) { return roof.Position.y; }).Position.y;
    EXPECT_GT(height, 12);

    // Stepping off it: at its height, over the open square.
    game.PlacePlayerAt(square.Offset({0, height, 4}), square.Yaw);
    ASSERT_TRUE(game.RunUntil([] { return Hero().Object().Position().y < 1; }, 5s));
    float least = game.PlayerHealth();
    // Sixty waits of 0.1 s watch six seconds from the landing on, so harm that comes late is
    // counted too.
    for (int i = 0; i < 60; ++i) {
        game.Wait(0.1s);
        least = std::min(least, game.PlayerHealth());
    }
    EXPECT_GT(least, 0) << "from " << height << " m";
    EXPECT_TRUE(Hero().IsLive());
}

TEST_F(FeelPlay, AnOfficerProvokedByAPunchBeatsTheHeroForTenSecondsAndLeavesHimStanding) {
    Scenes::Find<HelpfullAdsManager>()->HelpTimerLength = Infinity;
    TrafficManager::Instance()->AllowSpawnTraffic(false);
    game.PlacePlayerAt(Landmark::Lawn);
    const Content::Spot lawn = City::At(Landmark::Lawn);
    // The officer stands 1.3 m in front of the hero and is turned by 180 degrees to face him.
    BaseNPC& officer = PoolManager::Instance()->GetFromPool(Content::People::All(Content::Crowd::Police).front(),
                                                           lawn.Offset({0, 0, 1.3f}), lawn.Rotation() * Euler(0, 180, 0));
    officer.ChangeController(BaseNPC::NPCControllerType::Simple);
    game.RunFrames(2);
    game.Hold("Fire", 0.3s);
    // The ten seconds are counted from the first loss of health, not from the punch.
    ASSERT_TRUE(game.RunUntil([] { return Hero().Health.Current < Hero().Health.Max; }, 5s));

    float least = game.PlayerHealth();
    for (int i = 0; i < 100; ++i) {
        game.Wait(0.1s);
        least = std::min(least, game.PlayerHealth());
    }
    EXPECT_GT(least, 0.5f * Hero().Health.Max);
}
