/*
 * Plays the two mechs, Strider and Harvestman, from the depot yard through walking, turning,
 * shooting, deep water and wrecking, and checks the camera behind them. The usual path is Park,
 * which takes a mech from the pool with the hero beside it, then Board, which waits until the mech
 * has its controller. Only from then on can the movement and gun controllers be read, since
 * getting out takes them away again. Tests that go through both models hand their mechs and wrecks
 * back to the pool, because the next round draws from the same one.
 */
#include "HeavyPlay.h"

#include <filesystem>

#include "content/city/CityPlaces.h"
#include "content/vehicles/Cars.h"
#include "content/vehicles/mechs/Mechs.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/camera/CameraManager.h"
#include "game/combat/aiming/TargetManager.h"
#include "game/combat/projectiles/HomingProjectile.h"
#include "game/combat/projectiles/RangeWeaponProjectile.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/input/panels/ControlPanels.h"
#include "game/vehicles/DestroyedCar.h"
#include "game/vehicles/mech/DrivableMech.h"
#include "game/vehicles/mech/MechAnimationController.h"
#include "game/vehicles/mech/MechController.h"
#include "game/vehicles/mech/MechGunController.h"

using namespace Game;

namespace {

/// Degrees that the mech's front (its −z) points to, from the world's −z, to the right.
float Heading(const SceneObject& mech) {
    // A front of (-1, 0, 0) gives atan2(1, 0), which is 90; the result lies between -180 and 180.
    const Vec3 front = -mech.Forward();
    return std::atan2(-front.x, -front.z) * RadToDeg;
}

// Takes the short way round, with its sign: from 170 to -100 the difference is -270, which becomes
// 90.
float Turned(float from, float to) {
    return std::remainder(to - from, 360.f);
}

/// Takes a mech from the pool, facing east; the hero stands by its right side, looking the way its guns will point.
DrivableMech& Park(GameDriver& game, VehicleList model, const Content::Spot& spot) {
    // Yaw 180 makes the hero look along the world's −z, where the mech's front points once it is
    // boarded.
    game.PlacePlayerAt(spot.Offset({2.2f, 0, 0}), 180);
    game.Wait(2.5s);
    DrivableVehicle& vehicle =
        PoolManager::Instance()->GetFromPool(Content::Mechs::Of(model), spot.Position, Euler(0, 90, 0));
    game.Wait(0.5s);
    return *vehicle.Object().Get<DrivableMech>();
}

// Valid only while somebody drives: the controller is empty before boarding and again after the
// driver has left.
MechController& MechControllerOf(DrivableMech& mech) {
    return *mech.controller.As<MechController>();
}

Animator& AnimatorOf(DrivableMech& mech) {
    return *mech.AnimationController->animator;
}

// The name of the animator's current state, which the tests compare with names such as
// "MechSitting" and "Move".
std::string State(DrivableMech& mech) {
    return std::string(AnimatorOf(mech).CurrentState().Name);
}

/// Returns once it stands and walks at the stick's bidding.
void Board(GameDriver& game, DrivableMech& mech) {
    // A failed ASSERT leaves this helper only; the test that called it goes on.
    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("GetInButton"); }));
    game.Tap("GetInButton");
    // Waits for the controller as well as the button, since the tests read the one and tap the
    // other straight afterwards.
    ASSERT_TRUE(game.RunUntil([&] { return mech.controller && game.CanTap("Mech/GetOutButton"); }, 5s));
}

/// Whether the footstep loop is heard at some moment within `limit`.
bool StepsHeard(GameDriver& game, DrivableMech& mech, TestWorld::Duration limit) {
    return game.RunUntil(
        [&] {
            // The same source also plays the sound of a quick turn, so playing is not enough: the
            // clip has to be the footsteps.
            const AudioSource& source = *MechControllerOf(mech).EngineAudioSource;
            return source.Clip() == MechControllerOf(mech).FootStepsClip && source.IsPlaying();
        },
        limit);
}

/// Saved only when HEAVY_PICTURES names a folder, to be looked at.
void Picture(GameDriver& game, const std::string& name) {
    if (const char* folder = std::getenv("HEAVY_PICTURES")) game.Screenshot(std::filesystem::path(folder) / name);
}

// A seated hero hangs under the mech's object in the scene, so his place in the tree tells whether
// he is in.
bool Aboard(DrivableMech& mech) {
    return PlayerInteractionsManager::Instance()->Player()->Object().IsUnder(mech.Object());
}

}

TEST_F(HeavyPlay, BothMechsWaitSittingInTheDepotYard) {
    const Content::Spot depot = Content::City::At(Content::Landmark::Depot);
    game.PlacePlayerAt(depot.Offset({0, 0, 12}), depot.Yaw + 180);
    game.Wait(3s);
    std::vector<VehicleList> found;
    for (const Ref<DrivableMech>& mech : Scenes::FindAll<DrivableMech>()) {
        const SceneObject& body = mech->Object();
        // Mechs that stand elsewhere in the city do not count; only those within 15 m of the depot
        // are compared.
        if (Distance(body.Position(), depot.Position) > 15) continue;
        found.push_back(mech->VehicleSpecificPrefab->Name);
        EXPECT_NEAR(body.Position().y, depot.Position.y, 0.3f);
        EXPECT_EQ(State(*mech), "MechSitting");
    }
    // The scene may list them in either order. Sorting puts them in the enum's order, which the
    // expected list has to follow, and a second mech of one kind would fail as well.
    std::ranges::sort(found);
    EXPECT_EQ(found, (std::vector{VehicleList::Strider, VehicleList::Harvestman}));
}

// The button keeps whatever picture it was last given, so a kind without one of its own shows the vehicle before it.
TEST_F(HeavyPlay, TheGetInButtonOfAMechShowsAPictureOfItsOwnAndNotTheLastVehiclesOne) {
    const Content::Spot ground = OpenGround();
    const auto shown = [] { return PlayerInteractionsManager::Instance()->GetInIcon->Sprite; };
    // The motorcycle comes first so that the button holds a picture that is not a mech's.
    Motorcycle& bike = ParkAt({ground.Offset({0, 0, 20})});
    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("GetInButton"); }));
    const SpritePtr bikes = shown();
    ASSERT_TRUE(bikes);
    PoolManager::Instance()->ReturnToPool(bike.Object());

    for (const VehicleList model : {VehicleList::Strider, VehicleList::Harvestman}) {
        SCOPED_TRACE(EnumName(model));
        DrivableMech& mech = Park(game, model, ground);
        ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("GetInButton"); }));
        EXPECT_TRUE(shown());
        // A picture left over from the motorcycle would be set, and so pass the check above, but
        // it would equal this one.
        EXPECT_NE(shown(), bikes);
        PoolManager::Instance()->ReturnToPool(mech.Object());
        game.Wait(0.5s);
    }
}

TEST_F(HeavyPlay, EachMechStandsUpWalksWithFootstepsAndSitsDownWhenLeft) {
    for (const VehicleList model : {VehicleList::Strider, VehicleList::Harvestman}) {
        SCOPED_TRACE(EnumName(model));
        DrivableMech& mech = Park(game, model, OpenGround());
        // Taken while the mech sits, as the height to compare with after the walk.
        const float ground = mech.Object().Position().y;
        Board(game, mech);
        // Boarded facing east, it turns at once to the world's forward axis.
        EXPECT_NEAR(Angle(mech.Object().Rotation(), Quat{}), 0, 1);

        const Vec3 start = mech.Object().Position();
        // The stick stays pushed until it is lifted below, so the mech walks while the steps are
        // listened for and for three seconds more.
        auto stick = game.PushStick("Mech/Move", {0, 1});
        EXPECT_TRUE(StepsHeard(game, mech, 3s));
        game.Wait(3s);
        Picture(game, EnumName(model) + "-walking.png");
        stick.Lift();
        const Vec3 walked = mech.Object().Position() - start;
        // It walks its front first, which is the world's −z.
        EXPECT_LT(walked.z, -4);
        EXPECT_LT(std::abs(walked.x), 1.5f);
        EXPECT_NEAR(mech.Object().Position().y, ground, 0.5f);

        game.Tap("Mech/GetOutButton");
        game.Wait(0.5s);
        // Half a second after the driver left, the mech is still on its way down, so its animator
        // has to keep running. By three seconds it sits, and the animator is off.
        EXPECT_EQ(State(mech), "MechSitDown");
        EXPECT_TRUE(AnimatorOf(mech).IsEnabled());
        game.Wait(2.5s);
        EXPECT_FALSE(AnimatorOf(mech).IsEnabled());
        EXPECT_EQ(State(mech), "MechSitting");
        // Leaving also gives up the guns, frees the body's lock on X and takes the hero out from
        // under the mech.
        EXPECT_FALSE(mech.GunController());
        EXPECT_EQ(mech.MainRigidbody()->Locks().X, false);
        EXPECT_FALSE(Aboard(mech));
        PoolManager::Instance()->ReturnToPool(mech.Object());
    }
}

TEST_F(HeavyPlay, AMechBoardedAgainWhileItSitsDownStillWalks) {
    DrivableMech& mech = Park(game, VehicleList::Strider, OpenGround());
    Board(game, mech);
    game.Tap("Mech/GetOutButton");
    // One second falls within the sitting down, which the test above gives three seconds to
    // finish.
    game.Wait(1s);
    ASSERT_FALSE(Aboard(mech));
    // Back in before the sitting down is over, when its animator was to be switched off.
    Board(game, mech);
    // Waits past the moment when the first exit would have switched the animator off; if that
    // still happened, the mech could not walk below.
    game.Wait(3s);
    EXPECT_TRUE(AnimatorOf(mech).IsEnabled());
    const Vec3 start = mech.Object().Position();
    game.HoldStick("Mech/Move", {0, 1}, 2s);
    EXPECT_GT(Distance(mech.Object().Position(), start), 2);
}

TEST_F(HeavyPlay, TheStriderTurnsAQuarterOnASideButtonAndAboutOnFullBackStick) {
    DrivableMech& mech = Park(game, VehicleList::Strider, OpenGround());
    Board(game, mech);
    const float heading = Heading(mech.Object());

    // Held for long, the button turns it once, and the turn sounds once.
    auto button = game.Press("Mech/TurnRight");
    game.Wait(0.2s);
    EXPECT_EQ(State(mech), "MechRight90");
    // Kept for the comparison below: the turn has to play a clip of its own and not the footsteps.
    const AudioClipPtr side = MechControllerOf(mech).EngineAudioSource->Clip();
    EXPECT_GT(MechControllerOf(mech).timerForSpecialSound, 0);
    game.Wait(2.5s);
    button.Lift();
    game.Wait(0.5s);
    // The button was down for 2.7 s; a second quarter in that time would have made it 180.
    EXPECT_NEAR(Turned(heading, Heading(mech.Object())), 90, 5);
    EXPECT_EQ(State(mech), "Move");
    EXPECT_NE(side, MechControllerOf(mech).FootStepsClip);

    game.HoldStick("Mech/Move", {0, -1}, 3.5s);
    game.Wait(0.5s);
    // An about turn on top of the quarter makes 270, which Turned gives as -90, so only the size
    // is compared.
    EXPECT_NEAR(std::abs(Turned(heading, Heading(mech.Object()))), 90, 5);
    EXPECT_TRUE(mech.AnimationController->QuickTurnsAvailable());
}

TEST_F(HeavyPlay, TheHarvestmanLiesOnTheSlopeAndTurnsItsTurretWithTheView) {
    Content::Spot spot = OpenGround();
    constexpr float Slope = 12;
    // The ramp is a box 2 m thick whose centre lies 1 m under its origin, so its upper face runs
    // through the origin, 1 m above the slab, and tilts about that point.
    SceneObject& ramp = SceneObject::Create("Ramp");
    ramp.SetLayer(Content::Layer::Terrain);
    ramp.SetPositionAndRotation(spot.Offset({0, 1, 0}), Euler(Slope, 0, 0));
    ramp.Add<BoxCollider>(Vec3{60, 2, 60}, Vec3{0, -1, 0});
    // Half a metre above the middle of the ramp, so that the mech comes down on it and does not
    // start inside it.
    spot.Position = spot.Offset({0, 1.5f, 0});

    DrivableMech& mech = Park(game, VehicleList::Harvestman, spot);
    Board(game, mech);
    game.Wait(3s);
    // The whole rotation is compared, heading included: boarding turns the mech to the world's
    // axes, and the ramp has no yaw of its own.
    EXPECT_NEAR(Angle(mech.Object().Rotation(), ramp.Rotation()), 0, 3);

    SceneObject& camera = CameraManager::Instance()->RenderCamera->Object();
    // The second drag is twice the first and goes the other way, so the turret has to follow to
    // both sides.
    for (const float drag : {600.f, -1200.f}) {
        game.Drag("Mech/Look", {drag, 0});
        game.Wait(1s);
        // The guns point along the part's −z. Both directions are laid flat, so only the heading
        // counts, and 0.95 allows about 18 degrees between them.
        const Vec3 guns = -WithY(mech.rotatedPart->Forward(), 0), view = WithY(camera.Forward(), 0);
        EXPECT_GT(Dot(Normalized(guns), Normalized(view)), 0.95f);
    }
}

TEST_F(HeavyPlay, BothFireTwoLasersAndAMissileAtWhatTheViewCovers) {
    for (const VehicleList model : {VehicleList::Strider, VehicleList::Harvestman}) {
        SCOPED_TRACE(EnumName(model));
        const Content::Spot spot = OpenGround();
        DrivableMech& mech = Park(game, model, spot);
        Board(game, mech);
        MechGunController& guns = *mech.GunController();
        // Read after boarding, when the status knows its driver; the lasers have to name the same
        // one as their owner further down.
        const Ref<HitEntity> driver = mech.GetVehicleStatus()->GetVehicleDriver();
        ASSERT_TRUE(driver);
        // A van where the first beam met the ground.
        game.Tap("Mech/Fire");
        // The tap fires one round at nothing in particular, and the place it hit becomes the van's
        // place, so the next rounds need no aiming.
        const Vec3 aim = guns.rangedWeapon1->LastHitPosition;
        // Keeps the van, and the missile's blast on it, clear of the mech, whose own health must
        // not change.
        ASSERT_GT(Distance(aim, spot.Position), 8);
        VehicleStatus& target =
            *PoolManager::Instance()->GetFromPool(Content::Cars::Of(VehicleList::Drayman), aim).GetVehicleStatus();
        game.Wait(0.5s);
        // Read half a second after the van appeared, so what it loses while it settles is not put
        // down to the guns.
        const float health = mech.GetVehicleStatus()->Health.Current, targetHealth = target.Health.Current;

        // The counters end with this round of the loop, and so must what listens for them: the pooled guns go on to
        // serve the next mech.
        const Tracked listener;
        int beams = 0;
        for (const Ref<RangedWeapon>& laser : {guns.rangedWeapon1, guns.rangedWeapon2}) {
            laser->AfterAttackEvent.Subscribe(&listener, [&beams](Weapon&) { ++beams; });
        }
        auto trigger = game.Press("Mech/Fire");
        game.Wait(0.5s);
        Picture(game, EnumName(model) + "-lasers.png");
        game.Wait(0.5s);
        trigger.Lift();
        // Both lasers add to this one counter, so six in a second means three from each if they
        // fire evenly.
        EXPECT_GE(beams, 6);
        EXPECT_LT(target.Health.Current, targetHealth - 100);
        EXPECT_EQ(mech.GetVehicleStatus()->Health.Current, health);
        EXPECT_EQ(guns.rangedWeapon1->WeaponOwner, driver);

        int missiles = 0;
        guns.rangeWeaponProjectile->PerformAttackEvent.Subscribe(&listener, [&missiles](Weapon&) { ++missiles; });
        const float beforeMissile = target.Health.Current;
        game.Hold("Mech/Fire2", 0.3s);
        EXPECT_EQ(missiles, 1);
        // The shot empties the ring; below half right after it and full again three seconds later
        // shows that it recharges.
        EXPECT_LT(guns.RechargeIndicator->FillAmount, 0.5f);
        game.Wait(3s);
        EXPECT_GE(guns.RechargeIndicator->FillAmount, 1);
        // The missile went for the van under the crosshair, and blew up on it.
        EXPECT_LT(target.Health.Current, beforeMissile - 100);
        EXPECT_EQ(target.LastDamageType, DamageType::Explosion);

        EXPECT_EQ(mech.GetVehicleStatus()->Health.Current, health);

        game.Tap("Mech/GetOutButton");
        game.Wait(3s);
        PoolManager::Instance()->ReturnToPool(mech.Object());
        // The status sits on a child of the van, and it is the parent that goes back to the pool.
        PoolManager::Instance()->ReturnToPool(target.Object().Parent());
    }
}

TEST_F(HeavyPlay, DeepWaterPutsTheDriverOutAndTheStickNoLongerWalksTheSpider) {
    const Content::Spot spot = OpenGround();
    // Water is as deep as its object stands above the slab.
    SceneObject& pool = SceneObject::Create("Pool");
    pool.SetLayer(Content::Layer::Water);
    pool.SetPosition(spot.Offset({0, 6, -22}));
    // The box is 6 m high with its centre 3 m under its origin, so the water reaches from the slab
    // up to 6 m. It is 30 m long around a point 22 m away, so it begins 7 m in front of the mech.
    // As a trigger it lets the mech walk in.
    pool.Add<BoxCollider>(Vec3{40, 6, 30}, Vec3{0, -3, 0}).SetTrigger(true);

    DrivableMech& mech = Park(game, VehicleList::Harvestman, spot);
    Board(game, mech);
    auto stick = game.PushStick("Mech/Move", {0, 1});
    // The controller goes when the driver is put out, which is the sign to wait for here.
    ASSERT_TRUE(game.RunUntil([&] { return !mech.controller; }, 20s));
    game.Wait(0.5s);
    EXPECT_EQ(AnimatorOf(mech).GetFloat("Forward"), 0);
    // The stick is still pushed during this second, so any walking left over would show as
    // distance; 0.3 m allows for settling.
    const Vec3 left = mech.Object().Position();
    game.Wait(1s);
    stick.Lift();
    EXPECT_LT(Distance(mech.Object().Position(), left), 0.3f);
    EXPECT_FALSE(Aboard(mech));
}

TEST_F(HeavyPlay, AWreckedMechPutsItsDriverOutBurnsAndComesBackWholeToWalkAgain) {
    for (const VehicleList model : {VehicleList::Strider, VehicleList::Harvestman}) {
        SCOPED_TRACE(EnumName(model));
        const Content::Spot spot = OpenGround();
        DrivableMech& mech = Park(game, model, spot);
        Board(game, mech);
        // One hit of 5000 is more than the 4000 of a whole mech, so it is wrecked at once.
        mech.GetVehicleStatus()->OnHit(DamageType::Explosion, nullptr, 5000, mech.Object().Position(), Axis::Up);
        ASSERT_TRUE(game.RunUntil([&] { return !Interactions().inVehicle; }, 2s));
        // The mech itself is switched off, and a separate wreck object burns in its place.
        EXPECT_FALSE(mech.Object().IsActive());
        EXPECT_FALSE(Aboard(mech));
        const Ref<DestroyedCar> wreck = Scenes::Find<DestroyedCar>();
        ASSERT_TRUE(wreck);
        EXPECT_NE(wreck->Object().Name.find("Wreck"), std::string::npos);
        EXPECT_LT(Distance(wreck->Object().Position(), spot.Position), 3);
        const auto flames = wreck->Object().GetAllInChildren<ParticleSystem>();
        ASSERT_FALSE(flames.empty());
        EXPECT_TRUE(std::ranges::all_of(flames, [](const Ref<ParticleSystem>& layer) { return layer->IsPlaying(); }));
        // The hero has to be alive and active again before he can be placed beside the next mech.
        ASSERT_TRUE(game.RunUntil([&] { return Hero().IsLive() && Hero().Object().IsActive(); }, 20s));
        game.Wait(3s);

        // The pool hands out its vacant objects in turn: take them until the wrecked one comes back.
        bool back = false;
        // Three tries at most, 8, 16 and 24 m from the first place, so that the mechs taken on the
        // way do not stand in one another. The address tells whether it is the same object and not
        // just the same model.
        for (int taken = 0; taken < 3 && !back; ++taken) {
            back = &Park(game, model, {spot.Offset({8.f * static_cast<float>(taken + 1), 0, 0}), 0}) == &mech;
        }
        ASSERT_TRUE(back);
        // Full health shows that the pool gave it back repaired, not with the damage that wrecked
        // it.
        EXPECT_EQ(mech.GetVehicleStatus()->Health.Current, 4000);
        Board(game, mech);
        EXPECT_TRUE(mech.GunController());
        game.HoldStick("Mech/Move", {0, 1}, 2s);
        EXPECT_EQ(State(mech), "Move");
        game.Tap("Mech/GetOutButton");
        game.Wait(3s);
        // Sent back before the next round, which looks for a wreck by type alone and has to find
        // its own.
        PoolManager::Instance()->ReturnToPool(wreck->Object());
    }
}

TEST_F(HeavyPlay, TheLasersHoldFireWhileTheViewIsBehindTheGunsButTheLauncherDoesNot) {
    DrivableMech& mech = Park(game, VehicleList::Strider, OpenGround());
    Board(game, mech);
    MechGunController& guns = *mech.GunController();
    const SceneObject& camera = CameraManager::Instance()->RenderCamera->Object();
    // The guns face the body's backward axis; the view turns round to look along its forward one.
    for (int drag = 0; drag < 12 && Dot(camera.Forward(), mech.Object().Forward()) < 0.6f; ++drag) {
        game.Drag("Mech/Look", {300, 0});
    }
    // The loop stops after twelve drags whether or not the view came round, so this makes sure
    // that it did: 0.6 means within about 53 degrees of the body's forward axis.
    ASSERT_GT(Dot(camera.Forward(), mech.Object().Forward()), 0.6f);
    // Asks the rule directly first, for the view as it is now and for the guns' own direction; the
    // triggers below then show that it is obeyed.
    EXPECT_FALSE(guns.DirectionPermittedForShooting(camera.Forward()));
    EXPECT_TRUE(guns.DirectionPermittedForShooting(-mech.Object().Forward()));

    const Tracked listener;
    int beams = 0, missiles = 0;
    guns.rangedWeapon1->AfterAttackEvent.Subscribe(&listener, [&beams](Weapon&) { ++beams; });
    guns.rangeWeaponProjectile->PerformAttackEvent.Subscribe(&listener, [&missiles](Weapon&) { ++missiles; });
    game.Hold("Mech/Fire", 1s);
    EXPECT_EQ(beams, 0);
    // The shooting animation has to stay away too, not only the beams.
    EXPECT_NE(State(mech), "MechShoot");
    game.Hold("Mech/Fire2", 0.3s);
    EXPECT_EQ(missiles, 1);
}

TEST_F(HeavyPlay, TheStridersGunsWreckAnEmptyHarvestmanWhichBurnsWhereItStood) {
    const Content::Spot spot = OpenGround();
    DrivableMech& strider = Park(game, VehicleList::Strider, spot);
    Board(game, strider);
    MechGunController& guns = *strider.GunController();
    game.Tap("Mech/Fire");
    const Vec3 aim = guns.rangedWeapon1->LastHitPosition;
    // As with the van, the target goes where a first beam landed, and that has to be well away
    // from the shooter.
    ASSERT_GT(Distance(aim, spot.Position), 8);
    DrivableVehicle& target = PoolManager::Instance()->GetFromPool(Content::Mechs::Of(VehicleList::Harvestman), aim);
    game.Wait(0.5s);

    auto lasers = game.Press("Mech/Fire");
    auto launcher = game.Press("Mech/Fire2");
    // Both triggers stay down until the target is switched off, which is how a wrecked mech leaves
    // the scene.
    ASSERT_TRUE(game.RunUntil([&] { return !target.Object().IsActive(); }, 30s));
    lasers.Lift();
    launcher.Lift();
    // Searched by name, since other wrecks may lie in the scene.
    const auto wrecks = Scenes::FindAll<DestroyedCar>();
    const auto wreck = std::ranges::find_if(wrecks, [](const Ref<DestroyedCar>& found) {
        return found->Object().Name.find("HarvestmanWreck") != std::string::npos;
    });
    ASSERT_NE(wreck, wrecks.end());
    game.Wait(1s);
    Picture(game, "Harvestman-wreck.png");
    // Heights are set to zero, so only the place on the ground is compared.
    EXPECT_LT(Distance(WithY((*wreck)->Object().Position(), 0), WithY(aim, 0)), 3);
    for (const Ref<ParticleSystem>& layer : (*wreck)->Object().GetAllInChildren<ParticleSystem>())
        EXPECT_TRUE(layer->IsPlaying());
    // The gunner is unhurt and still aboard.
    EXPECT_TRUE(Aboard(strider));
    EXPECT_EQ(strider.GetVehicleStatus()->Health.Current, 4000);
    game.Tap("Mech/GetOutButton");
    game.Wait(3s);
    PoolManager::Instance()->ReturnToPool((*wreck)->Object());
}

// The HUD may be away as the hero takes his seat; the guns still find the mech's reload ring.
TEST_F(HeavyPlay, AMechBoardedWhileTheHudIsHiddenStillArmsItsGunsWithThePanelsReloadRing) {
    DrivableMech& mech = Park(game, VehicleList::Strider, OpenGround());
    SceneObject& hud = *Scenes::FindObject("UI/Canvas/Game");
    // Hidden only while the hero is put in his seat; the button waited for next needs the HUD
    // back.
    hud.SetActive(false);
    Interactions().InstantEnterVehicle(mech, false);
    hud.SetActive(true);
    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("Mech/GetOutButton"); }, 5s));
    ASSERT_TRUE(mech.GunController());
    // Has to be the very ring on the panel, not merely some ring, or the shot below would not
    // empty the one the player sees.
    EXPECT_EQ(mech.GunController()->RechargeIndicator, MechControlPanel::Instance()->ReloadIndicator);
    game.Hold("Mech/Fire2", 0.3s);
    EXPECT_LT(MechControlPanel::Instance()->ReloadIndicator->FillAmount, 0.5f);
}

// Driven, a mech is seen through by the camera; a wall behind it once drew the view down into its body.
TEST_F(HeavyPlay, AWallBehindAMechBringsTheCameraInOverItAndNotIntoIt) {
    const Camera& camera = *CameraManager::Instance()->RenderCamera;
    for (const VehicleList model : {VehicleList::Strider, VehicleList::Harvestman}) {
        DrivableMech& mech = Park(game, model, OpenGround());
        Board(game, mech);
        game.Wait(2s);
        const SceneObject& hero = PlayerInteractionsManager::Instance()->Player()->Object();
        struct View {
            // Starts at Infinity so that the first part measured replaces it and each nearer one
            // lowers it.
            float room = Infinity;  ///< From the lens to the nearest part's box.
            bool seen = false;
        };
        const auto look = [&] {
            View view;
            const Vec3 lens = camera.Object().Position();
            for (const Ref<MeshRenderer>& part : mech.Object().GetAllInChildren<MeshRenderer>()) {
                // The driver hangs under the mech, so his own meshes would otherwise be measured
                // as parts of it.
                if (part->Object().IsUnder(hero)) continue;
                const Bounds box = part->WorldBounds();
                view.room = std::min(view.room, Distance(box.ClosestPoint(lens), lens));
                // One part is enough: a box 0.2 m wide around its centre has to be in the picture.
                view.seen |= camera.Sees(Bounds::FromCenter(box.Center(), Vec3{0.2f}));
            }
            return view;
        };
        // Nearer than this to a plate of its armour, the picture holds little else.
        constexpr float Room = 0.5f;

        // Boarded, it faces the world's −z, and the view settles behind it.
        const Bounds hull = mech.GetVehicleStatus()->MainCollider->WorldBounds();
        SceneObject& wall = SceneObject::Create("Wall");
        wall.SetLayer(Content::Layer::SimpleStaticObject);
        wall.Add<BoxCollider>(Vec3{20, 12, 0.3f});
        for (const float gap : {2.f, 0.5f}) {
            SCOPED_TRACE(EnumName(model) + " with a wall " + std::to_string(gap) + " m behind");
            // The wall is 12 m high, so a centre 6 m up puts its foot level with the hull's lowest
            // point. Half its thickness is added to the gap, so for 2 m the centre lies 2.15 m
            // behind the hull and the near face exactly 2 m.
            wall.SetPosition({hull.Center().x, hull.Min.y + 6, hull.Max.z + gap + 0.15f});
            game.Wait(3s);
            Picture(game, EnumName(model) + "-wall-" + std::to_string(int(gap * 10)) + ".png");
            EXPECT_GT(look().room, Room);
            // Closer, the Strider's top, a metre under its look point, is just below the picture's lower edge.
            if (gap >= 2 || model == VehicleList::Harvestman) {
                EXPECT_TRUE(look().seen);
            }
        }
        // The wall still stands half a metre behind; with the view tilted, both mechs have to be
        // in the picture.
        game.Drag("Mech/Look", {0, -300});
        game.Wait(1s);
        EXPECT_GT(look().room, Room);
        EXPECT_TRUE(look().seen);
        wall.Destroy();
        game.Tap("Mech/GetOutButton");
        game.Wait(3s);
        PoolManager::Instance()->ReturnToPool(mech.Object());
    }
}
