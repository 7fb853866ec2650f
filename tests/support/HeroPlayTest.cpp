/*
 * Turns the view by dragging, in a loop that measures the angle still missing before each small
 * slide, and checks that the player is back to normal. DragView does the turning; the crosshair
 * and tilt helpers differ in the error they hand it and then judge what is left.
 */
#include "support/HeroPlayTest.h"

#include "game/combat/aiming/TargetManager.h"
#include "game/progression/ads/HelpfullAdsManager.h"

using namespace Game;

namespace {

float Elevation(Vec3 direction) {
    return 90 - Angle(direction, Axis::Up);
}

/// `error` gives the degrees still to turn right and up. Gives what is left of it.
float DragView(GameDriver& game, const std::function<Vec2()>& error, float within) {
    Hands::Finger finger = game.Press("Look");
    // The angle in degrees is used as a drag in canvas units, at most 8 at a time: 20 degrees left
    // give a slide of 8, and 3 give one of 3. Because the error is measured again each time, the
    // true ratio between drag and turn need not be known.
    for (int i = 0; i < 200 && Length(error()) > within; ++i) finger.Slide(ClampLength(error(), 8));
    finger.Lift();
    return Length(error());
}

}

float DragCrosshairOnto(GameDriver& game, Vec3 point, float within) {
    return DragView(
        game,
        [&] {
            const Ray aim = TargetManager::Instance()->GetCameraScreenPointToRay();
            const Vec3 wanted = point - aim.Origin;
            return Vec2{DeltaAngle(Yaw(aim.Direction), Yaw(wanted)), Elevation(wanted) - Elevation(aim.Direction)};
        },
        within);
}

void HeroPlayTest::SetUp() {
    WorldPlayTest::SetUp();
    HelpfullAdsManager::Instance()->HelpTimerLength = Infinity;
}

void HeroPlayTest::TiltViewTo(float elevation) {
    const float left =
        DragView(game, [&] { return Vec2{0, elevation - Elevation(View().RenderCamera->Object().Forward())}; }, 0.3f);
    // A failure here ends only this method, and the calling test runs on.
    ASSERT_LT(left, 3);
}

void HeroPlayTest::AimAt(Vec3 point) {
    ASSERT_LT(DragCrosshairOnto(game, point), 3);
}

void HeroPlayTest::ExpectNormalControl() {
    ASSERT_TRUE(game.RunUntil([&] { return IsStanding() && game.CanTap("Jump"); }, 30s));
    game.Wait(1.2s);
    EXPECT_FALSE(Hero().Dead || Hero().IsFlying() || Hero().RDCollInvul() || Hero().RDExpInvul());
    EXPECT_FALSE(Motor().IsRopeFlying() || Motor().IsGliding());
    EXPECT_EQ(Motor().CurAnimState(), AnimState::Move);
    EXPECT_TRUE(Hero().collider->IsLive());
    EXPECT_EQ(Hero().MainRigidbody()->Drag, 0);
    EXPECT_NEAR(Hero().Object().Up().y, 1, 0.001f);
    EXPECT_EQ(View().GetCurrentCameraMode(), View().ActivateModeOnStart);
    EXPECT_EQ(View().CameraTarget, &Hero().Object());
    EXPECT_TRUE(game.CanTap("Sprint"));

    game.PlacePlayerAt(Content::Landmark::Lawn);
    const Vec3 start = Feet();
    game.HoldStick("Move", {0, 1}, 1s);
    EXPECT_NEAR(Distance(Feet(), start), 4.4f, 1);
    game.Tap("Jump");
    // The height is compared with that from before the walk, so the ground has to be about level
    // there.
    EXPECT_TRUE(game.RunUntil([&] { return Feet().y > start.y + 2; }, 1s));
    EXPECT_TRUE(game.RunUntil(IsStanding, 2s));
}
