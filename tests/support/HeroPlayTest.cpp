#include "support/HeroPlayTest.h"

using namespace Game;

void HeroPlayTest::TiltViewTo(float elevation) {
    const auto error = [&] { return elevation - std::asin(View().RenderCamera->Object().Forward().y) * RadToDeg; };
    Hands::Finger finger = game.Press("Look");
    for (int i = 0; i < 120 && std::abs(error()) > 1; ++i) finger.Slide({0, Clamp(error(), -8, 8)});
    finger.Lift();
    ASSERT_NEAR(error(), 0, 5);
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
    EXPECT_TRUE(game.RunUntil([&] { return Feet().y > start.y + 2; }, 1s));
    EXPECT_TRUE(game.RunUntil(IsStanding, 2s));
}
