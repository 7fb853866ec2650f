#include "FeelPlay.h"
#include "content/city/CityPlaces.h"
#include "game/camera/CameraManager.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"
#include "game/progression/ads/HelpfullAdsManager.h"
#include "game/world/traffic/TrafficManager.h"

using namespace Game;
using Content::Landmark;

namespace {

SceneObject& Lens() {
    return CameraManager::Instance()->RenderCamera->Object();
}

float Heading() {
    return Yaw(Lens().Forward());
}

Vec3 Feet() {
    return PlayerManager::Instance()->Player->Object().Position();
}

/// The open lawn, with nobody about and no offers of help.
void OnTheLawn(GameDriver& game) {
    Scenes::Find<HelpfullAdsManager>()->HelpTimerLength = Infinity;
    TrafficManager::Instance()->AllowSpawnTraffic(false);
    game.PlacePlayerAt(Landmark::Lawn);
    game.Wait(1.5s);
}

}

TEST_F(FeelPlay, TheViewStaysWhereThePlayerLeftItWhileTheHeroStands) {
    OnTheLawn(game);
    game.Drag("Look", {500, 0});
    const float turned = Heading();
    EXPECT_GT(std::abs(DeltaAngle(Yaw(PlayerManager::Instance()->Player->Object().Forward()), turned)), 40);
    game.Wait(5s);
    EXPECT_NEAR(DeltaAngle(turned, Heading()), 0, 2);
}

TEST_F(FeelPlay, HoldingASideKeyRunsAlongALineNotRoundACircle) {
    OnTheLawn(game);
    const auto headingOver = [&](TestWorld::Duration duration) {
        const Vec3 from = Feet();
        game.Wait(duration);
        return Yaw(Feet() - from);
    };
    game.KeyDown("D");
    game.Wait(0.5s);
    const float early = headingOver(0.5s);
    game.Wait(1.5s);
    const float late = headingOver(0.5s);
    game.KeyUp("D");
    EXPECT_NEAR(DeltaAngle(early, late), 0, 25);
}
