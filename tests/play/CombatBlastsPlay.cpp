/*
 * Fires rockets, missiles, blasts and fires on the lawn and at the docks, and checks whom they
 * hurt, what they push and what they leave behind. Victims are mostly dummies with a large store
 * of health, so a loss can be read as maximum minus current. Pool counters show whether
 * projectiles and smoke have been handed back. Many checks depend on the waits before them,
 * because flight, physics and fading need game time.
 */
#include "CombatPlay.h"
#include "content/city/fixtures/Props.h"
#include "content/effects/Explosions.h"
#include "content/vehicles/Cars.h"
#include "content/weapons/Projectiles.h"
#include "engine/physics/Physics.h"
#include "game/characters/ragdoll/RagdollStatus.h"
#include "game/combat/areas/DamageCollider.h"
#include "game/combat/areas/DamageOverTimeArea.h"
#include "game/combat/explosions/Explosion.h"
#include "game/combat/projectiles/HomingProjectile.h"
#include "game/npc/health/HumanoidStatusNPC.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleStatus.h"

using namespace Content;

namespace {

// The blast has no owner. The losses expected further down fit a linear fall-off that reaches zero
// at 8 units.
void Detonate(Vec3 position, float damage) {
    PoolManager::Instance()->GetFromPool(Explosions::Rocket(), position).Init(nullptr, damage, 8);
}

}

TEST_F(CombatPlay, ARocketFliesToACarAndLeavesItsSmokeBehind) {
    Wield(WeaponNameList::RPG);
    TiltViewTo(-3);
    DrivableVehicle& car = Pool().GetFromPool(Cars::Of(VehicleList::Burgess), InSights(20), Euler(0, 45, 0));
    game.Wait(0.5s);
    bool wrecked = false;
    car.GetVehicleStatus()->DiedEvent.Subscribe(&car, [&] { wrecked = true; });
    Attack();
    game.RunFrames(3);
    EXPECT_NEAR(Length(Scenes::Find<Projectile>()->Object().Get<RigidBody>()->Velocity()), 50, 0.1f);
    // At 50 units a second the rocket covers 30 units in this time, enough to reach a car about 20
    // away.
    game.Wait(0.6s);
    EXPECT_EQ(InUse(Projectiles::Rocket()), 0);
    EXPECT_TRUE(wrecked);
    // The rocket is already back in its pool here, so the trail must live on apart from it and be
    // returned later by itself.
    EXPECT_EQ(Pool().GetConfig("SmokeTrail")->ItemsInUse, 1);
    game.Wait(2.5s);
    EXPECT_EQ(Pool().GetConfig("SmokeTrail")->ItemsInUse, 0);
}

TEST_F(CombatPlay, ARocketAtArmsLengthExplodesAtOnceAndOneIntoTheSkyIsTakenBack) {
    // The hero stands within reach of his own blast and has to be fit for the second shot.
    Hero().Immortal = true;
    Hero().SetRDFullInvul(true);
    Wield(WeaponNameList::RPG);
    Gun().IsFiniteAmmo = false;
    SceneObject& wall = AddWall(OnLawn({0, 0, 0.8f}));
    const HitEntity& bystander = AddDummy(OnLawn({-2, 0, -1}));
    Attack();
    // There is no wait after Attack, so the rocket must have burst and gone back by the time the
    // shot is registered.
    EXPECT_EQ(InUse(Projectiles::Rocket()), 0);
    EXPECT_GT(Lost(bystander), 0);

    wall.Destroy();
    Gun().RechargeFinish();
    TiltViewTo(45);
    Attack();
    // The two checks bracket the rocket's lifetime: still in use after 29 seconds, returned by
    // 30.5.
    game.Wait(29s);
    EXPECT_EQ(InUse(Projectiles::Rocket()), 1);
    game.Wait(1.5s);
    EXPECT_EQ(InUse(Projectiles::Rocket()), 0);
}

TEST_F(CombatPlay, AMissileFollowsItsTargetButNotIntoThePool) {
    // The 0.4 seconds put the missile in flight before the caller moves or removes the target.
    const auto launchAt = [&](HitEntity& target) -> SceneObject& {
        SceneObject& missile = Pool().GetFromPool(Projectiles::HomingMissile(), OnLawn({-15, 2, 0}));
        missile.Get<HomingProjectile>()->Init(target, nullptr, Projectile::Unchanged, 1, DamageType::Explosion, 0);
        game.Wait(0.4s);
        return missile;
    };
    HitEntity& walker = AddDummy(OnLawn({10, 0, 10}));
    launchAt(walker);
    // The target shifts ten units after launch, so a missile that kept its first aim would miss.
    walker.Object().SetPosition(OnLawn({10, 0, 20}));
    game.Wait(2s);
    EXPECT_GT(Lost(walker), 100);

    HumanoidStatusNPC& person = AddPerson(OnLawn({10, 0, 10}));
    const SceneObject& missile = launchAt(person);
    // Once the target is pooled, the missile has to finish at the spot where it last stood instead
    // of chasing the pooled object.
    Pool().ReturnToPool(person.Object().Root());
    game.Wait(2s);
    EXPECT_LT(Length(Flat(missile.Position() - OnLawn({10, 0, 10}))), 0.5f);
}

TEST_F(CombatPlay, ABlastFallsOffStopsAtWallsAndThrowsPeopleAndCars) {
    const Vec3 center = OnLawn({0, 1, 14});
    const HitEntity& near = AddDummy(OnLawn({2.4f, 0, 14}));
    const HitEntity& far = AddDummy(OnLawn({-7.4f, 0, 14}));
    const HitEntity& sheltered = AddDummy(OnLawn({0, 0, 18}));
    AddWall(OnLawn({0, 0, 17}));
    DrivableVehicle& car = Pool().GetFromPool(Cars::Of(VehicleList::Burgess), OnLawn({3, 0, 10}));
    HumanoidStatusNPC& person = AddPerson(OnLawn({-3, 0, 12}));
    game.Wait(0.5s);

    Detonate(center, 40);
    // The dummy's capsule has a radius of 0.4, so its surface is 2.4 - 0.4 = 2 units away: 40 * (1
    // - 2 / 8) = 30. The far one is 7 units away: 40 * (1 - 7 / 8) = 5.
    EXPECT_NEAR(Lost(near), 30, 1);
    EXPECT_NEAR(Lost(far), 5, 1);
    // The wall at 17 stands between the blast at 14 and this dummy at 18.
    EXPECT_EQ(Lost(sheltered), 0);
    game.RunFrames(3);
    EXPECT_GT(car.MainRigidbody()->Velocity().y, 0.5f);
    game.Wait(1s);
    // The hips are dereferenced from here on, so the test has to stop if the person was not turned
    // into a ragdoll.
    ASSERT_TRUE(person.GetRagdollHips());
    const Vec3 hips = person.GetRagdollHips()->Position();
    EXPECT_GT(Distance(hips, center), 5);

    // The wounds of a fallen person are read from the status found under the hips, not from the
    // standing figure's.
    const RagdollStatus& lying = *person.GetRagdollHips()->GetInChildren<RagdollStatus>();
    const float health = lying.Health.Current;
    Detonate(hips + Vec3{0.5f, 0.2f, 0}, 10);
    // The hips are about 0.54 units from the blast, and 10 * (1 - 0.54 / 8) is about 9.3. Damage
    // applied per bone would come to a multiple of that.
    EXPECT_NEAR(health - lying.Health.Current, 9.3f, 0.8f) << "once, however many bones it reaches";

    const float beforeFire = lying.Health.Current;
    Template("Fire", [](SceneObject& root) { Projectiles::BuildFireArea(root, 4, 4, 0); }).Instantiate(hips);
    game.Wait(0.5s);
    EXPECT_NEAR(beforeFire - lying.Health.Current, 20, 5) << "and so does a fire";
}

TEST_F(CombatPlay, ABlastKnocksStreetFurnitureLoose) {
    const SceneObject& prop = City::PropTemplate(City::Prop::Bin).Instantiate(OnLawn({0, 0, 14}));
    game.RunFrames(2);
    const Vec3 place = prop.Position();
    // With zero damage the push alone has to break the bin loose.
    Detonate(place + Vec3{1, 0.2f, 0}, 0);
    game.Wait(1s);
    EXPECT_GT(Distance(prop.Position(), place), 0.5f);
}

TEST_F(CombatPlay, TenBlastsInACrowdThrowNobodyOutOfTheWorld) {
    // Integer arithmetic lays out three rows of four: i = 6 gives x = 2 * 2 - 3 = 1 and z = 13 + 1
    // * 2 = 15.
    for (int i = 0; i < 12; ++i) AddPerson(OnLawn({i % 4 * 2 - 3, 0, 13 + i / 4 * 2}));
    for (int i = 0; i < 10; ++i) Detonate(OnLawn({i * 0.3f, 0.3f, 14}), 30);
    game.Wait(4s);

    int bones = 0;
    for (const Ref<RigidBody>& body : Scenes::FindAll<RigidBody>()) {
        // A ragdoll has many bodies, so its hips stand for the whole person and the count below
        // tells how many people were thrown.
        if (body->Object().Name != "hips") continue;
        ++bones;
        EXPECT_GT(body->Object().Position().y, City::SeaLevel - 3);
        EXPECT_LT(Distance(body->Object().Position(), Feet()), 150);
    }
    EXPECT_GE(bones, 12);
    ExpectNoPoolRanDry();
}

TEST_F(CombatPlay, AFireBombLeavesAFireThatBurnsOnlyThoseInIt) {
    Wield(WeaponNameList::FLASH);
    TiltViewTo(-10);
    Attack();
    game.Wait(1s);
    const Ref<DamageOverTimeArea> fire = Scenes::FindObject("BurningGround(Clone)")->Get<DamageOverTimeArea>();
    const Vec3 middle = WithY(fire->Object().Position(), Feet().y);
    // The dummy stands near the edge, to be reached only when the fire has grown.
    HitEntity& atTheRim = AddDummy(middle + Axis::Right * 3.8f);
    HitEntity& vanishing = AddDummy(middle + Axis::Left);
    game.PlacePlayerAt(middle);
    game.Wait(0.1s);
    // Switching the dummy off inside the fire takes it away without it walking out. After it wakes
    // elsewhere its losses must stand still, so the fire may not keep it on its list of victims.
    vanishing.Object().SetActive(false);
    game.Wait(0.1s);
    vanishing.Object().SetPosition(OnLawn({20, 0, 0}));
    vanishing.Object().SetActive(true);
    const float lostInside = Lost(vanishing);
    game.Wait(2s);
    EXPECT_GT(Lost(Hero()), 35);
    EXPECT_GT(Lost(atTheRim), 0) << "it spreads";
    EXPECT_EQ(Lost(vanishing), lostInside);

    game.PlacePlayerAt(Landmark::Lawn, {-15, 0, 0});
    game.Wait(0.1s);
    const float health = game.PlayerHealth();
    game.Wait(5s);
    // Health may rise again by itself, so the check allows for more than before but not for less.
    EXPECT_GE(game.PlayerHealth(), health);
    ASSERT_FALSE(fire->IsActive());

    // Used again, it begins small.
    const float lostAtTheRim = Lost(atTheRim);
    // Without growth the fire keeps the size it starts with. The dummy at the rim would lose
    // health again if the earlier spread had been carried over.
    fire->GrowPerSecond = 0;
    fire->Activate();
    game.Wait(1.1s);
    EXPECT_EQ(Lost(atTheRim), lostAtTheRim);
}

TEST_F(CombatPlay, TheHazardsOfTheDocksHurt) {
    for (const char* name : {"FuelFire", "LiveTransformer"}) {
        SCOPED_TRACE(name);
        const SceneObject& hazard = *Scenes::Active().Find(name);
        game.PlacePlayerAt(hazard.TransformPoint({0, 0, 2.6f}), hazard.EulerAngles().y + 180);
        game.Wait(2.5s);
        // Lost compares with the maximum, so refilling here discards harm taken while waiting and
        // measures the walk into the hazard alone.
        Hero().Health.Setup(1000, 1000);
        game.HoldStick("Move", {0, 1}, 0.55s);
        game.Wait(1s);
        EXPECT_GT(Lost(Hero()), 5);
    }

    DeadPlane& trap = *Scenes::Find<DeadPlane>(Inactive::Include);
    const Vec3 rest = trap.Object().Position();
    game.PlacePlayerAt(rest + trap.m_ActivateOffset * 2.f, trap.Object().EulerAngles().y + 180);
    game.Wait(2.5s);
    TiltViewTo(-4);
    // The victim stands halfway to the activation point and one unit to the side, in the trap's
    // reach but off the line of the hero's rope.
    HumanoidStatusNPC& person = AddPerson(rest + trap.m_ActivateOffset / 2.f + trap.Object().Right());
    Motor().UseRope = true;
    for (const auto& button : Motor().ShootRopeButtons) button->SetActive(true);
    game.Hold("ShootRope", 0.1s);
    // The victim is checked once the trap starts to withdraw; its resting place is checked only
    // after the withdrawal has ended.
    ASSERT_TRUE(game.RunUntil([&] { return trap.State == DeadPlane::ActiveState::DeactiveProcess; }));
    EXPECT_GT(Lost(person), 0);
    ASSERT_TRUE(game.RunUntil([&] { return trap.State == DeadPlane::ActiveState::Deactivate; }));
    game.RunFrames(2);
    EXPECT_LT(Distance(trap.Object().Position(), rest), 0.001f);
}

// Two weapons, two elevations and four running directions make sixteen shots. A shot that burst on
// its owner would leave no projectile to find.
TEST_F(CombatPlay, NoLauncherHitsItsOwnerWhicheverWayHeWasFacing) {
    for (const WeaponNameList name : {WeaponNameList::RPG, WeaponNameList::Launcher}) {
        Wield(name);
        Gun().IsFiniteAmmo = false;
        for (const float elevation : {5.f, 50.f}) {
            for (const Vec2& stick : {Vec2{0, 1}, Vec2{0, -1}, Vec2{1, 0}, Vec2{-1, 0}}) {
                SCOPED_TRACE(fmt::format("{} at {} moving {} {}", Gun().Name, elevation, stick.x, stick.y));
                game.PlacePlayerAt(Landmark::Lawn);
                game.Wait(1.2s);
                TiltViewTo(elevation);
                Gun().RechargeFinish();
                Hands::Finger running = game.PushStick("Move", stick);
                game.Wait(0.7s);
                Attack();
                // The view is taken right after the shot, since the camera may move on during the
                // following wait.
                const Vec3 view = View().RenderCamera->Object().Forward();
                game.Wait(0.15s);
                running.Lift();
                const Ref<Projectile> shot = Scenes::Find<Projectile>();
                ASSERT_TRUE(shot);
                const Vec3 velocity = shot->Object().Get<RigidBody>()->Velocity();
                EXPECT_LT(Angle(velocity, view), 15);
                // Removing the shot keeps the next round's search from finding this one.
                shot->DeInit();
            }
        }
    }
}
