#include "TrafficPlay.h"
#include "engine/physics/WheelCollider.h"
#include "game/vehicles/car/CarController.h"
using namespace Content;
TEST_F(TrafficPlay, ZShots) {
    int n = 0;
    auto shot = [&] { game.Screenshot(fmt::format("/tmp/phys/s{:02}.png", n++)); };
    game.Wait(1s);
    shot();
    game.PlacePlayerAt(Landmark::StartCar, {2.2f, 0.15f, -1});
    game.Wait(1s);
    shot();
    game.Tap("GetInButton");
    float t0 = Time::Now();
    ASSERT_TRUE(game.RunUntil([&] { return Interactions().inVehicle; }, 12s));
    fmt::print("walk {}\n", Time::Now() - t0);
    game.Wait(0.6s);
    shot();
    game.Wait(0.5s);
    shot();
    game.Wait(4.5s);
    shot();
    auto g = game.Press("Gas");
    game.Wait(2s);
    shot();
    g.Lift();
    auto b = game.Press("Brake");
    game.Wait(0.4s);
    shot();
    b.Lift();
    game.Wait(0.2s);
    game.Tap("GetOutButton");
    game.Wait(0.5s);
    shot();
    game.Wait(4s);
    shot();
}
TEST_F(TrafficPlay, ZHandling) {
    auto& pad = SceneObject::Create("Pad");
    pad.SetLayer(8);
    pad.Add<BoxCollider>(Vec3{1000, 2, 1000}, Vec3{0, 299, 0});
    for (auto m : {VehicleList::Burgess, VehicleList::Falchion, VehicleList::Drayman}) {
        auto& car = ParkAt(Spot{{0, 300, -300}, 0}, m);
        GetIn();
        auto row = [&](const char* w) {
            auto& b = *car.MainRigidbody();
            Vec3 v = car.Object().InverseTransformDirection(b.Velocity());
            fmt::print("{} kmh {:.0f} gear {} slip {:.1f} yawrate {:.2f} g {:.2f} roll {:.1f} pitch {:.1f} ground {}\n",
                       w, car.Speed(), car.controller.As<CarController>()->Gear(), Yaw(v), b.AngularVelocity().y,
                       b.AngularVelocity().y * v.z / 9.81f, car.Object().Right().y * 57, car.Object().Forward().y * 57,
                       car.controller.As<CarController>()->OnGround());
        };
        game.KeyDown("W");
        for (int i = 0; i < 7; i++) {
            game.Wait(1s);
            row("gas");
        }
        game.KeyDown("D");
        for (int i = 0; i < 4; i++) {
            game.Wait(0.3s);
            row("right");
        }
        game.Wait(2s);
        row("right");
        game.KeyUp("D");
        game.KeyDown("A");
        for (int i = 0; i < 3; i++) {
            game.Wait(0.3s);
            row("left");
        }
        game.KeyUp("W");
        game.Wait(1s);
        row("coast left");
        game.KeyUp("A");
        game.Wait(0.4s);
        row("free");
        game.KeyDown("S");
        for (int i = 0; i < 3; i++) {
            game.Wait(0.4s);
            row("brake");
        }
        game.Wait(4s);
        row("rev");
        game.KeyDown("A");
        for (int i = 0; i < 3; i++) {
            game.Wait(0.5s);
            row("revleft");
        }
        game.KeyUp("A");
        game.KeyUp("S");
        Interactions().InstantExitVehicle();
        game.Wait(6s);
    }
}
