/*
 * Plays the on-foot camera and the touch controls through simulated fingers and keys, and reads
 * the results from the render camera and the Controls axes and buttons. The fixture puts the hero
 * on the lawn and waits before each test, so that baselines such as the open distance are taken
 * from a view at rest. Tests of vehicle panels need no vehicle: they switch the hero off and ask
 * Controls for the panel directly.
 */
#include "content/city/CityPlaces.h"
#include "engine/input/VirtualInput.h"
#include "game/camera/CameraManager.h"
#include "game/camera/effects/EffectManager.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"
#include "game/input/Controls.h"
#include "game/vehicles/VehicleType.h"
#include "support/PlayTest.h"

using namespace Game;
using Content::Landmark;

namespace {

class CameraPlay : public WorldPlayTest {
protected:
    void SetUp() override {
        WorldPlayTest::SetUp();
        game.PlacePlayerAt(Landmark::Lawn);
        game.Wait(1.5s);
    }

    static SceneObject& View() { return CameraManager::Instance()->RenderCamera->Object(); }
    static SceneObject& Hero() { return PlayerManager::Instance()->Player->Object(); }
    // DeltaAngle gives a signed angle, so a view tipped up by 80 degrees reads -80 and not 280. Up
    // is negative, down positive.
    static float Pitch() { return DeltaAngle(0, View().EulerAngles().x); }
    // Positive when the view points to the right of where the hero faces.
    static float YawFromHero() { return DeltaAngle(Yaw(Hero().Forward()), Yaw(View().Forward())); }
    // Height is left out, so only the horizontal gap counts.
    static float DistanceFromHero() { return Length(Flat(View().Position() - Hero().Position())); }

    /// As at the wheel, the hero takes no steps meanwhile: they would ask for his own panel again.
    void OpenPanel(VehicleType kind) {
        PlayerManager::Instance()->Player->SetEnabled(false);
        Controls::SetControlsByVehicle(kind);
        game.Wait(0.5s);
    }
};

TEST_F(CameraPlay, TheLookPadTurnsTheViewWithinItsLimitsWhereItStays) {
    game.Drag("Look", {0, 2000});
    EXPECT_NEAR(Pitch(), -80, 0.1f);
    // This drag has to cross all 160 degrees from one limit to the other.
    game.Drag("Look", {0, -2400});
    EXPECT_NEAR(Pitch(), 80, 0.1f);

    game.Drag("Look", {500, 500});
    game.Wait(0.8s);
    EXPECT_NEAR(YawFromHero(), 60, 5);
    // The second reading shows that the view does not drift back behind a hero who stands still.
    game.Wait(1.2s);
    EXPECT_NEAR(YawFromHero(), 60, 5);

    // Running sideways draws it gently round.
    const float before = Yaw(View().Forward());
    game.HoldStick("Move", {1, 0}, 1s);
    EXPECT_GT(DeltaAngle(before, Yaw(View().Forward())), 2);
    EXPECT_LT(DeltaAngle(before, Yaw(View().Forward())), 15);
}

TEST_F(CameraPlay, AWallPullsTheCameraInUntilTheViewIsOpenAgain) {
    // Taken on the open lawn, as the distance the camera must return to.
    const float open = DistanceFromHero();
    const Content::Spot wall = Content::City::At(Landmark::ClimbingWall);
    // The spot is 3 m from the wall, so moving 2.3 m towards it and turning round leaves the wall
    // 0.7 m behind his back.
    game.PlacePlayerAt(wall.Offset({0, 0, 2.3f}), wall.Yaw + 180);
    game.Wait(2s);
    // Close in, and still clear of the wall by the room its sphere keeps.
    EXPECT_LT(DistanceFromHero(), 0.7f);

    // He faces away from the wall, so walking forward opens the room behind him again.
    game.HoldStick("Move", {0, 1}, 1.2s);
    game.Wait(2s);
    EXPECT_NEAR(DistanceFromHero(), open, 0.1f);
}

// Only what stands behind the hero brings the camera in, and then no further than to just before it: a wall at his
// side, the metro's arch over him, the garage's bay or an alley's walls leave the view as open as on the lawn.
TEST_F(CameraPlay, OnlyAWallBehindTheHeroBringsTheCameraInAndOnlyAsFarAsTheWall) {
    const float open = DistanceFromHero();
    const Content::Spot wall = Content::City::At(Landmark::ClimbingWall);
    const Content::Spot metro = Content::City::At(Landmark::MetroSquare);
    const Content::Spot garage = Content::City::At(Landmark::Garage);
    const Content::Spot alley = Content::City::At(Landmark::Alley);
    struct Case {
        const char* where;
        Vec3 feet;
        float yaw;
        // Expected horizontal distance of the camera. With 3 - 1.5 = 1.5 m of room behind him it
        // is 1.4 m, a tenth short of the wall.
        float distance;
    };
    // The climbing wall's spot stands 3 m before it.
    const Case cases[]{
        {"a wall on his left", wall.Offset({0, 0, 2.6f}), wall.Yaw + 90, open},
        {"a wall on his right", wall.Offset({0, 0, 2.6f}), wall.Yaw - 90, open},
        {"under the metro's arch, going in", metro.Offset({0, 0.2f, 0}), metro.Yaw + 180, open},
        {"under the metro's arch, coming out", metro.Offset({0, 0.2f, 0}), metro.Yaw, open},
        {"in the garage's bay, facing out", garage.Offset({0, 0.2f, 0}), garage.Yaw, open},
        {"in the garage's bay, facing in", garage.Offset({0, 0.2f, 0}), garage.Yaw + 180, open},
        {"along the alley", alley.Offset({0, 0.2f, 0}), alley.Yaw, open},
        {"back along the alley", alley.Offset({0, 0.2f, 0}), alley.Yaw + 180, open},
        {"a wall 1.5 m behind him", wall.Offset({0, 0, 1.5f}), wall.Yaw + 180, 1.4f},
        {"a wall 1 m behind him", wall.Offset({0, 0, 2}), wall.Yaw + 180, 0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        game.PlacePlayerAt(c.feet, c.yaw);
        // The camera needs time to settle, as the previous case may have left it at another
        // distance.
        game.Wait(2s);
        EXPECT_NEAR(DistanceFromHero(), c.distance, 0.1f);
    }
}

TEST_F(CameraPlay, TheViewShakesForAsLongAsTheHeroSprints) {
    // Gives the largest roll to either side over 60 frames, because a single frame might catch the
    // shake just as it passes through zero.
    const auto widestRoll = [this] {
        float roll = 0;
        for (int frame = 0; frame < 60; ++frame) {
            game.RunFrames();
            roll = std::max(roll, std::abs(DeltaAngle(0, View().EulerAngles().z)));
        }
        return roll;
    };
    Hands::Finger sprint = game.Press("Sprint");
    EXPECT_GT(widestRoll(), 0.01f);
    sprint.Lift();
    game.Wait(0.2s);
    EXPECT_LT(widestRoll(), 0.001f);
}

TEST_F(CameraPlay, TheFireButtonsFingerAimsWhateverTheOtherThumbDoes) {
    // Both fingers stay down together, so the slide below must be credited to the fire finger
    // while the other still pushes the stick.
    Hands::Finger left = game.PushStick("Move", {0, 1});
    Hands::Finger right = game.Press("Fire");
    const float start = Yaw(View().Forward());
    right.Slide({-400, 0}, 0.3s);
    const float aimed = Yaw(View().Forward());
    // On the look pad 500 gives 60 degrees, which would make 48 of this 400: the fire finger turns
    // the view more slowly.
    EXPECT_NEAR(DeltaAngle(start, aimed), -29, 3);
    EXPECT_TRUE(Controls::GetButton("Aim") && Controls::GetButton("Fire"));

    left.Lift();
    game.Wait(0.3s);
    // Lifting the stick's thumb must not make the view jump, as it would if the remaining finger
    // were taken for another one.
    EXPECT_NEAR(DeltaAngle(aimed, Yaw(View().Forward())), 0, 1);

    right.Lift();
    game.Drag("Look", {500, 0});
    // Measured from the aimed heading, so this also shows that letting go of Fire did not swing
    // the view back.
    EXPECT_NEAR(DeltaAngle(aimed, Yaw(View().Forward())), 60, 5);
    EXPECT_FALSE(Controls::GetButton("Fire"));
}

TEST_F(CameraPlay, EachVehicleShowsOnlyItsOwnPanelAndLeavesNothingHeld) {
    const std::pair<VehicleType, std::string> panels[] = {
        {VehicleType::Car, "Car"},   {VehicleType::Motorbike, "Moto"}, {VehicleType::Bicycle, "Bike"},
        {VehicleType::Tank, "Tank"}, {VehicleType::Copter, "Copter"},  {VehicleType::Mech, "Mech"}};
    for (const auto& [kind, name] : panels) {
        Hands::Finger fire = game.Press("Fire");
        OpenPanel(kind);
        // The finger is still on the screen here: the change of panel itself has to release the
        // button.
        EXPECT_FALSE(Controls::GetButton("Fire")) << name;
        EXPECT_FALSE(game.IsShown("OnGroundControls")) << name;
        for (const auto& [otherKind, other] : panels)
            EXPECT_EQ(game.IsShown("Controls/" + other), other == name) << other;
        fire.Lift();

        game.KeyDown("W");
        game.Wait(0.2s);
        EXPECT_EQ(Controls::GetAxis("Vertical"), 1) << name;
        // W is still down, so the axis can only fall to zero because the change of panel drops
        // what was held. The next round starts from this panel.
        Controls::SetControlsSubPanel(ControlsType::Character, 0);
        EXPECT_EQ(Controls::GetAxis("Vertical"), 0) << name;
        game.KeyUp("W");
        game.Wait(0.5s);
    }
}

TEST_F(CameraPlay, TheWayOutAppearsLateEvenAfterAnEarlyExit) {
    OpenPanel(VehicleType::Copter);
    game.Wait(3s);
    Controls::SetControlsByType(ControlsType::Character);
    OpenPanel(VehicleType::Copter);
    game.Wait(4s);
    // The second panel has been open for 0.5 + 4 = 4.5 s, but the first was opened 8 s ago. A
    // delay left running from the first would have shown the button by now.
    EXPECT_FALSE(game.IsShown("GetOutButton"));
    game.Wait(1s);
    EXPECT_TRUE(game.IsShown("GetOutButton"));
}

// A key turns the wheel from its top, where the finger's angle jumps by half a turn: neither way may lose the first
// frame's turn to that jump, so that a short tap steers as far left as right, even at a low frame rate.
TEST_F(CameraPlay, ATapOnEitherSteeringKeyTurnsTheWheelAsFar) {
    // At this rate the two frames of each tap last a sixth of a second.
    game.FramesPerSecond = 12;
    OpenPanel(VehicleType::Car);
    float turned[2] = {};
    const Engine::Key keys[2] = {"A", "D"};
    for (int i = 0; i < 2; ++i) {
        game.KeyDown(keys[i]);
        game.RunFrames(2);
        turned[i] = Controls::GetAxis("Horizontal");
        game.KeyUp(keys[i]);
        game.Wait(1.5s);
        // The wheel must be back at rest before the other key is tried, or its reading would start
        // from what the first left over.
        ASSERT_EQ(Controls::GetAxis("Horizontal"), 0);
    }
    EXPECT_LT(turned[0], -0.3f);
    EXPECT_GT(turned[1], 0.3f);
    EXPECT_NEAR(-turned[0], turned[1], 0.05f);
}

TEST_F(CameraPlay, TheWheelSteersRightWhenTurnedClockwiseAndEasesBack) {
    OpenPanel(VehicleType::Car);
    const Rect area = game.Find("Wheel")->ScreenRect();
    const float radius = area.Width() / 2;
    // A point on the wheel by its angle clockwise from the top: 0 is the top, 90 the right-hand
    // side. It lies one unit inside the edge so that the touch still lands on the wheel.
    const auto onRim = [&](float degrees) {
        return area.Center() + Vec2{std::sin(degrees * DegToRad), std::cos(degrees * DegToRad)} * (radius - 1);
    };
    Hands::Finger thumb = game.PressAt(onRim(30));
    // Moves in steps of 10 degrees from where the thumb took hold at 30, so the wheel turns by 60
    // in all. That gives half the axis, and the picture, turning clockwise, stands at 360 - 60 =
    // 300.
    for (int degrees = 40; degrees <= 90; degrees += 10) thumb.MoveTo(onRim(degrees));
    game.Wait(0.1s);
    EXPECT_NEAR(Controls::GetAxis("Horizontal"), 0.5f, 0.02f);
    SceneObject& picture = game.Find("Wheel/Picture")->Object();
    EXPECT_NEAR(picture.EulerAngles().z, 300, 2);

    thumb.MoveTo(Vec2(picture.Position()));
    // The thumb still holds the wheel, so the last good angle has to stay.
    EXPECT_NEAR(Controls::GetAxis("Horizontal"), 0.5f, 0.02f) << "the very centre has no angle";
    thumb.Lift();
    game.Wait(1.5s);
    EXPECT_EQ(Controls::GetAxis("Horizontal"), 0);

    game.KeyDown("A");
    game.Wait(0.6s);
    EXPECT_LT(Controls::GetAxis("Horizontal"), -0.9f);
}

}
