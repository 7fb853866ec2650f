#include "RidePlay.h"

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "game/camera/CameraManager.h"
#include "game/combat/aiming/TargetManager.h"
#include "game/combat/projectiles/RangeWeaponProjectile.h"
#include "game/input/Controls.h"
#include "game/input/panels/ControlPanels.h"
#include "game/vehicles/helicopter/DrivableHelicopter.h"
#include "game/vehicles/helicopter/HelicopterController.h"
#include "game/vehicles/helicopter/HelicopterGunController.h"

using namespace Content;
using Game::DrivableHelicopter;
using Game::HelicopterController;

namespace {

DrivableHelicopter& HelicopterOnThePad() {
    return *Engine::Scenes::Find<DrivableHelicopter>();
}

HelicopterController& Flight(DrivableHelicopter& helicopter) {
    return *helicopter.controller.As<HelicopterController>();
}

Game::HelicopterGunController& Guns(DrivableHelicopter& helicopter) {
    return *helicopter.Object().GetInChildren<Game::HelicopterGunController>();
}

float Pitch(const DrivableHelicopter& helicopter) {
    return std::abs(Engine::DeltaAngle(0, helicopter.Object().EulerAngles().x));
}

Engine::SceneObject* CameraTarget() {
    return Game::CameraManager::Instance()->CameraTarget.Get();
}

/// From beside its door, by touch; returns as the pilot sits down, the controls still off.
DrivableHelicopter& Board(GameDriver& game) {
    game.PlacePlayerAt(Landmark::Helipad, {0, 0, 2.3f});
    game.Wait(1s);
    DrivableHelicopter& helicopter = HelicopterOnThePad();
    EXPECT_TRUE(game.RunUntil([&] { return game.CanTap("GetInButton"); }));
    game.Tap("GetInButton");
    EXPECT_TRUE(game.RunUntil([&] { return static_cast<bool>(helicopter.controller); }, 12s));
    return helicopter;
}

/// Climbs for the given time once the rotor has spun up.
void TakeOff(GameDriver& game, DrivableHelicopter& helicopter, GameDriver::Duration climb) {
    ASSERT_TRUE(game.RunUntil([&] { return Flight(helicopter).AvaibleToFly(); }, 16s));
    game.Hold("Copter/Climb", climb);
}

/// Flies by touch to hover over `target` at `height`: the look pad turns the view, and with it the helicopter, toward
/// the point; the stick tilts it on or back to keep a pace that falls off near the point; the climb and descend
/// buttons hold the height. False when the time ran out first.
bool FlyTo(GameDriver& game, DrivableHelicopter& helicopter, Vec3 target, float height, float near,
           GameDriver::Duration limit) {
    constexpr float StickTravel = 120;  ///< Canvas units from the middle to the rim.
    constexpr float LookReach = 300;    ///< Canvas units that a finger slides on the look pad before it lifts.
    const SceneObject& body = helicopter.Object();
    const SceneObject& view = Game::CameraManager::Instance()->RenderCamera->Object();
    std::optional<Hands::Finger> look, climb, descend;
    Hands::Finger stick = game.Press("Copter/Move");
    float lookSlid = 0, tilt = 0;
    bool hovering = false;
    const int frames = RoundToInt(limit.count() * game.FramesPerSecond);
    for (int frame = 0; frame < frames && !hovering; ++frame) {
        const Vec3 position = body.Position();
        const Vec3 way = Flat(target - position);
        const float distance = Length(way);
        const Vec3 velocity = Flat(helicopter.MainRigidbody()->Velocity());
        hovering = distance < near && Length(velocity) < 2 && std::abs(position.y - height) < 4;

        const bool wantClimb = position.y<height - 3, wantDescend = position.y> height + 3;
        if (wantClimb != climb.has_value()) {
            if (wantClimb)
                climb = game.Press("Copter/Climb");
            else
                std::exchange(climb, std::nullopt)->Lift();
        }
        if (wantDescend != descend.has_value()) {
            if (wantDescend)
                descend = game.Press("Copter/Descend");
            else
                std::exchange(descend, std::nullopt)->Lift();
        }

        // The view is turned only while the point is far enough for its direction to mean something.
        const float viewOff = distance > near ? SignedAngle(Flat(view.Forward()), way, Axis::Up) : 0;
        if (std::abs(viewOff) > 2 && !look) {
            look = game.Press("Copter/Look");
            lookSlid = 0;
        }
        if (look) {
            const float slide = std::clamp(viewOff * 0.5f, -12.f, 12.f);
            look->Slide({slide, 0});
            lookSlid += slide;
            if (std::abs(lookSlid) > LookReach || std::abs(viewOff) <= 2) std::exchange(look, std::nullopt)->Lift();
        }

        const float headingOff = SignedAngle(Flat(body.Forward()), way, Axis::Up);
        const float pace = std::abs(headingOff) < 25 ? std::min(25.f, distance / 4) : 0;
        const float onward = Dot(velocity, Flat(body.Forward()));
        const float wanted = std::clamp((pace - onward) / 6, -1.f, 1.f);
        stick.Slide({0, (wanted - tilt) * StickTravel});
        tilt = wanted;
    }
    stick.Lift();
    for (auto* finger : {&look, &climb, &descend}) {
        if (*finger) (*finger)->Lift();
    }
    return hovering;
}

/// Distance along the ray to the triangle, when it meets the triangle's front or back.
std::optional<float> Meets(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a, ac = c - a, p = Cross(ray.Direction, ac);
    const float det = Dot(ab, p);
    if (std::abs(det) < 1e-9f) return std::nullopt;
    const Vec3 s = ray.Origin - a;
    const float u = Dot(s, p) / det;
    const Vec3 q = Cross(s, ab);
    const float v = Dot(ray.Direction, q) / det;
    const float t = Dot(ac, q) / det;
    if (u < 0 || v < 0 || u + v > 1 || t < 0) return std::nullopt;
    return t;
}

/// What of the helicopter a ray from the view meets first: a part's name, or nothing. The main rotor counts as its
/// whole swept disc, since its blades cross every point of it many times a second.
std::optional<std::string> PartInTheWay(const DrivableHelicopter& helicopter, const Ray& ray) {
    const SceneObject& rotor = *helicopter.BigBlade;
    const Vec3 hub = rotor.Position(), axis = rotor.Up();
    float sweep = 0;
    for (const Engine::Vertex& vertex : rotor.Get<Engine::MeshRenderer>()->Mesh->Vertices)
        sweep = std::max(sweep, Length(Vec2{vertex.Position.x, vertex.Position.z}));
    if (const float across = Dot(ray.Direction, axis); std::abs(across) > 1e-6f) {
        const float along = Dot(hub - ray.Origin, axis) / across;
        if (along > 0 && Distance(ray.At(along), hub) < sweep) return "the main rotor's disc";
    }
    for (const auto& drawn : helicopter.Object().GetAllInChildren<Engine::MeshRenderer>()) {
        if (&drawn->Object() == &rotor || !drawn->Mesh) continue;
        const SceneObject& part = drawn->Object();
        const auto& vertices = drawn->Mesh->Vertices;
        const auto& indices = drawn->Mesh->Indices;
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const auto corner = [&](std::size_t k) { return part.TransformPoint(vertices[indices[i + k]].Position); };
            if (Meets(ray, corner(0), corner(1), corner(2))) return part.Name;
        }
    }
    return std::nullopt;
}

/// Rays through the crosshair's middle and round the ends of its marks: where none meets the helicopter, the pilot
/// sees the point that his guns hit. Names the first part in the way.
std::optional<std::string> PartOverTheCrosshair(const DrivableHelicopter& helicopter) {
    const Game::TargetManager& aiming = *Game::TargetManager::Instance();
    const Camera& lens = *Game::CameraManager::Instance()->RenderCamera;
    const Vec2 middle = Vec2(aiming.CrosshairStart->Position());
    const float reach = 0.42f * aiming.CrosshairImage->Object().Get<Engine::Widget>()->ScreenRect().Width();
    std::vector<Vec2> points{middle};
    for (int i = 0; i < 8; ++i) {
        const float angle = static_cast<float>(i) * Pi / 4;
        points.push_back(middle + reach * Vec2{std::cos(angle), std::sin(angle)});
    }
    for (const Vec2& point : points) {
        if (auto part = PartInTheWay(helicopter, lens.ScreenPointToRay(point))) return part;
    }
    return std::nullopt;
}

}

TEST_F(RidePlay, BoardingHandsOverTheCameraAfterFiveSecondsAndTheRotorLiftsTenSecondsLater) {
    DrivableHelicopter& helicopter = Board(game);
    HelicopterController& flight = Flight(helicopter);
    EXPECT_TRUE(game.IsShown("Copter/Climb"));
    EXPECT_FALSE(flight.IsInitialized);
    EXPECT_NE(CameraTarget(), &helicopter.Object());
    game.Wait(5.2s);
    EXPECT_TRUE(flight.IsInitialized);
    EXPECT_EQ(CameraTarget(), &helicopter.Object());
    EXPECT_TRUE(flight.IsGrounded());

    // Climbing does nothing until the blades turn fast enough.
    const float ground = helicopter.Object().Position().y;
    game.Hold("Copter/Climb", 8s);
    EXPECT_FALSE(flight.AvaibleToFly());
    EXPECT_NEAR(helicopter.Object().Position().y, ground, 0.3f);
    EXPECT_TRUE(game.RunUntil([&] { return flight.AvaibleToFly(); }, 3s));
    game.Hold("Copter/Climb", 4s);
    EXPECT_GT(helicopter.Object().Position().y, ground + 8);
    EXPECT_FALSE(flight.IsGrounded());

    // Let go, and it holds its height.
    game.Wait(4s);
    const float hover = helicopter.Object().Position().y;
    game.Wait(3s);
    EXPECT_NEAR(helicopter.Object().Position().y, hover, 1.5f);
    EXPECT_LT(Length(helicopter.MainRigidbody()->Velocity()), 1.5f);
}

TEST_F(RidePlay, FromThePilotsViewTheCrosshairIsClearOfTheHelicopterLevelOrLookingDown) {
    const char* folder = std::getenv("RIDE_PICTURES");
    DrivableHelicopter& helicopter = Board(game);
    game.Wait(6s);
    if (folder) game.Screenshot(std::filesystem::path(folder) / "helicopter-pad.png");
    TakeOff(game, helicopter, 4s);
    game.Wait(4s);
    const SceneObject& view = Game::CameraManager::Instance()->RenderCamera->Object();
    const auto inTheWay = PartOverTheCrosshair(helicopter);
    if (folder) game.Screenshot(std::filesystem::path(folder) / "helicopter-aim.png");
    EXPECT_FALSE(inTheWay) << "the crosshair lies on " << inTheWay.value_or("") << " at rest";

    // Looked down toward the streets, as to aim at someone there.
    Hands::Finger look = game.Press("Copter/Look");
    float pitch = 0;
    for (int frame = 0; frame < 60 && pitch < 35; ++frame) {
        look.Slide({0, -6});
        pitch = Engine::DeltaAngle(0, view.EulerAngles().x);
    }
    const auto lookingDown = PartOverTheCrosshair(helicopter);
    if (folder) game.Screenshot(std::filesystem::path(folder) / "helicopter-aim-down.png");
    look.Lift();
    EXPECT_GT(pitch, 30);
    EXPECT_FALSE(lookingDown) << "the crosshair lies on " << lookingDown.value_or("") << " at " << pitch << " degrees";
}

TEST_F(RidePlay, ItTiltsAtMostThirtyDegreesTurnsTowardTheViewAndStopsClimbingAtTwoHundred) {
    DrivableHelicopter& helicopter = Board(game);
    TakeOff(game, helicopter, 3s);

    const Vec3 start = helicopter.Object().Position();
    float steepest = 0;
    Hands::Finger stick = game.PushStick("Copter/Move", {0, 1});
    for (int frame = 0; frame < 180; ++frame) {
        game.RunFrames(1);
        steepest = std::max(steepest, Pitch(helicopter));
    }
    stick.Lift();
    EXPECT_GT(steepest, 25);
    EXPECT_LE(steepest, 30.5f);
    EXPECT_GT(Dot(helicopter.Object().Position() - start, helicopter.Object().Forward()), 20);
    game.Wait(4s);
    EXPECT_LT(Pitch(helicopter), 3);

    // Looking to the right turns the helicopter after the view.
    const float heading = helicopter.Object().EulerAngles().y;
    game.Drag("Copter/Look", {500, 0}, 0.5s);
    game.Wait(3s);
    const float view = Game::CameraManager::Instance()->RenderCamera->Object().EulerAngles().y;
    EXPECT_GT(std::abs(Engine::DeltaAngle(heading, helicopter.Object().EulerAngles().y)), 20);
    EXPECT_LT(std::abs(Engine::DeltaAngle(view, helicopter.Object().EulerAngles().y)), 20);

    helicopter.Object().SetPosition(WithY(helicopter.Object().Position(), 190));
    float highest = 0;
    Hands::Finger climb = game.Press("Copter/Climb");
    for (int frame = 0; frame < 600; ++frame) {
        game.RunFrames(1);
        highest = std::max(highest, helicopter.Object().Position().y);
    }
    climb.Lift();
    EXPECT_GT(highest, 199);
    EXPECT_LT(highest, 202);
}

TEST_F(RidePlay, BothGunsFireOnlyInTheAirAndTheRocketsLeaveEachPodInTurn) {
    DrivableHelicopter& helicopter = Board(game);
    Game::HelicopterGunController& guns = Guns(helicopter);
    Game::RangedWeapon& minigun = *guns.Minigun();
    Game::RangeWeaponProjectile& launcher = *guns.Launcher();
    const int bullets = minigun.AmmoInCartridgeCount(), rockets = launcher.AmmoInCartridgeCount();

    game.Wait(5.2s);
    game.Hold("Copter/Fire", 1s);
    game.Hold("Copter/Fire2", 1s);
    EXPECT_EQ(minigun.AmmoInCartridgeCount(), bullets);
    EXPECT_EQ(launcher.AmmoInCartridgeCount(), rockets);

    TakeOff(game, helicopter, 3s);
    game.Hold("Copter/Fire", 0.5s);
    EXPECT_LT(minigun.AmmoInCartridgeCount(), bullets - 3);
    std::vector<int> pods;
    for (int shot = 0; shot < 3; ++shot) {
        const int before = launcher.AmmoInCartridgeCount();
        Hands::Finger fire = game.Press("Copter/Fire2");
        EXPECT_TRUE(game.RunUntil([&] { return launcher.AmmoInCartridgeCount() < before; }, 1s));
        fire.Lift();
        pods.push_back(guns.CurrentLauncherPointIndex());
        game.Wait(0.5s);
    }
    EXPECT_EQ(pods, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(&launcher.Object().Parent()->Parent()->Get<DrivableHelicopter>()->Object(), &helicopter.Object());
}

TEST_F(RidePlay, JumpingOutInTheAirTheHelicopterLurchesAfterTwoPointSevenSecondsAndFalls) {
    DrivableHelicopter& helicopter = Board(game);
    TakeOff(game, helicopter, 4s);
    game.Wait(6s);
    const Vec3 hover = helicopter.Object().Position();
    ASSERT_TRUE(game.CanTap("Copter/GetOutButton"));
    game.Tap("Copter/GetOutButton");
    EXPECT_FALSE(Interactions().inVehicle);
    game.Wait(2.5s);
    EXPECT_THAT(helicopter.Object().Position(), IsNear(hover, 1));
    EXPECT_FALSE(helicopter.MainRigidbody()->UsesGravity());
    EXPECT_TRUE(game.RunUntil(
        [&] { return Dot(helicopter.MainRigidbody()->Velocity(), helicopter.Object().Right()) > 1.4f; }, 0.6s));
    EXPECT_TRUE(helicopter.MainRigidbody()->UsesGravity());
    game.Wait(1s);
    EXPECT_LT(helicopter.Object().Position().y, hover.y - 3);
    // The pilot has dived out and stands on his own again.
    EXPECT_TRUE(game.RunUntil([&] { return Hero().IsEnabled() && !Hero().CurrentRagdoll(); }, 10s));
}

TEST_F(RidePlay, APilotWhoDiesWhileBoardingIsNotHandedTheControlsOrTheCamera) {
    DrivableHelicopter& helicopter = Board(game);
    const Engine::Ref<HelicopterController> flight = Flight(helicopter);
    game.Wait(4s);
    Hero().Die();
    // The controller stays on while the cabin shuts, past the end of the boarding wait.
    game.Wait(2s);
    ASSERT_TRUE(flight->IsLive());
    EXPECT_FALSE(flight->IsInitialized);
    EXPECT_NE(CameraTarget(), &helicopter.Object());
    EXPECT_FALSE(game.IsShown("Copter/Climb"));
    game.Wait(2s);
    EXPECT_FALSE(helicopter.controller);
}

TEST_F(RidePlay, ASunkHelicopterDrownsItsPilot) {
    DrivableHelicopter& helicopter = Board(game);
    TakeOff(game, helicopter, 2s);
    // Flown out over the sea off the quay and brought down into it.
    const Vec3 sea = City::At(Landmark::Quay).Offset({0, 0, 50});
    ASSERT_TRUE(FlyTo(game, helicopter, helicopter.Object().Position(), sea.y + 30, 8, 60s));
    ASSERT_TRUE(FlyTo(game, helicopter, sea, sea.y + 30, 6, 120s));
    Hands::Finger descend = game.Press("Copter/Descend");
    const bool sunk = game.RunUntil([&] { return helicopter.DeepInWater; }, 30s);
    descend.Lift();
    ASSERT_TRUE(sunk) << "hovers at " << testing::PrintToString(helicopter.Object().Position());
    EXPECT_FALSE(Flight(helicopter).IsInitialized);
    const float health = game.PlayerHealth();
    game.Wait(3s);
    EXPECT_LT(game.PlayerHealth(), health);
}

TEST_F(RidePlay, TheHelicopterSetsDownOnARoofAndThePilotStepsOutThere) {
    DrivableHelicopter& helicopter = Board(game);
    EXPECT_EQ(Interactions().GetInIcon->Sprite, Interactions().GetInSprites.Copter);
    TakeOff(game, helicopter, 2s);
    const Spot roof = City::Nearest(SpotKind::Roof, helicopter.Object().Position(), 1).front();
    const float above = roof.Position.y + 15;
    // Straight up first, clear of the building's side, then over the roof.
    ASSERT_TRUE(FlyTo(game, helicopter, helicopter.Object().Position(), above, 8, 60s));
    ASSERT_TRUE(FlyTo(game, helicopter, roof.Position, above, 3, 60s));
    Hands::Finger descend = game.Press("Copter/Descend");
    const bool landed = game.RunUntil([&] { return Flight(helicopter).IsGrounded(); }, 20s);
    descend.Lift();
    ASSERT_TRUE(landed);
    game.Wait(2s);
    EXPECT_NEAR(helicopter.Object().Position().y, roof.Position.y, 0.3f);
    EXPECT_GT(helicopter.Object().Up().y, 0.99f);
    EXPECT_GT(helicopter.GetVehicleStatus()->Health.Current, 0.9f * helicopter.GetVehicleStatus()->Health.Max);

    game.Tap("Copter/GetOutButton");
    ASSERT_TRUE(game.RunUntil([&] { return Hero().IsEnabled(); }, 4s));
    game.Wait(1s);
    EXPECT_NEAR(game.PlayerPosition().y, roof.Position.y, 0.3f);
    EXPECT_FALSE(Hero().CurrentRagdoll());
    // Left on the ground, it stays there with its rotor running down.
    game.Wait(4s);
    EXPECT_NEAR(helicopter.Object().Position().y, roof.Position.y, 0.3f);
    EXPECT_TRUE(helicopter.MainRigidbody()->UsesGravity());
    EXPECT_FALSE(helicopter.controller);
}

TEST_F(RidePlay, TheHelicopterIsFlownByTouchToAnotherDistrictAndBackAndSetDownOnItsPad) {
    DrivableHelicopter& helicopter = Board(game);
    TakeOff(game, helicopter, 2s);
    const Vec3 pad = City::At(Landmark::Helipad).Position;
    const District home = City::DistrictAt(pad);
    std::vector<District> others;
    for (const District each : {District::OldTown, District::Gardens, District::Docks, District::Park}) {
        if (each != home) others.push_back(each);
    }
    const District away = *std::ranges::min_element(
        others, {}, [&](District each) { return Distance(Flat(City::CentreOf(each)), Flat(pad)); });
    const float cruise = pad.y + 70;

    ASSERT_TRUE(FlyTo(game, helicopter, City::CentreOf(away), cruise, 30, 120s));
    EXPECT_EQ(City::DistrictAt(helicopter.Object().Position()), away);
    ASSERT_TRUE(FlyTo(game, helicopter, pad, cruise, 4, 120s));
    Hands::Finger descend = game.Press("Copter/Descend");
    const bool landed = game.RunUntil([&] { return Flight(helicopter).IsGrounded(); }, 30s);
    descend.Lift();
    ASSERT_TRUE(landed) << "hovers at " << testing::PrintToString(helicopter.Object().Position());
    game.Wait(2s);
    EXPECT_LT(Distance(Flat(helicopter.Object().Position()), Flat(pad)), 9) << "on the pad";
    EXPECT_GT(helicopter.Object().Up().y, 0.99f);
    EXPECT_GT(helicopter.GetVehicleStatus()->Health.Current, 0.9f * helicopter.GetVehicleStatus()->Health.Max);
}

// The HUD may be away as the hero takes his seat (a panel over the game, a transformation); the guns still find the
// reload ring, and once the HUD is back they fire and their recharge shows on it.
TEST_F(RidePlay, AHelicopterBoardedWhileTheHudIsHiddenStillArmsItsGunsAndShowsTheirReload) {
    game.PlacePlayerAt(Landmark::Helipad, {0, 0, 2.3f});
    game.Wait(1s);
    DrivableHelicopter& helicopter = HelicopterOnThePad();
    Engine::SceneObject& hud = *Engine::Scenes::FindObject("UI/Canvas/Game");
    hud.SetActive(false);
    Interactions().InstantEnterVehicle(helicopter, false);
    hud.SetActive(true);
    game.Wait(5.2s);
    ASSERT_TRUE(game.IsShown("Copter/Fire2"));
    Game::RangeWeaponProjectile& launcher = *Guns(helicopter).Launcher();
    TakeOff(game, helicopter, 3s);
    const int rockets = launcher.AmmoInCartridgeCount();
    Hands::Finger fire = game.Press("Copter/Fire2");
    EXPECT_TRUE(game.RunUntil([&] { return launcher.AmmoInCartridgeCount() < rockets; }, 1s));
    fire.Lift();
    // In the air the launcher's recharge is written to the ring of this scene's panel.
    Engine::Image& ring = *Game::HelicopterControlPanel::Instance()->ReloadIndicator;
    ring.FillAmount = 0;
    game.RunFrames(3);
    EXPECT_GT(ring.FillAmount, 0);
}
