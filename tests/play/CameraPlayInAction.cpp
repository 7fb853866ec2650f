#include "CombatPlay.h"
#include "TrafficPlay.h"
#include "content/city/fixtures/Plants.h"
#include "content/city/fixtures/Props.h"
#include "engine/physics/Collider.h"
#include "game/camera/collision/TransparencyManager.h"

using namespace Game;
using Content::Landmark;

namespace {

using CameraPlayOnFoot = CombatPlay;
using CameraPlayAtTheWheel = TrafficPlay;

Camera& Lens() {
    return *CameraManager::Instance()->RenderCamera;
}

float Pitch() {
    return DeltaAngle(0, Lens().Object().EulerAngles().x);
}

float Heading() {
    return Yaw(Lens().Object().Forward());
}

TEST_F(CameraPlayOnFoot, ATreeOrAnAwningInTheWayFadesWithoutMovingTheCamera) {
    game.Wait(2s);
    const Vec3 eye = Lens().Object().Position();
    for (const Template& kind : {Content::City::TreeTemplate({}), Content::City::AwningTemplate(0)}) {
        SCOPED_TRACE(kind.Name());
        SceneObject& occluder = kind.Instantiate();
        const Vec3 centre = occluder.Get<BoxCollider>()->Center();
        occluder.SetPosition(eye + Lens().Object().Forward() * 2.f - centre);
        game.Wait(1s);
        EXPECT_NEAR(TransparencyManager::GetAlpha(occluder), 0.5f, 0.01f);
        EXPECT_LT(Distance(eye, Lens().Object().Position()), 0.05f);

        occluder.Translate({0, 30, 0});
        game.Wait(2s);
        EXPECT_EQ(TransparencyManager::GetAlpha(occluder), 1);
    }
}

TEST_F(CameraPlayOnFoot, AimingAFirearmNarrowsTheView) {
    Wield(WeaponNameList::Glock);
    Hands::Finger fire = game.Press("Fire");
    game.Wait(0.6s);
    EXPECT_NEAR(Lens().FieldOfView, 40, 0.1f);
    fire.Lift();
    game.Wait(2s);
    EXPECT_NEAR(Lens().FieldOfView, 60, 0.1f);
}

TEST_F(CameraPlayOnFoot, AShotTipsTheViewUpAndItReturns) {
    Wield(WeaponNameList::RPG);
    TiltViewTo(20);
    game.Wait(0.3s);
    const float before = Pitch();
    Attack();
    EXPECT_TRUE(game.RunUntil([&] { return Pitch() < before - 0.5f; }, 0.3s));
    game.Wait(0.6s);
    EXPECT_NEAR(Pitch(), before, 0.2f);
}

TEST_F(CameraPlayOnFoot, ALandingDipsTheViewWhichAPauseHoldsAndThenSettles) {
    const auto height = [] { return Lens().Object().Position().y; };
    game.PlacePlayerAt(Landmark::Lawn);
    game.Wait(5s);
    const float rest = height();
    Hero().Object().SetPosition(Feet() + Axis::Up * 4.f);
    game.Wait(0.3s);
    ASSERT_GT(height(), rest + 1);
    ASSERT_TRUE(game.RunUntil([&] { return height() < rest - 0.05f; }, 2s));

    game.PressBack();
    game.RunFrames(2);
    const float held = height();
    game.Wait(0.5s);
    EXPECT_NEAR(height(), held, 0.001f);
    game.PressBack();
    game.Wait(3s);
    EXPECT_NEAR(height(), rest, 0.03f);
}

TEST_F(CameraPlayOnFoot, AimingTurnsTheViewToAMarkedTarget) {
    Wield(WeaponNameList::Glock);
    HitEntity& target = AddDummy(InSights(6));
    target.NpcShootVectorOffset += Lens().Object().Right() * 0.35f;
    ASSERT_TRUE(game.RunUntil([&] { return Aiming().AutoAimTarget == &target.Object(); }, 2s));
    const float before = Heading();
    game.Hold("Fire", 0.4s);
    EXPECT_GT(DeltaAngle(before, Heading()), 1);
}

TEST_F(CameraPlayOnFoot, TheViewCirclesTheDeadHeroFromAbove) {
    Hero().Die();
    game.Wait(1.3s);
    const float before = Heading();
    game.Wait(0.5s);
    EXPECT_NEAR(Pitch(), 50, 0.5f);
    EXPECT_NEAR(DeltaAngle(before, Heading()), 0.25f * RadToDeg, 2);
}

TEST_F(CameraPlayAtTheWheel, TheViewSettlesBehindTheCarPullsBackWithSpeedAndReturnsFromAGlance) {
    const SceneObject& car = ParkAt(Landmark::Lawn).Object();
    const auto offCourse = [&] { return std::abs(DeltaAngle(Yaw(car.Forward()), Heading())); };
    const auto gap = [&] { return Length(Flat(Lens().Object().Position() - car.Position())); };
    GetIn();
    game.Wait(1.2s);
    EXPECT_LT(offCourse(), 2);
    const float atRest = gap();

    game.KeyDown("W");
    game.Wait(1.5s);
    EXPECT_GT(gap(), atRest + 0.2f);
    game.KeyUp("W");
    game.Drag("Look", {300, 0});
    game.Wait(0.7s);
    EXPECT_GT(offCourse(), 25);
    game.Wait(1.3s);
    EXPECT_LT(offCourse(), 5);
}

TEST_F(CameraPlayAtTheWheel, TheCarFollowsTheThumbOnTheWheelAndStraightensWithoutIt) {
    const SceneObject& car = ParkAt(Landmark::Lawn).Object();
    const auto turnWithin = [&](auto duration) {
        const float before = Yaw(car.Forward());
        game.Wait(duration);
        return DeltaAngle(before, Yaw(car.Forward()));
    };
    GetIn();
    const Rect wheel = game.Find("Wheel")->ScreenRect();
    const float radius = 0.4f * wheel.Width();
    Hands::Finger thumb = game.PressAt(wheel.Center() + Vec2{0, radius});
    thumb.MoveTo(wheel.Center() + Vec2{radius, 0});
    Hands::Finger gas = game.Press("Gas");
    EXPECT_GT(turnWithin(1.2s), 10);
    gas.Lift();
    thumb.Lift();
    game.Wait(0.8s);
    EXPECT_NEAR(turnWithin(0.3s), 0, 1.5f);
}

}
