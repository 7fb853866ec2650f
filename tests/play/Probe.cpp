/*
 * Drives, crashes and wrecks cars in the running game, printing measurements and saving
 * screenshots with no expectations of its own. ZCity, YKerb and XWall hold W, put the car in place
 * with its motion cleared, and step the game while keeping the extremes of tilt and height.
 * Screenshots share one folder: ZCity writes s00 to s04 and ZLook goes on from s05, while WJump
 * and VWreck start at s00 again and replace what is there.
 */
#include "TrafficPlay.h"
#include "game/camera/CameraManager.h"
#include "game/vehicles/car/CarController.h"
#include "game/vehicles/car/PoliceSiren.h"
using namespace Content;
struct Spy : Component {
    void OnContact(const Contact& c) override {
        fmt::print("  t {:.2f} hit {} own {} s {:.1f} n {:.2f} {:.2f} {:.2f} y {:.2f}\n", Time::Now(),
                   c.Other->Object().Path(), c.Own->Object().Name, c.ClosingSpeed(), c.Normal.x, c.Normal.y, c.Normal.z,
                   c.Point.y);
    }
};
TEST_F(TrafficPlay, ZCity) {
    int n = 0;
    auto shot = [&] { game.Screenshot(fmt::format("/tmp/phys/s{:02}.png", n++)); };
    auto& car = ParkAt(Landmark::Straight, VehicleList::Falchion);
    GetIn();
    car.Object().Add<Spy>();
    car.GetVehicleStatus()->Immortal = true;
    auto run = [&](float s, const char* w) {
        // Up().y is 1 on level wheels and 0 on the car's side, so the smallest value is the worst
        // tilt. Each call starts afresh and reports only its own stretch.
        float up = 1, hi = 0, air = 0;
        for (int i = 0; i < s * 60; i++) {
            game.RunFrames();
            up = std::min(up, car.Object().Up().y);
            hi = std::max(hi, car.Object().Position().y);
            air += !car.controller.As<CarController>()->OnGround();
        }
        fmt::print("{} kmh {:.0f} minup {:.3f} hi {:.2f} airframes {}\n", w, car.Speed(), up, hi, air);
    };
    game.KeyDown("W");
    run(6, "straight");
    shot();
    game.KeyDown("D");
    run(0.25f, "r");
    game.KeyUp("D");
    run(0.5f, "kerb");
    shot();
    run(1, "on");
    shot();
    run(2, "on");
    for (auto l : {Landmark::StartCar, Landmark::Lawn, Landmark::Stairs, Landmark::Beach, Landmark::LowWall}) {
        Spot s = City::At(l);
        car.Object().SetPositionAndRotation(s.Offset({0, 0.1f, l == Landmark::StartCar ? 0.f : -6.f}), s.Rotation());
        // W stays held through the whole loop; clearing speed and spin makes each place a start
        // from rest, whatever happened at the one before.
        car.MainRigidbody()->SetVelocity({});
        car.MainRigidbody()->SetAngularVelocity({});
        run(1.5f, EnumName(l).c_str());
        run(1.5f, "..");
        if (l == Landmark::StartCar || l == Landmark::Stairs) shot();
    }
    game.KeyUp("W");
}
TEST_F(TrafficPlay, ZLook) {
    int n = 5;
    auto shot = [&] { game.Screenshot(fmt::format("/tmp/phys/s{:02}.png", n++)); };
    auto& car = ParkAt(Landmark::Straight, VehicleList::Police);
    GetIn();
    car.Object().Get<PoliceSiren>()->RedLight->SetActive(true);
    car.GetVehicleStatus()->OnHit(DamageType::Bullet, nullptr, 600, {}, {});
    game.Wait(2s);
    shot();
    car.GetVehicleStatus()->OnHit(DamageType::Bullet, nullptr, 350, {}, {});
    game.Wait(2s);
    auto cm = CameraManager::Instance();
    // The manager is off while the camera is placed by hand, so that it does not move it before
    // the shot.
    cm->SetEnabled(false);
    auto& cam = cm->RenderCamera->Object();
    cam.SetPosition(car.Object().TransformPoint({-3.3f, 1.6f, 2.3f}));
    cam.LookAt(car.Object().TransformPoint({0, 0.8f, 0}));
    shot();
    cm->SetEnabled(true);
    car.GetVehicleStatus()->Die();
    game.Wait(0.4s);
    shot();
    game.Wait(1.4s);
    shot();
}
#include "engine/physics/WheelCollider.h"
TEST_F(TrafficPlay, YKerb) {
    auto& pad = SceneObject::Create("Pad");
    pad.SetLayer(8);
    pad.Add<BoxCollider>(Vec3{900, 2, 900}, Vec3{0, 199, 0});
    // The pad's top is at 199 + 1 = 200 and this strip's at 200.15, from x 10 to 15: a kerb 0.15
    // high.
    pad.Add<BoxCollider>(Vec3{5, 2, 900}, Vec3{12.5f, 199.15f, 0});
    auto& car = ParkAt(Spot{{0, 200, 0}, 0});
    GetIn();
    car.GetVehicleStatus()->Immortal = true;
    game.KeyDown("W");
    for (auto [travel, sag, z] :
         {std::tuple{.25f, .11f, .6f}, {.35f, .13f, .6f}, {.4f, .15f, .6f}, {.4f, .18f, .7f}, {.45f, .2f, .6f}}) {
        for (auto& w : car.Object().GetAllInChildren<WheelCollider>()) {
            w->SuspensionDistance = travel;
            // The spring gives way by sag under a load of 325, and z is the damping ratio. Sag
            // 0.11 and z 0.6 give a spring of about 28984 and a damper of about 3683.
            w->Spring = 325 * 9.81f / sag;
            w->Damper = 2 * z * std::sqrt(w->Spring * 325);
            // Keeps the settled wheel at height 0.35 in every setting: with travel 0.25 and sag
            // 0.11 the mount is at 0.49 and the wheel hangs 0.14 below it.
            w->Object().SetLocalPosition(WithY(w->Object().LocalPosition(), .35f + travel - sag));
        }
        fmt::print("{} {} {}: ", travel, sag, z);
        for (float v : {10.f, 33.f})
            for (float a : {4.f, 15.f, 45.f, 90.f}) {
                // Shallow angles start 2 from the kerb instead of 7, because at 4 degrees and
                // speed 10 the car moves sideways by only about 0.7 a second. The heading comes
                // before the velocity, which is taken from it.
                car.Object().SetPositionAndRotation({a < 20 ? 8.f : 3.f, 200, 0}, Euler(0, a, 0));
                car.MainRigidbody()->SetAngularVelocity({});
                car.MainRigidbody()->SetVelocity(car.Object().Forward() * v);
                float up = 1, hi = 0, air = 0;
                for (int i = 0; i < 200; i++) {
                    game.RunFrames();
                    up = std::min(up, car.Object().Up().y);
                    hi = std::max(hi, car.Object().Position().y - 200);
                    air += !car.controller.As<CarController>()->OnGround();
                }
                // Starting up at 1 keeps acos within its range. The factor 57 gives degrees
                // closely enough: an up of 0.5 prints as 60.
                fmt::print("[{:.0f}deg {:.2f} {} yaw{:.0f}] ", std::acos(up) * 57, hi, air,
                           Yaw(car.Object().Forward()) - a);
            }
        fmt::print("\n");
    }
}
TEST_F(TrafficPlay, XWall) {
    auto& pad = SceneObject::Create("Pad");
    pad.SetLayer(8);
    pad.Add<BoxCollider>(Vec3{900, 2, 900}, Vec3{0, 199, 0});
    auto& w = SceneObject::Create("W");
    w.SetLayer(9);
    // Twenty-five boxes, 12 long and 12 apart, meet end to end from z -66 to 234, so a car sliding
    // along the wall crosses their joints. The face is at x 10.
    for (int i = -5; i < 20; i++) w.Add<BoxCollider>(Vec3{5, 20, 12}, Vec3{12.5f, 210, i * 12.f});
    auto& car = ParkAt(Spot{{0, 200, 0}, 0}, VehicleList::Falchion);
    GetIn();
    car.GetVehicleStatus()->Immortal = true;
    game.KeyDown("W");
    for (float v : {15.f, 40.f})
        for (float a : {4.f, 12.f, 25.f, 45.f, 70.f, 90.f}) {
            car.Object().SetPositionAndRotation({a < 20 ? 7.5f : 3.f, 200, 0}, Euler(0, a, 0));
            car.MainRigidbody()->SetAngularVelocity({});
            car.MainRigidbody()->SetVelocity(car.Object().Forward() * v);
            float up = 1, hi = 0, air = 0, lo = 999;
            for (int i = 0; i < 150; i++) {
                game.RunFrames();
                up = std::min(up, car.Object().Up().y);
                hi = std::max(hi, car.Object().Position().y - 200);
                air += !car.controller.As<CarController>()->OnGround();
                lo = std::min(lo, car.Speed());
            }
            // Unlike in YKerb, yaw is the final heading and not the change from a. An x beyond 10
            // means the car's origin got past the wall's face.
            fmt::print("v{} a{} tilt {:.0f} hi {:.2f} air {} yaw {:.0f} slowest {:.0f} x {:.1f}\n", v, a,
                       std::acos(up) * 57, hi, air, Yaw(car.Object().Forward()), lo, car.Object().Position().x);
        }
}
TEST_F(TrafficPlay, WJump) {
    int n = 0;
    auto shot = [&] { game.Screenshot(fmt::format("/tmp/phys/s{:02}.png", n++)); };
    auto& car = ParkAt(Landmark::Straight, VehicleList::Police);
    GetIn();
    car.Object().Get<PoliceSiren>()->BlueLight->SetActive(true);
    game.KeyDown("W");
    game.Wait(2.5s);
    shot();
    game.KeyUp("W");
    game.Tap("GetOutButton");
    for (int i = 0; i < 5; i++) {
        game.Wait(0.4s);
        shot();
    }
}
TEST_F(TrafficPlay, VWreck) {
    int n = 0;
    auto shot = [&] { game.Screenshot(fmt::format("/tmp/phys/s{:02}.png", n++)); };
    auto& car = ParkAt(Landmark::Straight);
    game.PlacePlayerAt(Landmark::Straight, {-2, 0, -12});
    car.GetVehicleStatus()->OnHit(DamageType::Bullet, nullptr, 300, {}, {});
    game.Wait(2s);
    shot();
    car.GetVehicleStatus()->Die();
    // These are gaps between shots, which therefore come 0.2, 0.6, 1.1, 2.1 and 4.1 seconds after
    // Die().
    for (float t : {.2f, .4f, .5f, 1.f, 2.f}) {
        game.Wait(TestWorld::Duration(t));
        shot();
    }
}
