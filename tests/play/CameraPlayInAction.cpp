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

}
