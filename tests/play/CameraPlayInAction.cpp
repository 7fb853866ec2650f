/*
 * Plays the camera during action: on foot with occluders, firearms, a fall and the hero's death,
 * and at the wheel with speed, steering and awnings. The on-foot tests build on the combat fixture
 * and the others on the traffic fixture, while Lens, Pitch and Heading read the same render camera
 * for both. Most tests take a reading at rest, cause one change, and check both that the view
 * answers and that it comes back.
 */
#include "CombatPlay.h"
#include "TrafficPlay.h"
#include "content/city/CityPlaces.h"
#include "content/city/fixtures/Plants.h"
#include "content/city/fixtures/Props.h"
#include "content/scenes/Layers.h"
#include "engine/physics/Collider.h"
#include "game/camera/collision/TransparencyManager.h"

#include <cstdlib>
#include <filesystem>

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
        // Subtracting the collider's centre puts the middle of the box, not the object's origin, 2
        // m in front of the eye.
        occluder.SetPosition(eye + Lens().Object().Forward() * 2.f - centre);
        game.Wait(1s);
        EXPECT_NEAR(TransparencyManager::GetAlpha(occluder), 0.5f, 0.01f);
        EXPECT_LT(Distance(eye, Lens().Object().Position()), 0.05f);

        // Lifted 30 m, it no longer blocks the view and must become fully opaque again. It also
        // leaves the way clear for the next kind.
        occluder.Translate({0, 30, 0});
        game.Wait(2s);
        EXPECT_EQ(TransparencyManager::GetAlpha(occluder), 1);
    }
}

TEST_F(CameraPlayOnFoot, AimingAFirearmNarrowsTheView) {
    Wield(WeaponNameList::Glock);
    // Holding Fire is what aims, so the view narrows from 60 to 40 degrees while the finger is
    // down and widens once it lifts.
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
    // Pitch falls as the view rises, so a kick upwards shows as a smaller value.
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
    // Shows that the camera went up with him, so that the drop awaited next really comes from the
    // fall.
    ASSERT_GT(height(), rest + 1);
    // Below the height at rest, which the camera reaches only by dipping on landing. The pause
    // therefore comes in the middle of the dip.
    ASSERT_TRUE(game.RunUntil([&] { return height() < rest - 0.05f; }, 2s));

    game.PressBack();
    // Gives the pause time to take hold before the height is noted.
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
    // To the left, away from where the aiming view's shoulder offset carries the crosshair.
    target.NpcShootVectorOffset -= Lens().Object().Right() * 0.35f;
    ASSERT_TRUE(game.RunUntil([&] { return Aiming().AutoAimTarget == &target.Object(); }, 2s));
    // Taken only once the target is picked, so the turn measured is that of aiming.
    const float before = Heading();
    game.Hold("Fire", 0.4s);
    EXPECT_LT(DeltaAngle(before, Heading()), -1);
}

TEST_F(CameraPlayOnFoot, TheViewCirclesTheDeadHeroFromAbove) {
    Hero().Die();
    game.Wait(1.3s);
    const float before = Heading();
    game.Wait(0.5s);
    EXPECT_NEAR(Pitch(), 50, 0.5f);
    // A quarter of a radian in half a second, about 14.3 degrees.
    EXPECT_NEAR(DeltaAngle(before, Heading()), 0.25f * RadToDeg, 2);
}

TEST_F(CameraPlayAtTheWheel, TheViewSettlesBehindTheCarPullsBackWithSpeedAndReturnsFromAGlance) {
    const SceneObject& car = ParkAt(Landmark::Lawn).Object();
    // The angle between the car's heading and the view's, without regard to side.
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
    // The glance still holds 0.7 s after the drag, and by 2 s the view must be back behind the
    // car.
    EXPECT_GT(offCourse(), 25);
    game.Wait(1.3s);
    EXPECT_LT(offCourse(), 5);
}

TEST_F(CameraPlayAtTheWheel, TheCarFollowsTheThumbOnTheWheelAndStraightensWithoutIt) {
    const SceneObject& car = ParkAt(Landmark::Lawn).Object();
    // The signed change of the car's heading over the given time, positive to the right.
    const auto turnWithin = [&](auto duration) {
        const float before = Yaw(car.Forward());
        game.Wait(duration);
        return DeltaAngle(before, Yaw(car.Forward()));
    };
    GetIn();
    const Rect wheel = game.Find("Wheel")->ScreenRect();
    // The rim is at half the width, so this keeps the thumb at four fifths of the way out, well on
    // the wheel.
    const float radius = 0.4f * wheel.Width();
    Hands::Finger thumb = game.PressAt(wheel.Center() + Vec2{0, radius});
    // From the top to the right-hand side, a quarter turn clockwise.
    thumb.MoveTo(wheel.Center() + Vec2{radius, 0});
    Hands::Finger gas = game.Press("Gas");
    EXPECT_GT(turnWithin(1.2s), 10);
    gas.Lift();
    thumb.Lift();
    // Leaves time for the released wheel to ease back before the car is checked for running
    // straight.
    game.Wait(0.8s);
    EXPECT_NEAR(turnWithin(0.3s), 0, 1.5f);
}

TEST_F(CameraPlayAtTheWheel, ACarScrapingAShopFrontKeepsItsCameraOutOfTheAwningsAndFadesNone) {
    // An awning of the old town, and a car that stands under it against the wall, with the awning behind it.
    const std::vector<Ref<BoxCollider>> cloths = [] {
        std::vector<Ref<BoxCollider>> all = Scenes::FindAll<BoxCollider>();
        std::erase_if(all, [](auto box) { return box->Object().Name != "Awning"; });
        return all;
    }();
    // The search below dereferences the nearest awning, which an empty list would not have.
    ASSERT_FALSE(cloths.empty());
    const Vec3 oldTown = Content::City::At(Landmark::Alley).Position;
    const SceneObject& awning = (*std::ranges::min_element(cloths, {}, [&](auto box) {
                                    return Distance(box->Object().Position(), oldTown);
                                }))->Object();
    const Vec3 alongTheFront = -awning.Right();
    // In the awning's own frame the car is 4.5 m along the way it faces, so the awning is behind
    // it, where the camera follows.
    Vehicle& car = ParkAt({awning.TransformPoint({-4.5f, 0.4f, -1.25f}), Yaw(alongTheFront)});
    GetIn();
    game.Wait(1.5s);

    const auto throughAnAwning = [&] {
        const Vec3 eye = Lens().Object().Position(), roof = car.Object().Position() + Vec3{0, 1.6f, 0};
        const LayerMask cloth = LayerMask::Of(Content::Layer::ComplexStaticObject);
        // All hits along the line from above the car to the eye are looked at, so an awning counts
        // even if something else is struck first. Any awning will do, not just the one chosen
        // above.
        for (const RayHit& hit : Physics::RaycastAll(roof, eye - roof, Distance(eye, roof), {cloth, Triggers::Ignore}))
            if (hit.Object().Name == "Awning") return true;
        return false;
    };
    EXPECT_FALSE(throughAnAwning());
    EXPECT_EQ(TransparencyManager::GetAlpha(awning), 1);
    // The picture is saved only when the variable names a folder, and no check depends on it.
    if (const char* folder = std::getenv("STREET_PICTURES"))
        game.Screenshot(std::filesystem::path(folder) / "car-under-awning.png");

    game.KeyDown("W");
    // Eight looks a quarter of a second apart cover the first two seconds of driving, since the
    // camera could pass through a cloth and be out again by the end.
    for (int look = 0; look < 8; ++look) {
        game.Wait(0.25s);
        EXPECT_FALSE(throughAnAwning()) << look;
    }
    game.KeyUp("W");
}

}
