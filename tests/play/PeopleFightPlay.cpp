/*
 * Plays out fights between the hero, civilians, gang members and officers, and checks how each
 * side chooses to fight, flee or calm down. A test spawns people, provokes them with Hurt, Rouse
 * or a real blow, then waits for health, action state or controller type to change. Bodies, brains
 * and weapons are pooled and handed on, so some tests compare addresses to prove reuse before
 * checking that nothing was carried over. The hero often gets 5000 health or immortality to
 * outlast the fight.
 */
#include "content/pickups/Loot.h"
#include "content/scenes/Layers.h"
#include "content/vehicles/Cars.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/ui/controls/Slider.h"
#include "game/characters/factions/FactionsManager.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/npc/combat/SmartHumanoidWeaponController.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleStatus.h"
#include "play/PeoplePlay.h"

using namespace Content;

namespace {

// The person must already have a brain and a current weapon, so tests call Hurt or Rouse first.
// The reference lets them tell by address whether a weapon was changed or reused.
Weapon& WeaponOf(const BaseNPC& npc) {
    return *npc.Brain()->WeaponController->CurrentWeapon();
}

float RangeTo(const BaseNPC& npc, Vec3 place) {
    return Distance(npc.Object().Position(), place);
}

}

TEST_F(PeoplePlay, APunchedCivilianSprintsThenRunsAndGetsRoundAWall) {
    BaseNPC& npc = Spawn("Jogger", {0, 0, 1});
    const Spot lawn = City::At(Landmark::Lawn);
    SceneObject& wall = SceneObject::Create("Wall");
    wall.SetPositionAndRotation(OnLawn({0, 1, 19}), lawn.Rotation());
    wall.SetLayer(LayerNamed("SimpleStaticObject"));
    // Two high and centred at height 1, the box stands on the ground. It lies 19 ahead, so the
    // last check, beyond 23, fails for a jogger stuck against it.
    wall.Add<BoxCollider>(Vec3{6, 2, 0.5f});

    game.Hold("Fire", 0.1s);
    ASSERT_TRUE(
        game.RunUntil([&] { return npc.Brain() && npc.Brain()->CurrentActionState() == ActionState::RunOut; }, 2s));
    EXPECT_LT(npc.StatusNpc->Health.Current, npc.StatusNpc->Health.Max);
    // The pace is sampled twice: 1.2 s into the flight for the sprint, and 2.5 s in for the slower
    // run that follows.
    game.Wait(1.2s);
    EXPECT_NEAR(PaceOf(npc), 5.3f, 0.6f);
    game.Wait(1.3s);
    EXPECT_NEAR(PaceOf(npc), 3.4f, 0.5f);
    game.Wait(4s);
    EXPECT_TRUE(npc.IsLive());
    EXPECT_GT(RangeTo(npc, Feet()), 23);
}

TEST_F(PeoplePlay, ANeutralBrawlerFightsUntilBadlyHurt) {
    BaseNPC& npc = Spawn("RedBruiser", {3, 0, 8});
    // The two blows straddle his limit: after 69 he still fights, and 2 more, 71 in all, make him
    // run.
    Hurt(npc, 69);
    const float health = game.PlayerHealth();
    ASSERT_TRUE(game.RunUntil([&] { return game.PlayerHealth() < health; }, 6s));
    EXPECT_EQ(Hero().LastHitOwner, npc.StatusNpc);

    Hurt(npc, 2);
    game.Wait(3s);
    EXPECT_EQ(npc.Brain()->CurrentActionState(), ActionState::RunOut);
    EXPECT_GT(RangeTo(npc, Feet()), 6);
}

TEST_F(PeoplePlay, AnOfficerChoosesHisWeaponByRangeAndAmmunitionAndDropsBullets) {
    Hero().Health.Setup(5000, 5000);
    BaseNPC& officer = Spawn("Officer", {0, 0, 22});
    Hurt(officer, 1);
    RangedWeapon& pistol = *Ref(WeaponOf(officer)).As<RangedWeapon>();
    const int fullLoad = pistol.AmmoCount();
    ASSERT_TRUE(game.RunUntil([&] { return pistol.AmmoCount() < fullLoad; }));
    EXPECT_NEAR(RangeTo(officer, Feet()), 13.5f, 2);
    game.Wait(3s);
    EXPECT_LT(PaceOf(officer), 0.2f);
    EXPECT_TRUE(game.RunUntil([&] { return pistol.IsRecharging; }, 20s));
    EXPECT_LT(game.PlayerHealth(), 5000);

    // Sets the hero 1.4 behind the officer, close enough that he must change to the baton.
    game.PlacePlayerAt(officer.Object().Position() - officer.Object().Forward() * 1.4f);
    game.Wait(1.5s);
    EXPECT_EQ(WeaponOf(officer).WeaponNameInList, WeaponNameList::Baton);
    EXPECT_TRUE(game.RunUntil([&] { return Hero().LastDamageType == DamageType::MeleeHit; }, 3s));

    game.PlacePlayerAt(OnLawn({}));
    ASSERT_TRUE(game.RunUntil([&] { return &WeaponOf(officer) == &pistol; }, 1s));
    // One round is left and no spares, so after that shot he has to come within arm's reach to go
    // on fighting.
    pistol.AmmoOutOfCartridgeCount = 0;
    pistol.SetAmmoInCartridgeCount(1);
    EXPECT_TRUE(game.RunUntil([&] { return RangeTo(officer, Feet()) < 2; }));

    // Giving the officer back frees his pistol. The relief must get that same object, found by
    // address, with its load filled up again.
    Pool().ReturnToPool(officer.Object());
    BaseNPC& relief = Spawn("Officer", {0, 0, 10});
    Hurt(relief, 1);
    ASSERT_EQ(&WeaponOf(relief), &pistol);
    EXPECT_EQ(pistol.AmmoCount(), fullLoad);
    // Taken before the fatal blow, since the bullets are looked for 1 to the left of where he
    // stood alive.
    const Vec3 left = relief.Object().Position() - relief.Object().Right();
    Hurt(relief, 500);
    EXPECT_EQ(Around<BulletsPickup>(left, 0.1f).size(), 1u);
}

TEST_F(PeoplePlay, AnOfficerRunsRoundABuildingAndOverKerbsAndKeepsFiringAtACar) {
    Hero().Health.Setup(5000, 5000);
    const Vec3 post = City::At(Landmark::ClimbingWall).Position;
    const std::vector<Spot> bays = City::Nearest(SpotKind::Parking, post, 30);
    // Looks for a bay that a building hides from the post, with no vehicle within 8 and more than
    // 35 away, so the officer has to find a way round before he can hit the hero.
    const auto hidden = std::ranges::find_if(bays, [&](const Spot& each) {
        return Physics::Linecast(post + Axis::Up * 3.f, each.Position + Axis::Up * 3.f, Masks::Buildings) &&
               Around<DrivableVehicle>(each.Position, 8).empty() && Distance(post, each.Position) > 35;
    });
    ASSERT_NE(hidden, bays.end());
    const Spot bay = *hidden;
    game.PlacePlayerAt(bay.Offset({-2, 0, 0}), bay.Yaw);
    game.Wait(2.5s);
    BaseNPC& officer = Pool().GetFromPool(People::Named("Officer"), post);
    Hurt(officer, 1);
    ASSERT_TRUE(game.RunUntil([&] { return game.PlayerHealth() < 5000; }, 35s));

    DrivableVehicle& car = Pool().GetFromPool(Cars::Of(VehicleList::Burgess), bay.Position, bay.Rotation());
    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("GetInButton"); }));
    game.Tap("GetInButton");
    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("GetOutButton"); }));
    game.Wait(2s);
    // A shot may strike the hero or the car, so their health is added up and a loss to either
    // shows.
    const auto wholeness = [&] { return game.PlayerHealth() + car.GetVehicleStatus()->Health.Current; };
    const float before = wholeness();
    EXPECT_TRUE(game.RunUntil([&] { return wholeness() < before; }));
}

TEST_F(PeoplePlay, AGunmanTurnsSmoothlyAndStepsRightOfAComrade) {
    Hero().Immortal = true;
    BaseNPC& gunman = Spawn("Officer", {0, 0, 8});
    Hurt(gunman, 1);
    game.Wait(2s);
    // The hero jumps from one side of the gunman to the other, which calls for about a half turn.
    // Made in a single frame, it would break the 20 degree limit below.
    Hero().Object().SetPosition(OnLawn({1, 0, 16}));
    for (int frame = 0; frame < 120; ++frame) {
        const Vec3 before = gunman.Object().Forward();
        game.RunFrames();
        ASSERT_LT(Angle(before, gunman.Object().Forward()), 20);
    }
    const Vec3 place = gunman.Object().Position(), right = gunman.Object().Right();
    EXPECT_LT(Angle(gunman.Object().Forward(), Feet() - place), 5);

    // The comrade stands 30% of the way to the hero, almost on the line of fire. The later Dot
    // uses the old right vector, so it measures the sidestep itself, whatever way the gunman then
    // faces.
    Pool().GetFromPool(People::Named("Sergeant"), Lerp(place, Feet(), 0.3f) + right * 0.1f);
    game.Wait(2.5s);
    EXPECT_GT(Dot(gunman.Object().Position() - place, right), 1);
    EXPECT_LT(Angle(gunman.Object().Forward(), Feet() - gunman.Object().Position()), 10);
}

TEST_F(PeoplePlay, RivalsFightAndTheWinnerCalmsDown) {
    BaseNPC& red = Spawn("RedPunk", {-4, 0, 10});
    BaseNPC& purple = Spawn("PurpleBoss", {4, 0, 10});
    // With 1 health against an immortal rival, the winner is settled beforehand.
    red.StatusNpc->Health.Setup(1, 1);
    purple.StatusNpc->Immortal = true;
    purple.Rouse();
    ASSERT_TRUE(game.RunUntil([&] { return red.StatusNpc->Dead; }));
    EXPECT_EQ(Hero().LastHitOwner, nullptr) << "a neutral bystander is left alone";

    // Counted from the rival's death, he is still roused after 14 s and calm after 18 s.
    game.Wait(14s);
    EXPECT_EQ(purple.CurrentControllerType(), Mood::Smart);
    game.Wait(4s);
    EXPECT_EQ(purple.CurrentControllerType(), Mood::Simple);
    // Hidden weapons are searched too, so putting the weapon out of sight would not pass.
    EXPECT_FALSE(purple.Object().GetInChildren<Weapon>(Inactive::Include));
}

TEST_F(PeoplePlay, ABrainAndAWeaponCaseBringNothingToTheirNextHolder) {
    Hero().Health.Setup(5000, 5000);
    BaseNPC& maniac = Spawn("Wrecker", {0, 0, 3});
    const Ref<SmartHumanoidController> brain = maniac.Rouse();
    const Ref<Weapon> bat = WeaponOf(maniac);
    brain->IsManiac = true;
    ASSERT_TRUE(game.RunUntil([&] { return game.PlayerHealth() < 5000; }));
    Pool().ReturnToPool(maniac.Object());

    BaseNPC& next = Spawn("RedBruiser", {1.2f, 0, 0});
    // These two must hold for the test to mean anything: a fresh brain or bat could carry nothing
    // over from the maniac.
    ASSERT_EQ(next.Rouse(), brain);
    ASSERT_EQ(&WeaponOf(next), bat.Get());
    EXPECT_FALSE(brain->EnemyTarget());
    const float health = game.PlayerHealth();
    const Vec3 facing = next.Object().Forward();
    game.Wait(3s);
    // Health may recover in the meantime, but it must not fall.
    EXPECT_GE(game.PlayerHealth(), health);
    EXPECT_LT(Angle(next.Object().Forward(), facing), 1);

    Hurt(next, 1);
    EXPECT_TRUE(game.RunUntil([&] { return Hero().LastHitOwner == next.StatusNpc; }, 5s));
}

TEST_F(PeoplePlay, OneDraggedFromACarPlaysTheExitOutThenCriesAndFlees) {
    BaseNPC& npc = Spawn("Clerk", {0, 0, 6});
    // A chance of 1 keeps the cry from depending on luck.
    for (TalkingObject::Phrase& phrase : npc.NPCPhrases->Phrases) phrase.ChanceToProc = 1;
    Hurt(npc, 1);
    SmartHumanoidAnimationController& motor = *npc.Brain()->AnimationController;
    motor.StartInCar(VehicleType::Car, true, false);
    EXPECT_TRUE(game.RunUntil([&] { return npc.NPCPhrases->Object().Get<AudioSource>()->IsPlaying(); }, 0.6s));

    const Vec3 facing = npc.Object().Forward();
    game.Wait(1s);
    // After 1 s the exit still holds her in place and facing the same way; fleeing may begin only
    // once CantMove is false.
    EXPECT_TRUE(motor.CantMove());
    EXPECT_LT(Angle(npc.Object().Forward(), facing), 1);
    ASSERT_TRUE(game.RunUntil([&] { return !motor.CantMove(); }, 3s));
    game.Wait(1.5s);
    EXPECT_GT(PaceOf(npc), 3);
}

// No star is lit by one blow, yet an officer within reach of its alarm fights the hero from then on, as long as he
// is about; an officer who saw nothing leaves a hero without stars alone, however near.
TEST_F(PeoplePlay, AnOfficerLeavesAHeroWithoutStarsAloneUntilHeSeesHimStrikeSomeone) {
    const auto hurt = [] { return Hero().Health.Current < Hero().Health.Max; };
    const BaseNPC& officer = Spawn("Officer", {2.5f, 0, 3});
    game.Wait(10s);
    EXPECT_FALSE(hurt());
    EXPECT_NE(officer.CurrentControllerType(), Mood::Smart);

    BaseNPC& passerBy = Spawn("Clerk", {0, 0, 1.3f});
    passerBy.ChangeController(Mood::Simple);
    game.RunFrames(2);
    game.Hold("Fire", 0.3s);
    ASSERT_TRUE(game.RunUntil(hurt, 5s));
    EXPECT_EQ(officer.CurrentControllerType(), Mood::Smart);
    // Shows that no star was lit, so the blow he witnessed is what set the officer on the hero.
    EXPECT_EQ(FactionsManager::Instance()->CopRelationSlider->Value(), 0);
}

// The alarm of a blow rouses only the officers whom the hero can see: one behind a wall hears nothing of it.
TEST_F(PeoplePlay, AnOfficerBehindAWallMissesTheAlarmOfABlow) {
    SceneObject& wall = SceneObject::Create("Wall");
    // The straight line from the hero at 0, 0 to the hidden officer at -3, 3.5 crosses depth 1.75
    // at -1.5, the middle of this wall. It spans -2.5 to -0.5, which leaves the view to the other
    // officer, on the right, open.
    wall.SetPositionAndRotation(OnLawn({-1.5f, 1.25f, 1.75f}), City::At(Landmark::Lawn).Rotation());
    wall.SetLayer(LayerNamed("SimpleStaticObject"));
    wall.Add<BoxCollider>(Vec3{2, 2.5f, 0.3f});
    const BaseNPC& seen = Spawn("Officer", {2.5f, 0, 3});
    const BaseNPC& hidden = Spawn("Officer", {-3, 0, 3.5f});

    BaseNPC& passerBy = Spawn("Clerk", {0, 0, 1.3f});
    passerBy.ChangeController(Mood::Simple);
    game.RunFrames(2);
    game.Hold("Fire", 0.3s);
    ASSERT_TRUE(game.RunUntil([&] { return seen.CurrentControllerType() == Mood::Smart; }, 5s));
    // The seen officer's change proves that the alarm went out; 2 s more give the hidden one time
    // to react if he had heard it.
    game.Wait(2s);
    EXPECT_NE(hidden.CurrentControllerType(), Mood::Smart);
}
