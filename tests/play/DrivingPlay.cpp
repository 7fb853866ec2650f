/*
 * Drives cars through a whole ride: getting in, handling, collisions, damage, getting out and the
 * return to the pool. Most tests clear the streets and work on a bare slab above the city, where
 * ParkAt and GetIn put the hero in a car and walls are added as needed. Cars, their controllers,
 * interiors and effects come from shared pools, so IsOut can tell whether a part is in use, and
 * many tests check that everything was handed back. ExpectWalking often closes a test by proving
 * that the hero is whole and can be steered again.
 */
#include "TrafficPlay.h"
#include "content/scenes/Layers.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Image.h"
#include "game/characters/motor/AnimationController.h"
#include "game/characters/player/PlayerManager.h"
#include "game/combat/aiming/TargetManager.h"
#include "game/vehicles/DestroyedCar.h"
#include "game/vehicles/DriverStatus.h"
#include "game/vehicles/DummyDriver.h"
#include "game/vehicles/ai/TouringCar.h"
#include "game/vehicles/car/CarController.h"
#include "game/vehicles/car/CarSpecific.h"
#include "game/vehicles/car/PoliceSiren.h"
#include "game/world/traffic/TrafficManager.h"

using namespace Content;

namespace {

// Stops new traffic and also the touring car, which is looked for even when inactive.
void ClearStreets() {
    TrafficManager::Instance()->AllowSpawnTraffic(false);
    Scenes::Find<TouringCar>(Inactive::Include)->SetEnabled(false);
}

/// A place on a bare slab high above the city, whose traffic is cleared so that it shares no pool with the test.
Spot OpenGround() {
    ClearStreets();
    constexpr float Height = 200;
    SceneObject& slab = SceneObject::Create("Slab");
    slab.SetLayer(Layer::Terrain);
    // The box is 2 thick and centred at 199, so its top lies exactly at 200. It reaches from -450
    // to 450 along z; starting at -200 leaves 650 metres for a run forwards.
    slab.Add<BoxCollider>(Vec3{900, 2, 900}, Vec3{0, Height - 1, 0});
    return {{0, Height, -200}};
}

// The position is the centre of the box, not its foot: a wall 4 high placed at 2 above the ground
// stands on it.
void AddWall(Vec3 position, Vec3 size) {
    SceneObject& wall = SceneObject::Create("Wall");
    wall.SetLayer(Layer::SimpleStaticObject);
    wall.Add<BoxCollider>(size, position);
}

// A pool that has no configuration counts as not out, so a misspelt name would make a negative
// check pass.
bool IsOut(std::string_view pool) {
    const PoolManager::PoolConfig* config = PoolManager::Instance()->GetConfig(pool);
    return config && config->ItemsInUse > 0;
}

/// On foot, in one piece, and answering to the stick.
void ExpectWalking(GameDriver& game) {
    Player& hero = *PlayerInteractionsManager::Instance()->Player();
    // After a ride he must no longer hang on the car, and his hips must be back under his own
    // object; otherwise body and position would part when he walks.
    EXPECT_FALSE(hero.Object().Parent());
    EXPECT_TRUE(hero.GetHips()->IsUnder(hero.Object()));
    const Vec3 before = game.PlayerPosition();
    game.HoldStick("Move", {-1, 0}, 1.2s);
    EXPECT_GT(Distance(game.PlayerPosition(), before), 2.5f);
}

}

TEST_F(TrafficPlay, TheHeroWalksRoundTheFirstCarDrivesItAndStepsOut) {
    ClearStreets();
    // Set down beside the car, on the far side from the driver's door, so he has to walk round it.
    game.PlacePlayerAt(Landmark::StartCar, {2.1f, 0.2f, 0});
    ASSERT_TRUE(game.CanTap("GetInButton"));
    game.Tap("GetInButton");
    ASSERT_TRUE(game.RunUntil([&] { return Interactions().inVehicle; }, 4s));
    Vehicle& car = *Interactions().LastDrivableVehicle;
    game.Wait(1s);
    EXPECT_TRUE(game.Shows("Burgess"));
    game.Wait(3.8s);
    // 4.8 s after the ride began he is still on his way into the seat, and the way out is not
    // offered. At 5.2 s his hips must rest within 3 centimetres of the driver's place.
    EXPECT_FALSE(game.IsShown("GetOutButton"));
    game.Wait(0.4s);
    EXPECT_THAT(Hero().GetHips()->Position(), IsNear(car.VehiclePoints.DriverPosition->Position(), 0.03f));
    EXPECT_EQ(PlayerManager::Instance()->PlayerAsTarget(), car.CurrentDriver);

    const Vec3 start = game.PlayerPosition();
    game.Hold("Gas", 1.5s);
    EXPECT_GT(Distance(game.PlayerPosition(), start), 3);
    game.Tap("GetOutButton");
    game.Wait(3.2s);
    EXPECT_TRUE(car.SimpleModel->IsActive());
    // A parked car keeps only its simple model: the wheels are off, and the controller, interior
    // and hit box are back in their pools for the next car.
    EXPECT_FALSE(car.Wheels->IsActive() || IsOut("CarController") || IsOut("BurgessInterior") || IsOut("DriverHitBox"));
    EXPECT_EQ(HealthOf(car), 1000);
    // A second ride in the same car shows that the first left nothing behind that blocks it.
    GetIn();
    game.Tap("GetOutButton");
    game.Wait(1.5s);
    ExpectWalking(game);
}

TEST_F(TrafficPlay, EveryCarIsQuickOffTheLineHoldsItsTopSpeedAndCornersWithoutSpinningOrRolling) {
    const Spot ground = OpenGround();
    for (const VehicleList model : {VehicleList::Pipit, VehicleList::Drayman, VehicleList::Falchion}) {
        SCOPED_TRACE(EnumName(model));
        Vehicle& car = ParkAt(ground, model);
        GetIn();
        CarController& controller = *car.controller.As<CarController>();
        game.KeyDown("W");
        // Quick means 60 within four seconds; the seven that follow take it to its top speed, in
        // sixth gear.
        EXPECT_TRUE(game.RunUntil([&] { return car.Speed() > 60; }, 4s));
        game.Wait(7s);
        EXPECT_NEAR(car.Speed(), car.MaxSpeed, 2);
        EXPECT_EQ(controller.Gear(), 6);

        // Steers right, left and right again with the gas held. In each of the 90 frames the car
        // must stay upright, 0.99 being a tilt of about 8 degrees, and must move within 15 degrees
        // of where it points.
        for (const char* turn : {"D", "A", "D"}) {
            game.KeyDown(turn);
            for (int frame = 0; frame < 90; ++frame) {
                game.RunFrames();
                ASSERT_GT(car.Object().Up().y, 0.99f);
                ASSERT_LT(Angle(car.MainRigidbody()->Velocity(), car.Object().Forward()), 15);
            }
            // The turn itself is checked as well, since a car that ignored the steering would pass
            // the two limits above.
            EXPECT_GT(std::abs(car.MainRigidbody()->AngularVelocity().y), 0.4f);
            game.KeyUp(turn);
        }
        game.KeyUp("W");

        game.KeyDown("S");
        // Half a second after S the car is still rolling forwards, so this is braking, with light
        // and sound. Six seconds later it is reversing, at half its top speed and with a negative
        // reading.
        game.Wait(0.5s);
        EXPECT_TRUE(controller.VehicleSpecific.As<CarSpecific>()->Taillights[0]->IsActive());
        EXPECT_TRUE(controller.BrakeAudioSource->IsPlaying());
        game.Wait(6s);
        EXPECT_NEAR(car.Speed(), -car.MaxSpeed / 2, 2);
        game.KeyUp("S");

        // The car goes back with the hero still in it, which puts him out. The pause comes before
        // the next model is parked on the same spot.
        PoolManager::Instance()->ReturnToPool(car.Object());
        game.Wait(6s);
    }
}

TEST_F(TrafficPlay, TheDrivingUpgradesMakeACarQuickerAndFaster) {
    const Spot ground = OpenGround();
    // Times the run from 30 to 100, which leaves out the pull-away, and then reads the top speed.
    // The car is pooled afterwards, so each call starts from the same place.
    const auto sprintTimeAndTopSpeed = [&] {
        Vehicle& car = ParkAt(ground);
        GetIn();
        game.KeyDown("W");
        EXPECT_TRUE(game.RunUntil([&] { return car.Speed() > 30; }, 4s));
        const float began = Time::Now();
        EXPECT_TRUE(game.RunUntil([&] { return car.Speed() > 100; }, 6s));
        const float sprint = Time::Now() - began;
        game.Wait(7s);
        game.KeyUp("W");
        const float top = car.Speed();
        PoolManager::Instance()->ReturnToPool(car.Object());
        game.Wait(6s);
        return std::pair(sprint, top);
    };
    sprintTimeAndTopSpeed();  // A drive begins in the gear in which the one before ended.
    const auto [plainSprint, plainTop] = sprintTimeAndTopSpeed();
    for (const StatsList stat : {StatsList::DrivingMaxSpeed, StatsList::CarAcceleration}) {
        StatsManager::SaveStat(stat, StatsMas::MaxPoints);
    }
    // Saving the points is not enough: the hero takes them over here, and the next drive depends
    // on it.
    Hero().UpdateStats();
    const auto [sprint, top] = sprintTimeAndTopSpeed();
    EXPECT_LT(sprint, plainSprint * 0.8f);
    EXPECT_NEAR(top, plainTop * 1.3f, 3);
}

TEST_F(TrafficPlay, ADriverHasNoCrosshairAndNoWeaponButton) {
    ParkAt(OpenGround());
    const Image& crosshair = *TargetManager::Instance()->CrosshairImage;
    GetIn();
    EXPECT_FALSE(crosshair.IsEnabled());
    EXPECT_FALSE(game.IsShown("Hud/Weapon"));
    // The key has to be shut off as well as the button, or the panel would open at the wheel.
    game.TapKey("Tab");
    EXPECT_FALSE(game.IsShown("WeaponPanel"));
    game.Tap("GetOutButton");
    game.Wait(3.2s);
    EXPECT_TRUE(crosshair.IsEnabled());
    game.Tap("Hud/Weapon");
    EXPECT_TRUE(game.IsShown("WeaponPanel"));
}

// Ten for each metre per second of the impact, of which the hull shrugs off its share.
TEST_F(TrafficPlay, AWallStopsACarAndCostsTenHealthForEachMetrePerSecond) {
    const Spot ground = OpenGround();
    Vehicle& car = ParkAt(ground);
    GetIn();
    // The share of damage that gets through. With a defence of 0.1 it would be 0.9, and the 300 of
    // a hit at 30 metres per second would cost 270.
    const float kept = 1 - car.GetVehicleStatus()->Defence.GetValue(DamageType::Collision);
    EXPECT_LT(kept, 1);
    AddWall(ground.Offset({0, 2, 3}), {200, 4, 0.3f});
    const auto ram = [&](Vec3 velocity) {
        // Each run starts from the same spot with the car already facing along its velocity, so
        // the speed of the impact is the one given.
        car.Object().SetPositionAndRotation(ground.Position, LookRotation(velocity));
        car.MainRigidbody()->SetVelocity(velocity);
        game.Wait(0.6s);
        EXPECT_LT(car.Object().Position().z, ground.Offset({0, 0, 2}).z);
    };
    // By the rule this bump would cost 30, yet the health must stay whole: slow contact is free.
    ram({0, 0, 3});
    EXPECT_EQ(HealthOf(car), 1000);
    ram({0, 0, 30});
    EXPECT_NEAR(HealthOf(car), 1000 - 300 * kept, 8 * kept);
    EXPECT_FALSE(IsOut("ScrapeSparks"));
    // A glancing hit, fast along the wall and slow into it. About 20.6 metres per second goes in,
    // and the car must scrape along with sparks and not stop dead.
    ram({20, 0, 5});
    EXPECT_TRUE(IsOut("ScrapeSparks"));
    EXPECT_GT(car.Speed(), 50);
}

TEST_F(TrafficPlay, AKerbDoesNoDamageAndTwoCarsThatCollideDamageEachOtherOnce) {
    const Spot ground = OpenGround();
    Vehicle& car = ParkAt(ground, VehicleList::Falchion);
    GetIn();
    // The kerb is 0.3 high but centred on the ground, so only 0.15 stands out. It covers 6 to 10
    // metres ahead, well before the other car at 30.
    AddWall(ground.Offset({0, 0, 8}), {9, 0.3f, 4});
    Vehicle& other = PoolManager::Instance()->GetFromPool(Cars::Of(VehicleList::Drayman), ground.Offset({0, 0, 30}));
    car.MainRigidbody()->SetVelocity({0, 0, 40});
    game.Wait(0.5s);
    // After half a second at about 40 metres per second the kerb is behind and the other car not
    // yet reached, so the full 900 shows that the kerb cost nothing.
    EXPECT_EQ(HealthOf(car), 900);
    game.Wait(0.4s);
    const float kept = 1 - car.GetVehicleStatus()->Defence.GetValue(DamageType::Collision);
    // Both lose the same 365 before their defence. A crash counted twice would take about 730, far
    // outside the allowance of 20.
    EXPECT_NEAR(900 - HealthOf(car), 365 * kept, 20 * kept);
    EXPECT_NEAR(1400 - HealthOf(other), 365 * kept, 20 * kept);
    EXPECT_GT(other.Speed(), 30);
    EXPECT_EQ(other.GetVehicleStatus()->LastHitOwner, car.CurrentDriver);
}

TEST_F(TrafficPlay, LeavingAtSpeedIsATumbleAndABlockedDoorPutsTheHeroOutOnTheOtherSide) {
    const Spot ground = OpenGround();
    Vehicle& car = ParkAt(ground);
    GetIn();
    car.MainRigidbody()->SetVelocity({0, 0, 18});
    game.Tap("GetOutButton");
    // At 18 metres per second he doesn't step out but falls as a ragdoll, and he has to get up
    // from it by himself.
    ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(Hero().CurrentRagdoll()); }, 1.2s));
    ASSERT_TRUE(game.RunUntil([&] { return Hero().IsLive(); }, 15s));
    ExpectWalking(game);

    Vehicle& second = ParkAt(ground);
    GetIn();
    // The wall takes up -1.55 to -1.25 on the driver's side, right at the door, so he has to come
    // out at a positive x, on the other side.
    AddWall(ground.Offset({-1.4f, 1, 0}), {0.3f, 2, 1});
    game.Tap("GetOutButton");
    game.Wait(0.5s);
    EXPECT_GT(second.Object().InverseTransformPoint(game.PlayerPosition()).x, 1.3f);
    EXPECT_TRUE(Hero().IsLive());
}

TEST_F(TrafficPlay, AKerbAtTheDoorDoesNotBlockIt) {
    const Spot ground = OpenGround();
    Vehicle& car = ParkAt(ground);
    GetIn();
    // On the same side as a blocking wall, but only 0.15 above the ground: he must step out over
    // it, at a negative x.
    AddWall(ground.Offset({-1.6f, 0, 0}), {0.8f, 0.3f, 4});
    game.Tap("GetOutButton");
    game.Wait(2s);
    EXPECT_LT(car.Object().InverseTransformPoint(game.PlayerPosition()).x, -1);
}

TEST_F(TrafficPlay, AfterTenSecondsOfWalkingTheHeroIsSimplySeated) {
    const Spot ground = OpenGround();
    Vehicle& car = ParkAt(ground);
    game.PlacePlayerAt(ground.Offset({2, 0, 0}));
    // Stands between the hero and the car, 4 high and 40 long, so he can't get round to the door
    // in time.
    AddWall(ground.Offset({1.2f, 2, 0}), {0.2f, 4, 40});
    game.Tap("GetInButton");
    // Still outside after 9.5 s. The next 6 s cover the end of the ten-second limit and the time
    // it takes to be seated, after which he must sit exactly as after a normal entry.
    game.Wait(9.5s);
    EXPECT_FALSE(Interactions().inVehicle);
    game.Wait(6s);
    EXPECT_THAT(Hero().GetHips()->Position(), IsNear(car.VehiclePoints.DriverPosition->Position(), 0.03f));
    game.Tap("GetOutButton");
    game.Wait(1.5s);
    ExpectWalking(game);
}

TEST_F(TrafficPlay, TheNearestCarThatCanBeEnteredIsOffered) {
    const Spot ground = OpenGround();
    Vehicle& first = ParkAt(ground);
    Vehicle& nearer = PoolManager::Instance()->GetFromPool(Cars::Of(VehicleList::Pipit), ground.Offset({-3.6f, 0, 0}));
    game.Wait(0.3s);
    EXPECT_EQ(Interactions().LastDrivableVehicle, &nearer);
    // The tag bars the nearer car, so the offer must pass to the other without anyone moving.
    nearer.Object().Tag = "Racer";
    game.Wait(0.3s);
    EXPECT_EQ(Interactions().LastDrivableVehicle, &first);
    PoolManager::Instance()->ReturnToPool(first.Object());
    PoolManager::Instance()->ReturnToPool(nearer.Object());
    game.Wait(0.3s);
    EXPECT_FALSE(game.IsShown("GetInButton"));
}

TEST_F(TrafficPlay, ADamagedCarSmokesBurnsAndLeavesAWreckThatGathersItsWheels) {
    const Spot ground = OpenGround();
    Vehicle& car = ParkAt(ground);
    game.PlacePlayerAt(ground.Offset({-30, 0, 0}));
    const std::pair<float, const char*> stages[] = {{740, "VehicleSteam"}, {540, "VehicleSmoke"}, {240, "VehicleFire"}};
    for (const auto& [health, smoke] : stages) {
        // Each stage is approached in two hits. From 1000 the first takes 240 and leaves 760,
        // without steam yet; the second takes 20 and brings it to exactly 740, where the steam
        // must start.
        car.GetVehicleStatus()->OnHit(DamageType::Bullet, Hero(), HealthOf(car) - health - 20, {}, {});
        EXPECT_FALSE(IsOut(smoke));
        car.GetVehicleStatus()->OnHit(DamageType::Bullet, Hero(), 20, {}, {});
        EXPECT_TRUE(IsOut(smoke));
    }
    game.Wait(2.5s);
    // The last stage left 240, so the fire has taken 30 in these 2.5 s. It goes on burning until
    // the car is destroyed.
    EXPECT_EQ(HealthOf(car), 210);

    ASSERT_TRUE(game.RunUntil([&] { return !car.IsLive(); }, 22s));
    const Ref<DestroyedCar> wreck = Scenes::Find<DestroyedCar>();
    game.Wait(0.5s);
    // Half a second after the blast the wreck is still in the air and its wheels have flown out to
    // both sides.
    EXPECT_GT(wreck->Object().Position().y, ground.Position.y + 1.5f);
    EXPECT_LT(wreck->LeftWheels[0]->Object().Position().x, -2);
    EXPECT_GT(wreck->RightWheels[0]->Object().Position().x, 2);
    game.Wait(4.6s);
    EXPECT_FALSE(wreck->IsLive() || wreck->LeftWheels[0]->IsLive() || IsOut("VehicleFire"));
    // The wreck, its wheels and the fire are gone again, and the pooled car has its full health
    // back for its next use.
    EXPECT_EQ(HealthOf(car), 1000);
}

TEST_F(TrafficPlay, AWreckKillsItsDriverAndTheSameCarServesAgain) {
    const Spot ground = OpenGround();
    // Once standing and once at speed. The second round also shows that the car destroyed in the
    // first comes back with its wheels on.
    for (const float speed : {0.f, 20.f}) {
        SCOPED_TRACE(speed);
        Vehicle& car = ParkAt(ground, VehicleList::Falchion);
        EXPECT_TRUE(car.Wheels->IsActive());
        GetIn();
        car.MainRigidbody()->SetVelocity({0, 0, speed});
        car.GetVehicleStatus()->Die();
        // Checked without a frame in between: the parts must go back to their pools within the
        // call itself.
        EXPECT_FALSE(IsOut("CarController") || IsOut("FalchionInterior") || IsOut("DriverHitBox"));
        game.Wait(1.5s);
        EXPECT_TRUE(Hero().Dead && Hero().CurrentRagdoll());
        ASSERT_TRUE(game.RunUntil([&] { return !Hero().Dead && game.CanTap("Move"); }, 30s));
        ExpectWalking(game);
    }
}

TEST_F(TrafficPlay, ACarThatIsPooledUnderThePlayerPutsHimOutAndComesBackAsNew) {
    const Spot ground = OpenGround();
    Vehicle& car = ParkAt(ground);
    GetIn();
    game.KeyDown("W");
    game.Wait(1s);
    // Pooled while driving with the key held down, the least tidy moment for it.
    PoolManager::Instance()->ReturnToPool(car.Object());
    game.KeyUp("W");
    EXPECT_FALSE(Interactions().inVehicle || IsOut("CarController") || IsOut("BurgessInterior"));

    // The pool must hand out the very same car, or the checks below would say nothing about what
    // the ride left in it.
    ASSERT_EQ(&PoolManager::Instance()->GetFromPool(Cars::Of(VehicleList::Burgess), ground.Offset({20, 0, 0})), &car);
    game.Wait(4s);
    EXPECT_TRUE(car.Wheels->IsActive() && car.SimpleModel->IsActive());
    // Four seconds later it stands where it was put, so neither the old speed nor the old throttle
    // came back with it.
    EXPECT_THAT(car.Object().Position(), IsNear(ground.Offset({20, 0, 0}), 0.05f));
    ExpectWalking(game);
}

TEST_F(TrafficPlay, ATeleportWaitsUntilThePlayerIsOutAndTakesHimThroughWallsInMidFall) {
    const Spot ground = OpenGround();
    ParkAt(ground);
    GetIn();
    // Both places are 30 metres up with a wall between them that rises to 40, so the second can't
    // be reached by moving there, only by being set down.
    const Vec3 aloft = ground.Offset({20, 30, 0}), beyond = ground.Offset({40, 30, 0});
    AddWall(ground.Offset({30, 20, 0}), {1, 40, 40});
    Interactions().TeleportPlayerToPosition(aloft, {});
    game.Wait(1s);
    // Asked for while he is seated, the teleport is kept and not dropped: he stays with the car
    // now and is moved once he is out.
    EXPECT_THAT(game.PlayerPosition(), IsNear(ground.Position, 1));
    game.Tap("GetOutButton");
    ASSERT_TRUE(game.RunUntil([&] { return Distance(game.PlayerPosition(), aloft) < 1; }, 3s));

    game.Wait(0.4s);
    Interactions().TeleportPlayerToPosition(beyond, {});
    game.Wait(0.2s);
    // Only x is compared, as he is falling all the while and his height keeps changing.
    EXPECT_NEAR(game.PlayerPosition().x, beyond.x, 0.5f);
}

TEST_F(TrafficPlay, DeepWaterStallsTheCarAndDrownsWhoeverStaysInIt) {
    ClearStreets();
    Vehicle& car = ParkAt(Landmark::Quay);
    GetIn();
    const float health = game.PlayerHealth();
    game.KeyDown("W");
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("You are drowning."); }, 12s));
    game.KeyUp("W");
    game.Wait(2s);
    // The engine has stalled, yet he goes on losing health for as long as he stays inside.
    EXPECT_FALSE(car.controller->EngineAudioSource->IsPlaying());
    EXPECT_LT(game.PlayerHealth(), health - 10);

    game.Tap("GetOutButton");
    game.Wait(4s);
    // Out of the car he swims, and the warning must go with the danger.
    EXPECT_TRUE(Hero().IsSwiming);
    EXPECT_FALSE(game.Shows("You are drowning."));
}

TEST_F(TrafficPlay, ASirenRunsOnlyWhileItsOwnOfficerSitsInTheCar) {
    PoolManager& pool = *PoolManager::Instance();
    const Template officer("BareOfficer", [](SceneObject& root) { root.Add<DummyDriver>(); });
    // The officer is made a child of the car after it has left the pool, so the siren has to
    // notice him arriving, not only find him at the start.
    const auto patrol = [&](float x) -> PoliceSiren& {
        SceneObject& car = pool.GetFromPool(Cars::Police(), City::At(Landmark::StartSquare).Offset({x, 0, 5})).Object();
        pool.GetFromPool(officer).SetParent(car);
        game.Wait(0.3s);
        return *car.Get<PoliceSiren>();
    };
    PoliceSiren& siren = patrol(-2);
    EXPECT_TRUE(siren.SirenAudioSource->IsPlaying() && siren.RedLight->IsActive() && !siren.BlueLight->IsActive());
    // Red comes first, and half a second later the lights have changed over; the two are never
    // expected on together.
    game.Wait(0.5s);
    EXPECT_TRUE(siren.BlueLight->IsActive() && !siren.RedLight->IsActive());
    EXPECT_NE(siren.RedMark->IsActive(), siren.BlueMark->IsActive());

    const Ref<DummyDriver> puppet = siren.Object().GetInChildren<DummyDriver>();
    pool.ReturnToPool(puppet);
    EXPECT_FALSE(siren.SirenAudioSource->IsPlaying() || siren.BlueLight->IsActive() || siren.RedMark->IsActive());
    // The siren must let go of the officer, or the next car he is handed to would still set off
    // this one.
    EXPECT_FALSE(puppet->DummyExitEvent.HasSubscribers());

    const PoliceSiren& second = patrol(2);
    EXPECT_TRUE(second.SirenAudioSource->IsPlaying());
    // Here only the event is raised and the officer stays in the car: the siren answers to the
    // event itself, not just to his return to the pool.
    second.Object().GetInChildren<DummyDriver>()->DummyExitEvent();
    EXPECT_FALSE(second.SirenAudioSource->IsPlaying());
}
