#include "FeelPlay.h"
#include "content/city/CityPlaces.h"
#include "content/scenes/Layers.h"
#include "engine/physics/Physics.h"
#include "game/camera/CameraManager.h"
#include "game/characters/motor/AnimationController.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"
#include "game/characters/powers/PlayerAbilityManager.h"
#include "game/progression/ads/HelpfullAdsManager.h"
#include "game/progression/items/GameItemAbility.h"
#include "game/progression/items/ItemsManager.h"

using namespace Game;
using Content::Landmark;

namespace {

/// On the lawn with the flight power, in the air and facing the way the view looks.
void TakeOff(GameDriver& game) {
    Scenes::Find<HelpfullAdsManager>()->HelpTimerLength = Infinity;
    for (const auto& [id, item] : ItemsManager::Instance()->Items()) {
        if (const Ref<GameItemFly> flight = item.As<GameItemFly>()) PlayerAbilityManager::AddAbility(*flight, 0);
    }
    game.PlacePlayerAt(Landmark::Lawn);
    game.Wait(1.5s);
    game.Tap("Fly");
    game.Wait(0.5s);
    ASSERT_TRUE(Hero().IsFlying());
}

}

namespace {

/// The highest roof of the city, found by dropping rays on a grid over it.
float TallestRoof() {
    constexpr float Spacing = 6, Ceiling = 1000;
    const LayerMask buildings = LayerMask::Of(Content::Layer::SimpleStaticObject, Content::Layer::ComplexStaticObject);
    float tallest = 0;
    for (float x = -Content::City::Extent / 2; x < Content::City::Extent / 2; x += Spacing) {
        for (float z = -Content::City::Extent / 2; z < Content::City::Extent / 2; z += Spacing) {
            const auto hit = Physics::Raycast({x, Ceiling, z}, -Axis::Up, Ceiling, {buildings, Triggers::Ignore});
            if (hit) tallest = std::max(tallest, hit->Point.y);
        }
    }
    return tallest;
}

void TiltViewTo(GameDriver& game, float elevation) {
    const auto error = [&] {
        return elevation - (90 - Angle(CameraManager::Instance()->RenderCamera->Object().Forward(), Axis::Up));
    };
    Hands::Finger finger = game.Press("Look");
    for (int i = 0; i < 200 && std::abs(error()) > 0.3f; ++i) finger.Slide({0, std::clamp(error(), -8.f, 8.f)});
    finger.Lift();
}

}

TEST_F(FeelPlay, TheCeilingOfFlightLiesWellAboveTheTallestTower) {
    const float tallest = TallestRoof();
    EXPECT_GT(tallest, 60);
    TakeOff(game);
    TiltViewTo(game, 60);
    Hands::Finger stick = game.PushStick("Move", {0, 1});
    Hands::Finger sprint = game.Press("Sprint");
    EXPECT_TRUE(game.RunUntil([&] { return Hero().Object().Position().y > tallest + 40; }, 30s));
    EXPECT_FALSE(game.Shows("You are too hight"));
    EXPECT_EQ(game.PlayerHealth(), Hero().Health.Max);
    sprint.Lift();
    stick.Lift();
}
