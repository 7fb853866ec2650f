#include "FeelPlay.h"
#include "content/city/CityPlaces.h"
#include "content/vehicles/Cars.h"
#include "game/core/pool/PoolManager.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"
#include "game/progression/ads/HelpfullAdsManager.h"

using namespace Game;
using Content::Landmark;
namespace City = Content::City;

namespace {

Player& Hero() {
    return *PlayerManager::Instance()->Player;
}

}

TEST_F(FeelPlay, AFallFromTheSquaresTallestRoofLeavesTheHeroAlive) {
    Scenes::Find<HelpfullAdsManager>()->HelpTimerLength = Infinity;
    const Content::Spot square = City::At(Landmark::StartSquare);
    std::vector<Content::Spot> roofs = City::Nearest(Content::SpotKind::Roof, square.Position, 12);
    std::erase_if(roofs, [&](const Content::Spot& roof) { return Distance(Flat(roof.Position), Flat(square.Position)) > 120; });
    ASSERT_FALSE(roofs.empty());
    const float height = std::ranges::max(roofs, {}, [](const Content::Spot& roof) { return roof.Position.y; }).Position.y;
    EXPECT_GT(height, 12);

    // Stepping off it: at its height, over the open square.
    game.PlacePlayerAt(square.Offset({0, height, 4}), square.Yaw);
    ASSERT_TRUE(game.RunUntil([] { return Hero().Object().Position().y < 1; }, 5s));
    float least = game.PlayerHealth();
    for (int i = 0; i < 60; ++i) {
        game.Wait(0.1s);
        least = std::min(least, game.PlayerHealth());
    }
    EXPECT_GT(least, 0) << "from " << height << " m";
    EXPECT_TRUE(Hero().IsLive());
}

