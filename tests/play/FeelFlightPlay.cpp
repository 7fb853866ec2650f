#include "FeelPlay.h"

#include <fmt/format.h>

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
#include "game/world/sectors/PseudoDynamicObject.h"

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

namespace {

/// An old-town pavement with a bin a few metres along it, and the way to that bin.
std::pair<Vec3, float> PavementBeforeABin() {
    for (const Content::Spot& pavement : Content::City::Spots(Content::SpotKind::Sidewalk, Content::District::OldTown)) {
        for (const Ref<PseudoDynamicObject>& prop : Scenes::FindAll<PseudoDynamicObject>()) {
            const Vec3 way = WithY(prop->Object().Position() - pavement.Position, 0);
            if (prop->Object().Name == "Bin" && Length(way) > 5 && Length(way) < 9)
                return {pavement.Position, Yaw(way)};
        }
    }
    throw std::runtime_error("No bin beside an old-town pavement");
}

}

// Near the ground, flight at the view's own pitch (a little down) skims the street, so the hint tells the player
// to look up to rise. Following it, a little or a lot, lifts him over the bins, benches, lanterns and street trees
// of an old-town pavement, even the first push that tears him away from the paving; not following it keeps him
// within a metre of the paving, where the first of them is waiting.
TEST_F(FeelPlay, TheFlightHintsAdviceLiftsTheHeroClearOfTheStreetFurniture) {
    for (const float elevation : {20.f, 40.f, 0.f}) {
        SCOPED_TRACE(fmt::format("the view tilted to {} degrees", elevation));
        game.RestartInWorld();
        Scenes::Find<HelpfullAdsManager>()->HelpTimerLength = Infinity;
        for (const auto& [id, item] : ItemsManager::Instance()->Items()) {
            if (const Ref<GameItemFly> flight = item.As<GameItemFly>()) PlayerAbilityManager::AddAbility(*flight, 0);
        }
        const auto [pavement, towardsTheBin] = PavementBeforeABin();
        game.PlacePlayerAt(pavement, towardsTheBin);
        game.Wait(1s);
        game.Tap("Fly");
        game.Wait(0.5s);
        ASSERT_TRUE(Hero().IsFlying());
        if (elevation > 0) TiltViewTo(game, elevation);

        float highest = 0;
        bool flew = true;
        Hands::Finger stick = game.PushStick("Move", {0, 1});
        Hands::Finger sprint = game.Press("Sprint");
        for (int tenth = 0; tenth < 50; ++tenth) {
            game.Wait(0.1s);
            flew = flew && Hero().IsFlying();
            if (flew) highest = std::max(highest, Hero().Object().Position().y - pavement.y);
        }
        sprint.Lift();
        stick.Lift();
        if (elevation > 0) {
            EXPECT_TRUE(flew);
            // Above the crowns of the street trees, the tallest things on a pavement.
            EXPECT_GT(Hero().Object().Position().y - pavement.y, 8);
            EXPECT_EQ(Hero().Health.Current, Hero().Health.Max);
        } else {
            EXPECT_LT(highest, 1);
        }
    }
}
