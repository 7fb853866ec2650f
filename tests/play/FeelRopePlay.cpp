#include <algorithm>
#include <array>

#include "FeelPlay.h"
#include "content/city/CityPlaces.h"
#include "content/people/People.h"
#include "engine/physics/Physics.h"
#include "engine/render/sprites/LineRenderer.h"
#include "game/characters/motor/AnimationController.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"
#include "game/characters/powers/PlayerAbilityManager.h"
#include "game/characters/powers/Rope.h"
#include "game/combat/aiming/TargetManager.h"
#include "game/core/pool/PoolManager.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/health/HumanoidStatusNPC.h"
#include "game/progression/ads/HelpfullAdsManager.h"
#include "game/progression/items/GameItemAbility.h"
#include "game/progression/items/ItemsManager.h"

using namespace Content;

namespace {

Game::AnimationController& Motor() {
    return *Game::PlayerManager::Instance()->AnimationController;
}
const SceneObject& Body() {
    return Game::PlayerManager::Instance()->Player->Object();
}

/// The rope alone: without wall climbing, a wall is no hook.
void TakeTheRope(GameDriver& game) {
    Game::HelpfullAdsManager::Instance()->HelpTimerLength = Infinity;
    for (const auto& [id, item] : Game::ItemsManager::Instance()->Items()) {
        if (const auto rope = item.template As<Game::GameItemRope>()) Game::PlayerAbilityManager::AddAbility(*rope, 0);
    }
    game.Wait(1.1s);
}

/// The far end of the line as it is drawn, or none while it is hidden.
std::optional<Vec3> RopeEnd() {
    const SceneObject& rope = Motor().Rope->Object();
    const Engine::LineRenderer& line = *rope.Get<Engine::LineRenderer>();
    if (!line.IsEnabled() || line.Points.size() < 2) return std::nullopt;
    return rope.TransformPoint(line.Points.back());
}

Ray Aim() {
    return Game::TargetManager::Instance()->GetCameraScreenPointToRay();
}

float Elevation(Vec3 direction) {
    return 90 - Angle(direction, Axis::Up);
}

/// Drags the view until the crosshair covers the point.
void AimAt(GameDriver& game, Vec3 point) {
    const auto error = [&] {
        const Vec3 wanted = point - Aim().Origin;
        return Vec2{DeltaAngle(Yaw(Aim().Direction), Yaw(wanted)), Elevation(wanted) - Elevation(Aim().Direction)};
    };
    Hands::Finger finger = game.Press("Look");
    for (int i = 0; i < 200 && Length(error()) > 0.3f; ++i) finger.Slide(ClampLength(error(), 8));
    finger.Lift();
    ASSERT_LT(Length(error()), 3);
}

/// An open spot that faces the side of a building 30 to 55 m off.
Spot FacingAWall() {
    for (const Spot& open : City::Spots(SpotKind::Open)) {
        for (const float yaw : {0, 90, 180, 270}) {
            const Spot spot{open.Position, yaw};
            const Vec3 ahead = spot.Rotation() * Euler(-10, 0, 0) * Axis::Forward;
            const auto hit = Physics::Raycast(spot.Offset({0, 2, 0}), ahead, 55, {LayerMask::All(), Triggers::Ignore});
            if (hit && hit->Distance > 30 && Dot(hit->Normal, ahead) < -0.9f) return spot;
        }
    }
    ADD_FAILURE() << "no open spot faces a wall";
    return {};
}

}

// A rope that finds nothing to hold is thrown to the surface under the crosshair and is seen to stop there: at a
// building's face, and at the ground in front of the hero.
TEST_F(FeelPlay, AThrownRopeIsDrawnToTheWallOrGroundThatItMeets) {
    TakeTheRope(game);
    const Spot spot = FacingAWall();
    game.PlacePlayerAt(spot.Position, spot.Yaw);
    game.Wait(1s);
    const struct {
        const char* what;
        Vec3 at;
    } targets[] = {
        {"a wall", spot.Offset({0, 10, 0}) + spot.Rotation() * Axis::Forward * 45.f},
        {"the ground", spot.Offset({2, 0, 9})},
    };
    for (const auto& [what, at] : targets) {
        SCOPED_TRACE(what);
        AimAt(game, at);
        const Ray aim = Aim();
        const auto surface = Physics::Raycast(aim.Origin, aim.Direction, 200, {LayerMask::All(), Triggers::Ignore});
        ASSERT_TRUE(surface);
        game.Tap("ShootRope");
        game.Wait(0.3s);
        const std::optional<Vec3> end = RopeEnd();
        ASSERT_TRUE(end) << "the rope is drawn while it acts";
        // Its end is carried by the throwing hand.
        EXPECT_LT(Distance(*end, surface->Point), 1.5f);
        game.Wait(1.2s);
        EXPECT_FALSE(RopeEnd());
    }
}

// An officer 15 m off, under the crosshair, is caught by the rope, which is drawn to him, and is pulled to the hero.
TEST_F(FeelPlay, TheRopeCatchesAnOfficerFifteenMetresOffAndPullsHimIn) {
    TakeTheRope(game);
    game.PlacePlayerAt(Landmark::Lawn);
    game.Wait(1s);
    const Template police = People::All(Crowd::Police).front();
    const auto& officer = *Game::PoolManager::Instance()
                               ->GetFromPool(police, Body().TransformPoint({0, 0.05f, 15}), Body().Rotation())
                               .GetInChildren<Game::HumanoidStatusNPC>();
    game.Wait(0.3s);
    const Vec3 chest = officer.Object().Position() + Axis::Up * 1.2f;
    AimAt(game, chest);
    game.Tap("ShootRope");
    game.Wait(0.3s);
    const std::optional<Vec3> end = RopeEnd();
    ASSERT_TRUE(end);
    EXPECT_LT(Distance(*end, chest), 0.8f);
    game.Wait(0.3s);
    const Ref<SceneObject> hips = officer.GetRagdollHips();
    ASSERT_TRUE(hips) << "he is on the rope";
    game.Wait(1s);
    EXPECT_LT(Distance(Flat(hips->Position()), Flat(Body().Position())), 7);
}
