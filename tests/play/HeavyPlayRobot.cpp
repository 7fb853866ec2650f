#include "content/city/CityPlaces.h"
#include "content/hero/Hero.h"
#include "content/people/People.h"
#include "content/scenes/Layers.h"
#include "content/vehicles/Cars.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/characters/player/PlayerManager.h"
#include "game/characters/ragdoll/RagdollStatus.h"
#include "game/core/pool/PoolManager.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/combat/SmartHumanoidController.h"
#include "game/npc/health/BaseStatusNPC.h"
#include "game/progression/ads/HelpfullAdsManager.h"
#include "game/vehicles/DestroyedCar.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/ai/TouringCar.h"
#include "game/vehicles/transformer/CarTransformer.h"
#include "game/vehicles/transformer/DrivableCarForTransformer.h"
#include "game/vehicles/transformer/Transformer.h"
#include "game/vehicles/transformer/TransformerAutopilot.h"
#include "game/world/doors/TriggerVolumes.h"
#include "game/world/traffic/TrafficManager.h"
#include "support/PlayTest.h"

namespace Content {
namespace {

using Duration = TestWorld::Duration;
constexpr Duration TPose = 0.3s;
constexpr Duration Change = 3.54s;

bool SoundPlays(std::string_view name) {
    return std::ranges::any_of(Scenes::FindAll<AudioSource>(), [&](const Ref<AudioSource>& source) {
        return source->IsPlaying() && source->Clip() && source->Clip()->Name().starts_with(name);
    });
}

/// The hero as the robot, on open ground, without offers of help.
class HeavyPlayRobot : public WorldPlayTest {
protected:
    explicit HeavyPlayRobot(std::uint64_t seed = 1) : WorldPlayTest(seed) {}

    void SetUp() override {
        WorldPlayTest::SetUp();
        Scenes::Find<HelpfullAdsManager>()->HelpTimerLength = Infinity;
    }

    static PlayerInteractionsManager& Interactions() { return *PlayerInteractionsManager::Instance(); }
    static Player& Body() { return *Interactions().Player(); }
    static Transformer& Robot() { return *Body().Transformer; }
    static TrafficManager& Traffic() { return *TrafficManager::Instance(); }

    void BecomeTheRobot(Landmark place = Landmark::Lawn) {
        Traffic().AllowSpawnTraffic(false);
        Scenes::Find<TouringCar>(Inactive::Include)->SetEnabled(false);
        game.PlacePlayerAt(place);
        PlayerManager::Instance()->SwitchPlayer(RobotTemplate());
        game.Wait(1s);
    }

    /// Returns as the car form has been taken and the player drives it.
    DrivableVehicle& FoldUp() {
        EXPECT_TRUE(game.CanTap("OnGroundControls/Transformation"));
        game.Tap("OnGroundControls/Transformation");
        EXPECT_TRUE(game.RunUntil([] { return Interactions().inVehicle; }, 5s));
        return *Interactions().LastDrivableVehicle;
    }

    /// Returns when the robot is back on its feet with its controls, at the lawn.
    void ComeBack(Vec3 offset = {}) {
        ASSERT_TRUE(game.RunUntil([&] { return !Body().Dead && game.CanTap("OnGroundControls/Transformation"); }, 40s));
        game.PlacePlayerAt(Landmark::Lawn, offset);
        game.Wait(1.1s);
    }

    static Ref<VehicleStatus> StatusOf(SceneObject& car) { return car.Get<DrivableVehicle>()->GetVehicleStatus(); }
};

TEST_F(HeavyPlayRobot, ActionFoldsTheRobotIntoACarThatItDrivesAndWhoseDamageShowsOnItsHealth) {
    BecomeTheRobot();
    ASSERT_TRUE(Body().IsTransformer);
    EXPECT_FALSE(game.IsShown("OnGroundControls/GetInButton"));
    const Vec3 start = Body().Object().Position();

    game.Tap("OnGroundControls/Transformation");
    EXPECT_TRUE(SoundPlays("TransformationMain"));
    EXPECT_TRUE(Robot().transformating);
    game.Wait(TPose + 0.1s);
    EXPECT_TRUE(Robot().transformationModel->IsActive());
    EXPECT_FALSE(Robot().robotModel->IsActive());
    // The collider grows with the animation, and is whole as it ends.
    const Vec3 designed{1.9f, 0.95f, 4.3f};
    const float share = Robot().transformationCollider->Size().z / designed.z;
    EXPECT_GT(share, 0);
    EXPECT_LT(share, 0.1f);
    game.Wait(Change - 0.4s);
    EXPECT_FALSE(Interactions().inVehicle);
    EXPECT_GT(Robot().transformationCollider->Size().z, designed.z * 0.85f);
    ASSERT_TRUE(game.RunUntil([] { return Interactions().inVehicle; }, 0.6s));

    DrivableVehicle& car = *Interactions().LastDrivableVehicle;
    EXPECT_TRUE(car.Object().Get<DrivableCarForTransformer>());
    EXPECT_EQ(Robot().currentForm, TransformerForm::Car);
    EXPECT_FALSE(Robot().transformating);
    EXPECT_THAT(car.Object().Position(), IsNear(start, 0.3f));
    EXPECT_TRUE(game.CanTap("Car/Transformation"));
    EXPECT_FALSE(game.IsShown("Car/GetOutButton"));

    game.Hold("Car/Gas", 2s);
    EXPECT_GT(Distance(car.Object().Position(), start), 5);

    // Hits on the car are hits on the robot, and a hit on the robot shows on the car's next one.
    VehicleStatus& status = *car.GetVehicleStatus();
    const float before = Body().Health.Current;
    status.OnHit(DamageType::Bullet, nullptr, 40, car.Object().Position(), {});
    EXPECT_LT(Body().Health.Current, before);
    EXPECT_FLOAT_EQ(Body().Health.Current, status.Health.Current);
    Body().Health.Change(-10);
    status.OnHit(DamageType::Bullet, nullptr, 1, car.Object().Position(), {});
    EXPECT_FLOAT_EQ(status.Health.Current, Body().Health.Current);

    game.KeyDown("S");
    ASSERT_TRUE(game.RunUntil([&] { return car.Speed() < 1; }, 6s));
    game.KeyUp("S");
    const Ref<SceneObject> form = car.Object();
    game.Tap("Car/Transformation");
    EXPECT_TRUE(Robot().transformating);
    EXPECT_FALSE(Interactions().inVehicle);
    EXPECT_FALSE(form->IsActive());
    EXPECT_FALSE(status.HealthPartner);
    ASSERT_TRUE(game.RunUntil([] { return !Robot().transformating; }, Change + 0.2s));
    EXPECT_EQ(Robot().currentForm, TransformerForm::Robot);
    EXPECT_TRUE(Robot().robotModel->IsActive());
    EXPECT_LT(Body().Health.Current, Body().Health.Max);
    // The pooled car no longer shares the robot's health.
    const float hurt = Body().Health.Current;
    status.OnHit(DamageType::Bullet, nullptr, 30, {}, {});
    EXPECT_FLOAT_EQ(Body().Health.Current, hurt);

    game.HoldStick("Move", {0, 1}, 1.5s);
    EXPECT_GT(Distance(Body().Object().Position(), car.Object().Position()), 1);
    EXPECT_NEAR(Body().Object().Position().y, start.y, 0.5f);
}

TEST_F(HeavyPlayRobot, TheRobotFoldsUpAsItRunsAndUnfoldsAsItsCarDrives) {
    BecomeTheRobot();
    Hands::Finger stick = game.PushStick("Move", {0, 1});
    game.Wait(1s);
    ASSERT_GT(Length(Flat(Body().rigidbody->Velocity())), 2);
    game.Tap("OnGroundControls/Transformation");
    EXPECT_TRUE(Robot().transformating);
    game.Wait(TPose + 0.1s);
    // From the start of the animation it stands still, stick or no stick.
    const Vec3 folding = Body().Object().Position();
    stick.Lift();
    ASSERT_TRUE(game.RunUntil([] { return Interactions().inVehicle; }, Change + 0.5s));
    DrivableVehicle& car = *Interactions().LastDrivableVehicle;
    EXPECT_THAT(Flat(car.Object().Position()), IsNear(Flat(folding), 0.5f));

    Hands::Finger gas = game.Press("Car/Gas");
    game.Wait(2.5s);
    ASSERT_GT(car.Speed(), 3);
    const Vec3 driving = car.Object().Position();
    game.Tap("Car/Transformation");
    gas.Lift();
    EXPECT_TRUE(Robot().transformating);
    EXPECT_FALSE(car.Object().IsActive());
    // It comes out where the car was, upright and at rest, and walks off when the change is over.
    EXPECT_LT(Distance(Flat(Body().Object().Position()), Flat(driving)), 3);
    ASSERT_TRUE(game.RunUntil([] { return !Robot().transformating; }, Change + 0.2s));
    EXPECT_EQ(Robot().currentForm, TransformerForm::Robot);
    EXPECT_NEAR(Dot(Body().Object().Up(), Axis::Up), 1, 0.01f);
    EXPECT_LT(Length(Body().rigidbody->Velocity()), 1);
    EXPECT_NEAR(Body().Object().Position().y, driving.y, 0.6f);
    const Vec3 standing = Body().Object().Position();
    game.HoldStick("Move", {0, 1}, 1.5s);
    EXPECT_GT(Distance(Body().Object().Position(), standing), 2);
}

TEST_F(HeavyPlayRobot, TheRobotsCarFormBurnsOutIntoAWreckAndTheRobotComesBackFromIt) {
    BecomeTheRobot();
    DrivableVehicle& car = FoldUp();
    const Ref<SceneObject> form = car.Object();
    game.Wait(0.5s);
    const Vec3 place = form->Position();
    car.GetVehicleStatus()->OnHit(DamageType::Explosion, nullptr, 2 * Body().Health.Max, car.Object().Position(),
                                  Axis::Up);
    EXPECT_TRUE(Body().Dead);
    EXPECT_FALSE(form->IsActive());
    EXPECT_FALSE(Body().Object().Parent());
    const Ref<DestroyedCar> wreck = Scenes::Find<DestroyedCar>();
    ASSERT_TRUE(wreck);
    game.Wait(2s);
    EXPECT_LT(Distance(wreck->Object().Position(), place), 15);

    ComeBack();
    EXPECT_FLOAT_EQ(Body().Health.Current, Body().Health.Max);
    DrivableVehicle& again = FoldUp();
    EXPECT_FLOAT_EQ(again.GetVehicleStatus()->Health.Current, Body().Health.Max);
}

TEST_F(HeavyPlayRobot, UnderALowRoofOnlyTheFailureSoundPlaysAndASecondPressWithinASecondIsIgnored) {
    BecomeTheRobot();
    DrivableVehicle& car = FoldUp();
    game.Wait(1.1s);

    // Anything within four metres above the robot's place keeps it folded.
    SceneObject& roof = SceneObject::Create("LowRoof");
    roof.SetLayer(Layer::SimpleStaticObject);
    roof.Add<BoxCollider>(Vec3{8, 0.3f, 8}, car.Object().Position() + Vec3{0, 3.2f, 0});
    game.Tap("Car/Transformation");
    EXPECT_TRUE(SoundPlays("Fail"));
    EXPECT_FALSE(SoundPlays("TransformationMain"));
    EXPECT_FALSE(Robot().transformating);
    // The failure sound has died away, but the attempt's second has not: nothing is heard.
    game.Wait(0.8s);
    ASSERT_FALSE(SoundPlays("Fail"));
    game.Tap("Car/Transformation");
    EXPECT_FALSE(SoundPlays("Fail"));
    game.Wait(0.3s);
    game.Tap("Car/Transformation");
    EXPECT_TRUE(SoundPlays("Fail"));
    EXPECT_EQ(Robot().currentForm, TransformerForm::Car);
    EXPECT_TRUE(Interactions().inVehicle);

    roof.Destroy();
    game.Wait(1.1s);
    game.Tap("Car/Transformation");
    EXPECT_TRUE(Robot().transformating);
    ASSERT_TRUE(game.RunUntil([] { return !Robot().transformating; }, Change + 0.2s));
    EXPECT_EQ(Robot().currentForm, TransformerForm::Robot);
}

TEST_F(HeavyPlayRobot, ARobotThatDiesFoldingOrInItsCarComesBackWholeAndFoldsAgain) {
    BecomeTheRobot();
    const Vec3 designed{1.9f, 0.95f, 4.3f};

    // Killed halfway through folding up.
    game.Tap("OnGroundControls/Transformation");
    game.Wait(TPose + 1.5s);
    Body().Die();
    EXPECT_FALSE(Robot().transformating);
    EXPECT_FALSE(Body().rigidbody->IsKinematic());
    ComeBack();

    // The collider grows to its designed size again, and the car that the dead robot left keeps its own health.
    DrivableVehicle& car = FoldUp();
    EXPECT_FALSE(Robot().transformationCollider->Object().IsActive());
    EXPECT_EQ(StatusOf(car.Object())->HealthPartner, Ref<HitEntity>(Body()));
    Body().Die();
    EXPECT_FALSE(StatusOf(car.Object())->HealthPartner);
    const float health = Body().Health.Current;
    StatusOf(car.Object())->OnHit(DamageType::Bullet, nullptr, 30, {}, {});
    EXPECT_FLOAT_EQ(Body().Health.Current, health);

    ComeBack({0, 0, 10});
    EXPECT_EQ(Robot().currentForm, TransformerForm::Robot);
    game.Tap("OnGroundControls/Transformation");
    game.Wait(TPose + Change - 0.1s);
    EXPECT_THAT(Robot().transformationCollider->Size(), IsNear(designed, 0.1f));
    ASSERT_TRUE(game.RunUntil([] { return Interactions().inVehicle; }, 1s));
}

TEST_F(HeavyPlayRobot, ARobotCarOfTheTrafficHuntsTheStandingHeroAndUnfoldsIntoARobotThatFightsHim) {
    Body().Immortal = true;
    Scenes::Find<TouringCar>(Inactive::Include)->SetEnabled(false);
    Traffic().MaxCountPedestrians = 0;
    Traffic().MaxCountVehicles = 1;
    const Spot stand = City::At(Landmark::Straight);
    game.PlacePlayerAt(stand.Offset({6, 0, 0}), stand.Yaw);
    ASSERT_TRUE(game.RunUntil([] { return Time::SinceSceneLoad() > 25; }, 30s));
    // Away from a fast-spawn area, and within the traffic's first minute, no robot car comes.
    EXPECT_EQ(Traffic().TransformerCount(), 0);
    EXPECT_FALSE(FastSpawnArea::PlayerInArea());

    // The area first knows him once its volume has seen him; a spawn pass before that would fill the one free place
    // with a civil car, so the streets are cleared only then.
    Scenes::Find<FastSpawnArea>()->Object().SetPosition(game.PlayerPosition());
    ASSERT_TRUE(game.RunUntil([] { return FastSpawnArea::PlayerInArea(); }, 1s));
    Traffic().AllowSpawnTraffic(false);
    EXPECT_EQ(Traffic().VehicleCount(), 0);
    Traffic().AllowSpawnTraffic(true);
    ASSERT_TRUE(game.RunUntil([] { return Traffic().TransformerCount() == 1; }, 10s));
    EXPECT_TRUE(FastSpawnArea::PlayerInArea());
    const Ref<TransformerAutopilot> pilot = Scenes::Find<TransformerAutopilot>();
    ASSERT_TRUE(pilot);
    const Ref<DrivableVehicle> car = pilot->Object().GetInParents<DrivableVehicle>();
    EXPECT_EQ(car->GetVehicleStatus()->Faction, Faction::Transformer);
    const float robotHealth = People::Robot()->StatusNpc->Health.Max;
    EXPECT_FLOAT_EQ(car->GetVehicleStatus()->Health.Max, robotHealth);

    ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(pilot->transformer); }, 60s));
    const Ref<BaseNPC> robot = pilot->transformer->Get<BaseNPC>();
    EXPECT_FALSE(car->Object().IsActive());
    EXPECT_LT(Distance(robot->Object().Position(), game.PlayerPosition()), 22);
    EXPECT_TRUE(robot->Object().Get<Transformer>()->transformating);
    EXPECT_EQ(Traffic().TransformerCount(), 1);
    ASSERT_TRUE(game.RunUntil(
        [&] {
            return robot->Object().Get<Transformer>()->currentForm == TransformerForm::Robot &&
                   !robot->Object().Get<Transformer>()->transformating;
        },
        Change + 0.2s));
    ASSERT_TRUE(robot->Brain());
    EXPECT_TRUE(game.RunUntil([&] { return robot->Brain()->EnemyTarget() == Ref<HitEntity>(Body()); }, 2s));
    // The hero stands below its reach, so it pounds the ground before him rather than punch.
    EXPECT_TRUE(game.RunUntil([&] { return Body().LastDamageType == DamageType::Explosion; }, 20s));
    EXPECT_EQ(Body().LastHitOwner, Ref<HitEntity>(robot->StatusNpc));

    // The robot holds the traffic's one robot slot until it goes back to its pool.
    robot->StatusNpc->Die();
    PoolManager::Instance()->ReturnToPool(robot->Object());
    EXPECT_EQ(Traffic().TransformerCount(), 0);
}

TEST_F(HeavyPlayRobot, EachRobotCarOfTheTrafficHasHealthOfItsOwnAndLeavesAWreck) {
    Traffic().AllowSpawnTraffic(false);
    const Spot spot = City::At(Landmark::Lawn);
    PoolManager& pool = *PoolManager::Instance();
    DrivableVehicle& first = pool.GetFromPool(Cars::RoadRobotCar(), spot.Offset({-4, 0, 0}), spot.Rotation());
    DrivableVehicle& second = pool.GetFromPool(Cars::RoadRobotCar(), spot.Offset({4, 0, 0}), spot.Rotation());
    game.Wait(0.5s);
    const float full = People::Robot()->StatusNpc->Health.Max;
    first.GetVehicleStatus()->OnHit(DamageType::Bullet, nullptr, 100, {}, {});
    EXPECT_LT(first.GetVehicleStatus()->Health.Current, full);
    EXPECT_FLOAT_EQ(second.GetVehicleStatus()->Health.Current, full);
    EXPECT_FLOAT_EQ(People::Robot()->StatusNpc->Health.Current, full);

    first.GetVehicleStatus()->Die();
    game.Wait(0.5s);
    EXPECT_FALSE(first.Object().IsActive());
    const Ref<DestroyedCar> wreck = Scenes::Find<DestroyedCar>();
    ASSERT_TRUE(wreck);
    game.Wait(2s);
    EXPECT_GT(wreck->Object().Position().y, spot.Position.y - 1);
    EXPECT_LT(Distance(wreck->Object().Position(), spot.Position), 15);
}

TEST_F(HeavyPlayRobot, TheHeroTakesARobotCarAndDrivesIt) {
    Traffic().AllowSpawnTraffic(false);
    const Spot spot = City::At(Landmark::Lawn);
    game.PlacePlayerAt(spot.Offset({-2.2f, 0, 0}), spot.Yaw);
    DrivableVehicle& car = PoolManager::Instance()->GetFromPool(Cars::RoadRobotCar(), spot.Position, spot.Rotation());
    game.Wait(0.5s);
    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("GetInButton"); }));
    game.Tap("GetInButton");
    ASSERT_TRUE(game.RunUntil([&] { return Interactions().inVehicle && Interactions().IsPossibleGetOut(); }, 9s));
    game.Hold("Car/Gas", 2s);
    EXPECT_GT(Distance(car.Object().Position(), spot.Position), 5);
    // He sits in it, as in any car.
    EXPECT_THAT(Body().GetHips()->Position(), IsNear(car.VehiclePoints.DriverPosition->Position(), 0.03f));
}

TEST_F(HeavyPlayRobot, TheRobotBoughtJustAfterADriveGetsNoWayIntoOrdinaryCars) {
    Traffic().AllowSpawnTraffic(false);
    Scenes::Find<TouringCar>(Inactive::Include)->SetEnabled(false);
    const Spot spot = City::At(Landmark::Lawn);
    game.PlacePlayerAt(spot.Offset({-2.2f, 0, 0}), spot.Yaw);
    DrivableVehicle& car =
        PoolManager::Instance()->GetFromPool(Cars::Of(VehicleList::Falchion), spot.Position, spot.Rotation());
    game.Wait(0.5s);
    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("GetInButton"); }));
    game.Tap("GetInButton");
    ASSERT_TRUE(game.RunUntil([&] { return Interactions().inVehicle && Interactions().IsPossibleGetOut(); }, 9s));
    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("GetOutButton"); }, 6s));
    game.Tap("GetOutButton");
    ASSERT_TRUE(game.RunUntil([&] { return !Interactions().inVehicle; }, 5s));

    // The robot comes while the buttons of the last ride still wait to come back.
    PlayerManager::Instance()->SwitchPlayer(RobotTemplate());
    game.Wait(6s);
    EXPECT_FALSE(game.IsShown("GetInButton"));
    // Nor does the key of that button put him in: he would sit in it with nothing to hold him up.
    Interactions().GetIntoVehicle();
    game.Wait(3s);
    EXPECT_FALSE(Interactions().inVehicle);
    EXPECT_NE(Body().Object().Parent(), &car.Object());
    EXPECT_GT(Body().Object().Position().y, spot.Position.y - 1);
}

/// On this seed, a robot car of the traffic comes to the depot's gate about half a minute after the hero has been in
/// its yard.
class HeavyPlayRobotAtTheGate : public HeavyPlayRobot {
protected:
    HeavyPlayRobotAtTheGate() : HeavyPlayRobot(7) {}
};

// Its smash throws the hero down. Pounded where he lay, his bones never came to rest for him to get up, and a fresh
// hero who stood at the gate looking into the yard died some seconds after a blow from behind without once being
// able to act again.
TEST_F(HeavyPlayRobotAtTheGate, ARobotLetsTheHeroItKnockedDownGetUpBeforeItPoundsHimAgain) {
    game.PlacePlayerAt(Landmark::Lawn);
    game.Wait(100s);
    const Spot depot = City::At(Landmark::Depot);
    game.PlacePlayerAt(depot.Position, depot.Yaw);
    game.Wait(5s);
    game.PlacePlayerAt(depot.Offset({0, 0, 26}), depot.Yaw + 180);
    Body().Health.Setup(Body().Health.Max, Body().Health.Max);
    ASSERT_EQ(Body().Health.Current, 100);

    int knockDowns = 0, risings = 0, blowsOnTheGround = 0;
    Ref<SceneObject> lying;
    std::vector<Ref<RagdollStatus>> heard;
    // The minute holds several of its blows.
    (void)game.RunUntil(
        [&] {
            const Ref<SceneObject> ragdoll = Body().CurrentRagdoll();
            if (ragdoll && ragdoll != lying) {
                ++knockDowns;
                const Ref<RagdollStatus> health = ragdoll->GetInChildren<RagdollStatus>();
                // The last of them, in which he dies, cannot get up and has no health of its own.
                if (health && !std::ranges::count(heard, health)) {
                    heard.push_back(health);
                    health->DamageEvent.Subscribe(
                        &Body(), [&](float, Ref<HitEntity> owner) { blowsOnTheGround += owner.Is<BaseStatusNPC>(); });
                }
            }
            if (lying && !ragdoll) ++risings;
            lying = ragdoll;
            return Body().Dead;
        },
        60s);
    EXPECT_GE(knockDowns, 2);
    EXPECT_GE(risings, knockDowns - 1);
    EXPECT_EQ(blowsOnTheGround, 0);
}
}
}
