/*
 * Plays the hero through the shared driver and checks what the camera shows of him and how the
 * view steers him. The helpers read the live lens and hero on each call, so a test can compare
 * values from before and after a wait. Each test first stops help offers and traffic, places the
 * hero and lets the view settle before it measures. Whether something hides him is judged by
 * casting a ray from the lens and asking TransparencyManager for the alpha of what it hits.
 */
#include "FeelPlay.h"
#include "content/city/CityPlaces.h"
#include "content/people/People.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/camera/CameraManager.h"
#include "game/camera/collision/TransparencyManager.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"
#include "game/core/pool/PoolManager.h"
#include "game/npc/BaseNPC.h"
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

/// What of the world the player sees of his hero: the solid things that are not faded on the line from the lens
/// to the hero's chest.
std::vector<std::string> InTheWayOfTheHero() {
    const Vec3 eye = Lens().Position(), chest = Feet() + Vec3{0, 1.3f, 0};
    std::vector<std::string> found;
    // The ray is only as long as the way to the chest, so things beyond the hero don't count.
    for (const RayHit& hit :
         Physics::RaycastAll(eye, chest - eye, Distance(eye, chest), {LayerMask::All(), Triggers::Ignore})) {
        // The ray ends inside the hero, so his own body has to be left out. Anything with an alpha
        // below 1 counts as seen through.
        const bool hero = hit.Body() == PlayerManager::Instance()->Player->MainRigidbody();
        if (!hero && TransparencyManager::GetAlpha(hit.Object()) == 1) found.push_back(hit.Object().Name);
    }
    return found;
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
    // Without a real turn away from the hero's back, a view that swings back behind him would pass
    // the check below unnoticed.
    EXPECT_GT(std::abs(DeltaAngle(Yaw(PlayerManager::Instance()->Player->Object().Forward()), turned)), 40);
    game.Wait(5s);
    EXPECT_NEAR(DeltaAngle(turned, Heading()), 0, 2);
}

TEST_F(FeelPlay, HoldingASideKeyRunsAlongALineNotRoundACircle) {
    OnTheLawn(game);
    // The course comes from the ground covered, not from the way the hero faces, so he must be
    // moving throughout the wait.
    const auto headingOver = [&](TestWorld::Duration duration) {
        const Vec3 from = Feet();
        game.Wait(duration);
        return Yaw(Feet() - from);
    };
    game.KeyDown("D");
    // Skips the start of the run. The two courses are then taken over 0.5 to 1 s and 2.5 to 3 s
    // after the key goes down; 90 and 100 degrees would pass, 90 and 130 would not.
    game.Wait(0.5s);
    const float early = headingOver(0.5s);
    game.Wait(1.5s);
    const float late = headingOver(0.5s);
    game.KeyUp("D");
    EXPECT_NEAR(DeltaAngle(early, late), 0, 25);
}

TEST_F(FeelPlay, APasserByOrAnOfficerBetweenTheCameraAndTheHeroDoesNotHideHim) {
    OnTheLawn(game);
    // Flattened before it is normalized, so that the gap below is in metres along the ground.
    const Vec3 towardTheLens = Normalized(Flat(Lens().Position() - Feet()));
    for (const char* look : {"Shopper", "Officer"}) {
        for (const float gap : {1.5f, 2.5f}) {
            SCOPED_TRACE(fmt::format("{} {} m behind the hero", look, gap));
            BaseNPC& person = PoolManager::Instance()->GetFromPool(Content::People::Named(look),
                                                                   Feet() + towardTheLens * gap, Quat{});
            game.Wait(1.5s);
            EXPECT_THAT(InTheWayOfTheHero(), testing::IsEmpty());
            PoolManager::Instance()->ReturnToPool(person.Object());
            // Gives the view time to recover, so the next person starts from a clear one.
            game.Wait(1.5s);
        }
    }
}

TEST_F(FeelPlay, ATreeTrunkBehindTheHeroAndACanopyOverTheLensAreSeenThrough) {
    Scenes::Find<HelpfullAdsManager>()->HelpTimerLength = Infinity;
    TrafficManager::Instance()->AllowSpawnTraffic(false);
    // The square's cherry tree, and the first of the market's stalls, placed round the square's origin.
    const Vec3 square = Content::City::At(Landmark::StartSquare).Position - Vec3{-20.5f, 0, -25.5f};
    for (const float yaw : {0.f, 90.f, 180.f, 270.f}) {
        // Stands 1.2 m from the trunk with his back to it, which puts the trunk on the lens's
        // side. At yaw 0 that is (6, 0.2, -17.8) from the square's origin.
        game.PlacePlayerAt(square + Vec3{6, 0.2f, -19} + Euler(0, yaw, 0) * Vec3{0, 0, 1.2f}, yaw);
        game.Wait(2s);
        EXPECT_THAT(InTheWayOfTheHero(), testing::IsEmpty()) << yaw;
    }

    struct Case {
        const char* canopy;
        Vec3 feet;
        float yaw;
    };
    const Content::Spot metro = Content::City::At(Landmark::MetroSquare);
    const Case cases[]{
        {"StallCanopy", square + Vec3{-19.5f, 0.2f, -14} + Euler(0, 100, 0) * Vec3{0, 0, -1.2f}, 110},
        {"MetroCanopy", metro.Offset({0, 0.2f, 0}), metro.Yaw},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.canopy);
        game.PlacePlayerAt(c.feet, c.yaw);
        game.Wait(2s);
        std::vector<Ref<BoxCollider>> canopies = Scenes::FindAll<BoxCollider>();
        std::erase_if(canopies, [&](auto box) { return box->Object().Name != c.canopy; });
        // With an empty list, min_element would return the end, which must not be dereferenced.
        ASSERT_FALSE(canopies.empty());
        const Vec3 lens = Lens().Position();
        // Several canopies may share the name; the one whose centre is nearest the lens is tested.
        const SceneObject& overhead = (*std::ranges::min_element(canopies, {}, [&](auto box) {
                                          return Distance(box->WorldBounds().Center(), lens);
                                      }))->Object();
        // Checked apart from the ray, which starts at the lens and may never cross a canopy above
        // it.
        EXPECT_NEAR(TransparencyManager::GetAlpha(overhead), 0.5f, 0.01f);
        EXPECT_THAT(InTheWayOfTheHero(), testing::IsEmpty());
    }
}
