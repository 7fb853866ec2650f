/*
 * Plays the game through its on-screen controls and checks what guns, beams, blows, ammunition,
 * weapon slots and auto-aim do to dummies, walls, bystanders and a traffic car. A test typically
 * puts a weapon in the hero's hands, sets a target in his sights or on the lawn, attacks by tap or
 * by held finger, and compares rounds left and health lost. Many checks need game time to run
 * after the attack before the result can be read. The ammunition reserves, the shop and the
 * traffic are singletons, so a test sets up what it relies on before it looks.
 */
#include "CombatPlay.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/LineRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "content/clips/Gunplay.h"
#include "content/weapons/WeaponTable.h"
#include "game/characters/helpers/LeftHandIk.h"
#include "game/combat/HitTargets.h"
#include "game/combat/ammo/AmmoManager.h"
#include "game/combat/ammo/JointAmmoContainer.h"
#include "game/combat/effects/HitEffects.h"
#include "game/combat/weapons/MeleeDamageTrigger.h"
#include "game/combat/weapons/MeleeWeapon.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/SpecificNPCLinks.h"
#include "game/npc/health/HumanoidStatusNPC.h"
#include "game/progression/equipment/PlayerStoreProfile.h"
#include "game/progression/items/GameItemWeapon.h"
#include "game/progression/shop/ShopManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/DriverStatus.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/world/traffic/TrafficDriver.h"
#include "game/world/traffic/TrafficManager.h"

using namespace Content;
using enum WeaponNameList;

namespace {

// Hands out the manager's own container, so a count set through it is what the guns then draw on.
// The pointer is not checked: the type must be one that has a container, which is why
// AmmoTypes::None is filtered out before the call further down.
JointAmmoContainer& Reserve(AmmoTypes type) {
    return *AmmoManager::Instance()->GetContainer(type);
}

// One enabled trigger among the blows is enough to count as armed, and a weapon without blows is
// not armed.
bool IsArmed(const MeleeWeapon& weapon) {
    return std::ranges::any_of(weapon.MeleeAnimations,
                               [](const auto& blow) { return blow.DamageTrigger->DamageTrigger->IsEnabled(); });
}

// A line counts only with three points or more, so a renderer that still exists but has been cut
// back to two points or fewer is taken as a beam that is gone.
int VisibleBeams() {
    return static_cast<int>(std::ranges::count_if(Scenes::FindAll<LineRenderer>(), [](const Ref<LineRenderer>& line) {
        return line->Object().Name.find("Beam") != std::string::npos && line->Points.size() > 2;
    }));
}

}

TEST_F(CombatPlay, APistolCountsDownReloadsAndRunsDry) {
    // Set before the gun is equipped: the 15 rounds are then split into a full magazine of 12 and
    // a remainder of 3, which the counter shows as "12 / 3".
    Reserve(AmmoTypes::mm9).SetAmmoCount(15);
    Holder().EquipWeapon(ItemOf(Glock), 2);
    game.Tap("Hud/Weapon");
    game.Tap("Slot2");
    const HitEntity& target = AddDummy(InSights(6));
    EXPECT_EQ(game.TextOf("Ammo"), "12 / 3");

    game.Hold("Fire", 0.1s);
    game.Wait(1s);
    EXPECT_EQ(game.TextOf("Ammo"), "11 / 3") << "a tap is one shot";
    EXPECT_EQ(Lost(target), Gun().Damage);

    // Eleven more shots bring the magazine from 11 to 0. Holding fire on the empty gun starts the
    // reload, which moves the last 3 rounds across and leaves the reserve at 0.
    Attack(11);
    game.Hold("Fire", 0.6s);
    EXPECT_TRUE(Gun().IsRecharging);
    game.Wait(1.2s);
    EXPECT_EQ(game.TextOf("Ammo"), "3 / 0");

    // Four seconds are more than the 3 remaining rounds need, and nothing is left to reload. All
    // shots together are 1 + 11 + 3 = 15, and each must have hit.
    game.Hold("Fire", 4s);
    EXPECT_EQ(game.TextOf("Ammo"), "0 / 0");
    EXPECT_EQ(Lost(target), 15 * Gun().Damage);
}

TEST_F(CombatPlay, EveryWeaponHurtsWhatItIsAimedAtAndStandsAMinuteOfFire) {
    // The hero stands in the middle of a minute of fire from each weapon in turn. Keeping him
    // alive and the reserves full means that a weapon which stops hurting does so through its own
    // behaviour.
    Hero().Immortal = true;
    Hero().SetRDFullInvul(true);
    for (const AmmoTypes type : Weapons::AmmoInUse()) Reserve(type).SetAmmoCount(100000);

    for (const Weapons::Listing& listed : Weapons::Catalogue()) {
        SCOPED_TRACE(listed.Title);
        game.PlacePlayerAt(Landmark::Lawn);
        Wield(listed.Name);
        game.Wait(1s);
        TiltViewTo(-2);
        // Stamina carries over from one weapon to the next, and those with an EnergyCost spend it,
        // so each has to start with a full bar.
        Stamina() = 100;
        const bool isMelee = Holder().CurrentWeapon().Is<MeleeWeapon>();
        // The counter is for guns that spend rounds, not for blows or for guns that run on energy.
        // The order of the condition matters: with a melee weapon in hand it stops before Gun() is
        // asked for.
        EXPECT_EQ(game.IsShown("Ammo"), !isMelee && Gun().EnergyCost == 0);
        EXPECT_EQ(Holder().WeaponImage->Sprite, Weapons::Picture(listed.Name));

        HitEntity& target = AddDummy(isMelee ? OnLawn({0, 0, 1}) : InSights(9));
        Hands::Finger finger = game.Press("Fire");
        game.Wait(50s);
        // Comparing the loss at 50 seconds with the loss at 60 shows that the weapon still hits at
        // the end of the burst. A single check after a minute would also pass if only the first
        // shots had landed.
        const float wounds = Lost(target);
        game.Wait(10s);
        finger.Lift();
        EXPECT_GT(Lost(target), wounds) << "the recoil has not carried the aim away";
        // Each pass brings its own target, and one left behind would stand in front of the next.
        target.Object().Destroy();
    }
    ExpectNoPoolRanDry();
}

TEST_F(CombatPlay, ShotsFollowTheViewAtEveryPitchAndWithTheHerosBackToAWall) {
    Wield(Uzi);
    // The two passes fire 2 x 4 x 12 = 96 shots, which must not depend on how many rounds the hero
    // happens to own.
    Gun().IsFiniteAmmo = false;
    for (const bool cornered : {false, true}) {
        // Added in the second pass only, 0.9 behind the hero, and left standing for all four
        // elevations of that pass.
        if (cornered) AddWall(OnLawn({0, 0, -0.9f}));
        for (const float elevation : {-35.f, 0.f, 35.f, 65.f}) {
            SCOPED_TRACE(elevation);
            TiltViewTo(elevation);
            Attack(12);
            // Turns the angle from straight up into a height above the horizon: a shot 55 degrees
            // from up gives 90 - 55 = 35. The tolerance of 25 is below the smallest step between
            // two elevations, 30, so a shot that stayed at the previous pitch fails.
            EXPECT_NEAR(90 - Angle(Gun().LastHitDirectionVector, Axis::Up), elevation, 25);
        }
    }
}

TEST_F(CombatPlay, TheViewStaysWhereItWasAimedThroughALongBurst) {
    Wield(PKM);
    TiltViewTo(30);
    // Taken after the tilt and before the first shot, so that any drift the recoil leaves in the
    // view shows as an angle to it.
    const Vec3 aim = View().RenderCamera->Object().Forward();
    game.Hold("Fire", 5s);
    EXPECT_LT(Angle(View().RenderCamera->Object().Forward(), aim), 1.5f);
}

TEST_F(CombatPlay, PelletsSpreadForOneShellAndNobodyShootsAFriend) {
    Wield(Shotgun);
    const SceneObject& wall = AddWall(InSights(10));
    std::vector<Vec3> holes;
    // The event comes once for each pellet, and LastHitPosition then holds that pellet's hit. One
    // attack therefore fills the list with eight positions, although it costs a single shell.
    Gun().AfterAttackEvent.Subscribe(&wall, [&](Weapon&) { holes.push_back(Gun().LastHitPosition); });
    const int shells = Gun().AmmoCount();
    Attack();
    // Has to stop the test on failure, because the next line reads the first two entries.
    ASSERT_EQ(holes.size(), 8);
    EXPECT_NE(holes[0], holes[1]);
    EXPECT_EQ(Gun().AmmoCount(), shells - 1);

    game.Wait(1s);
    // The friend stands at 4, well before the wall at 10, so he is what the gun points at. Two
    // seconds of held fire must not spend a shell.
    AddDummy(InSights(4), Faction::Player);
    game.Hold("Fire", 2s);
    EXPECT_EQ(Gun().AmmoCount(), shells - 1);
}

TEST_F(CombatPlay, TheMinigunSpinsUpFirstAndIsPutAwayAfterwards) {
    Wield(Minigun);
    const int rounds = Gun().AmmoCount();
    // Shorter than the spin-up: the gun is already shown, but no round has left it.
    game.Hold("Fire", 0.6s);
    EXPECT_EQ(Gun().AmmoCount(), rounds);
    EXPECT_TRUE(Gun().WeaponObjects.front()->IsActive());
    // Held again without a pause, so that the gun is still out. Left alone for 1.2 seconds
    // afterwards, it is hidden.
    game.Hold("Fire", 1.4s);
    EXPECT_LT(Gun().AmmoCount(), rounds - 10);
    game.Wait(1.2s);
    EXPECT_FALSE(Gun().WeaponObjects.front()->IsActive());
}

TEST_F(CombatPlay, BeamsCostStaminaFadeAndSurviveAReloadThatIsCutOff) {
    Wield(Lasergun);
    Attack();
    EXPECT_EQ(VisibleBeams(), 1);
    EXPECT_NEAR(Stamina(), 97, 0.5f);
    // The beam is drawn at the moment of the shot and has faded 0.6 seconds later, so the first
    // count has to be made without waiting.
    game.Wait(0.6s);
    EXPECT_EQ(VisibleBeams(), 0);

    Wield(Ability);
    // The reload is started directly and interrupted by hiding the gun before any time has passed.
    // The recharging flag must not survive that, and the gun must fire at once when it is shown
    // again. This weapon draws two beams for one attack.
    Gun().RechargeCall();
    Holder().HideWeapon();
    Holder().ShowWeapon();
    Attack();
    EXPECT_EQ(VisibleBeams(), 2);
    EXPECT_FALSE(Gun().IsRecharging);
}

TEST_F(CombatPlay, WeaponsAndAmmunitionOutlastARestartButAQuestWeaponDoesNot) {
    ShopManager::Instance()->Give(ItemOf(Glock));
    Wield(Glock);
    Attack(2);
    GameItemAmmo& stack = *Reserve(AmmoTypes::mm9).GameItemAmmo;
    // AmmoCount() covers the reserve as well as the magazine. It is read after the two shots, so
    // they are already deducted, and one stack picked up plus one stack bought raise it by twice
    // PerStackAmount.
    const int expected = Gun().AmmoCount() + 2 * stack.ShopVariables.PerStackAmount;
    AmmoManager::Instance()->AddAmmo(AmmoTypes::mm9);
    ShopManager::Instance()->Buy(stack);
    EXPECT_EQ(Gun().AmmoCount(), expected) << "the purchase keeps the pick-up";

    constexpr int Slot = 2;
    // EquipWeapon returns the ID of the item it pushes out, here the Glock. The loadout is saved
    // while the Uzi sits in the slot, yet the Glock must be back there after the restart, because
    // the Uzi was equipped with the last argument true.
    EXPECT_EQ(Holder().EquipWeapon(ItemOf(Uzi), Slot, true), ItemOf(Glock).ID);
    PlayerStoreProfile::SaveLoadout();

    game.RestartInWorld();
    ASSERT_EQ(Holder().WeaponSet.WeaponInSlot(Slot), Weapons::ForPlayer(Glock));
    Holder().ChooseSlot(Slot);
    Attack();
    // The second restart comes with a round missing from the magazine. Only that one shot may be
    // gone from the total afterwards, not the rest of the magazine.
    game.RestartInWorld();
    Holder().ChooseSlot(Slot);
    EXPECT_EQ(Gun().AmmoCount(), expected - 1) << "quitting unloads the gun into the reserve";
}

TEST_F(CombatPlay, AutoAimMarksATargetUntilItIsSwitchedOff) {
    const Vec3 home = Aiming().CrosshairStart->Position();
    EXPECT_LT(Distance(Vec2(Aiming().CurrCrosshairPosition()), Vec2(home)), 1);

    HitEntity& target = AddDummy(InSights(6));
    // The quarter turn makes the offset's direction matter: it carries {0, 1, 0.2} to {0.2, 1, 0},
    // the value expected below. With an unturned target, an offset applied without the rotation
    // would go unnoticed.
    target.Object().SetRotation(Euler(0, 90, 0));
    target.NpcShootVectorOffset = {0, 1, 0.2f};
    game.Wait(1s);
    EXPECT_EQ(Aiming().CrosshairImage->Tint, Colors::Red);
    EXPECT_LT(Aiming().CurrCrosshairPosition().y, home.y - 10);
    EXPECT_LT(Distance(Aiming().TargetLocalOffset(), Vec3{0.2f, 1, 0}), 0.001f);

    Aiming().AutoAimToggle->Changed(false);
    game.Wait(1s);
    EXPECT_EQ(Aiming().CrosshairImage->Tint, Colors::White);
    EXPECT_EQ(Aiming().CurrCrosshairPosition(), home);
    // The choice has to outlive the world it was made in, so it is read again after a restart.
    game.RestartInWorld();
    EXPECT_FALSE(Aiming().UseAutoAim);
}

TEST_F(CombatPlay, ShotsPierceATrafficCarWhereItsDriverSits) {
    TrafficManager::Instance()->AllowSpawnTraffic(true);
    Ref<DrivableVehicle> found;
    // Used as a condition to wait for, but also leaves its result in `found`. That is a car only
    // when the answer was true; after a false it may be empty or hold a vehicle of another type.
    const auto aCar = [&] {
        for (const Ref<TrafficDriver>& driver :
             TrafficManager::Instance()->Object().GetAllInChildren<TrafficDriver>()) {
            found = driver->Object().GetInParents<DrivableVehicle>();
            if (found->GetVehicleType() == VehicleType::Car) return true;
        }
        return false;
    };
    ASSERT_TRUE(game.RunUntil(aCar, 60s));
    DrivableVehicle& car = *found;
    // A kinematic body is not moved by forces or by hits, so the car stays where the next line
    // puts it: 8 ahead of the hero and side-on to him.
    car.MainRigidbody()->SetKinematic(true);
    car.Object().SetPositionAndRotation(OnLawn({0, 0, 8}), City::At(Landmark::Lawn).Rotation() * Euler(0, -90, 0));
    const HitEntity& shell = *car.GetVehicleStatus();
    Wield(Glock);
    // Auto-aim would draw the shots to a target of its own, while this test needs them to go
    // exactly where AimAt points.
    Aiming().ChangeAutoAim();
    const auto shootAt = [&](Vec3 point) {
        AimAt(point);
        Attack();
        game.Wait(0.4s);
    };

    // A point towards the rear of the car, at -1.6 along its length, away from the driver: the
    // bodywork is damaged and he is not.
    shootAt(car.Object().TransformPoint({0, 0.7f, -1.6f}));
    const float dent = Lost(shell);
    EXPECT_GT(dent, 0);
    EXPECT_EQ(Lost(*car.CurrentDriver), 0);

    // The driver is looked up again for each shot, so the aim follows him, and the loop ends once
    // the car has lost him. The damage to the bodywork must stay at the first dent, as these shots
    // count against the driver alone.
    for (int shot = 0; shot < 10 && car.CurrentDriver; ++shot) shootAt(AimPointOf(*car.CurrentDriver));
    EXPECT_FALSE(car.CurrentDriver);
    EXPECT_EQ(Lost(shell), dent);
    EXPECT_EQ(game.TextOf("ComboText"), "X1 COMBO with Sidearm");
}

TEST_F(CombatPlay, SlotsTakeTheirOwnKindAndStayShutWhileLocked) {
    WeaponSet& set = Holder().WeaponSet;
    // The first free slot for a main weapon is 3. With the Shotgun in it the answer is -1, until
    // the item that unlocks the last slot is owned; then that slot, number 5, takes main weapons
    // too.
    EXPECT_EQ(set.GetEmptySlotOfTypeInt(WeaponSlotTypes::Main), 3);
    Wield(Shotgun);
    EXPECT_EQ(set.GetEmptySlotOfTypeInt(WeaponSlotTypes::Main), -1) << "the universal slot has to be bought";
    ShopManager::Instance()->Give(*set.Slots.back().BuyToUnlock);
    EXPECT_EQ(set.GetEmptySlotOfTypeInt(WeaponSlotTypes::Main), 5);

    // While the set is locked none of the next three calls may change anything. That slot 3 was
    // not emptied shows only after the unlocking, when equipping the M4A1 there still pushes out
    // the Shotgun.
    Holder().LockWeponSet();
    Holder().ActivateFists();
    Holder().UnEquipWeapon(3);
    EXPECT_EQ(Holder().EquipWeapon(ItemOf(M4A1), 3), -1);
    EXPECT_EQ(Holder().CurrentWeapon()->WeaponNameInList, Shotgun);

    Holder().UnlockWeponSet();
    EXPECT_EQ(Holder().EquipWeapon(ItemOf(M4A1), 3), ItemOf(Shotgun).ID);
    // The weapon in hand was the one replaced, so the hero is left with his fists and not with the
    // new gun.
    EXPECT_EQ(Holder().CurrentWeapon()->WeaponNameInList, Fists);
    EXPECT_EQ(InUse(Weapons::ForPlayer(Shotgun)), 0);
}

TEST_F(CombatPlay, EveryBlowHitsOnceAndNeverInItsWindUp) {
    for (const WeaponNameList name : {Fists, Knife, Bat, Axe}) {
        Wield(name);
        MeleeWeapon& weapon = *Holder().CurrentWeapon().As<MeleeWeapon>();
        // A copy, because the loop cuts the weapon's own list down to the one blow under test. The
        // full list is put back afterwards.
        const auto blows = weapon.MeleeAnimations;
        for (const MeleeWeapon::MeleeAnim& blow : blows) {
            SCOPED_TRACE(blow.DamageTrigger->Object().Name);
            weapon.MeleeAnimations = {blow};
            game.PlacePlayerAt(Landmark::Lawn);
            HitEntity& target = AddDummy(OnLawn({0, 0, 1}));
            game.Wait(0.2s);
            Attack();
            // Ends 0.06 seconds short of a fifth of the animation: for a blow of 1 second that is
            // 0.2 - 0.06 = 0.14. Until then nothing may be hit. One full length later the swing is
            // over, and the loss must be the damage of exactly one hit.
            game.Wait(1s * (blow.AnimationLength / 5 - 0.06));
            EXPECT_EQ(Lost(target), 0);
            game.Wait(1s * blow.AnimationLength);
            EXPECT_EQ(Lost(target), weapon.Damage);
            target.Object().Destroy();
        }
        weapon.MeleeAnimations = blows;
    }
}

TEST_F(CombatPlay, ASwingThatMissesStillFrightensThoseNearby) {
    const HumanoidStatusNPC& near = AddPerson(OnLawn({3, 0, 0}));
    const HumanoidStatusNPC& far = AddPerson(OnLawn({-8, 0, 0}));
    // Both would react to the swing if they noticed it. One stands 3 away and the other 8, so the
    // last two checks place the reach of the fright between those distances.
    for (const auto* person : {&near, &far}) person->BaseNPC->SpecificNpcLinks->SmartActionType = ActionType::Coward;
    Attack();
    game.Wait(0.3s);
    EXPECT_EQ(Lost(near), 0);
    EXPECT_TRUE(near.BaseNPC->Brain());
    EXPECT_FALSE(far.BaseNPC->Brain());
}

TEST_F(CombatPlay, AMeleeWeaponIsDisarmedWhenPutAwayAndServesItsNewHolder) {
    HitEntity& first = AddDummy(OnLawn({5, 0, 5}));
    HitEntity& second = AddDummy(OnLawn({-5, 0, 5}), Faction::Gang);
    MeleeWeapon& bat = *Weapons::ForNpc(Bat).Instantiate(first.Object()).Get<MeleeWeapon>();
    const MeleeWeapon::MeleeAnim blow = bat.MeleeAnimations.front();
    bat.Init();
    game.RunFrames();
    bat.MeleeAttack(blow.AnimationState);
    // Halfway through the blow its trigger is armed. Switching the object off at that moment has
    // to disarm it, or the bat would come back dangerous without a swing.
    game.Wait(1s * blow.AnimationLength / 2);
    ASSERT_TRUE(IsArmed(bat));
    bat.Object().SetActive(false);
    bat.Object().SetActive(true);
    EXPECT_FALSE(IsArmed(bat));

    std::vector<std::pair<Ref<HitEntity>, Ref<HitEntity>>> hits;
    bat.InflictDamageEvent.Subscribe(
        [&](Weapon&, Ref<HitEntity> owner, HitEntity& victim, Vec3, Vec3, float) { hits.emplace_back(owner, victim); });
    bat.Object().SetParent(second.Object(), Keep::Local);
    // Needed again after the change of parent: the bat then has to credit its hits to the second
    // dummy.
    bat.Init();
    // Moves the former holder within reach. He must now be hit like anyone else, exactly once,
    // with the new holder named as the owner.
    first.Object().SetPosition(second.Object().Position() + Axis::Right * 0.5f);
    bat.MeleeAttack(blow.AnimationState);
    game.Wait(1s * blow.AnimationLength);
    EXPECT_EQ(hits, (decltype(hits){{second, first}}));
}

TEST_F(CombatPlay, BloodOutlastsItsPools) {
    HitEntity& victim = AddDummy(OnLawn({0, 0, 5}));
    // No game time passes between the hits, so no effect can finish and free its place for the
    // next one. Each hit must still cost its 1 point, with blood on show at the end.
    for (int hit = 0; hit < 400; ++hit) victim.OnHit(DamageType::Bullet, nullptr, 1, OnLawn({0, 1, 5}), {});
    EXPECT_EQ(Lost(victim), 400);
    EXPECT_GT(BloodHitEffect::Instance()->Object().GetInChildren<ParticleSystem>()->SpriteCount(), 0);
}

TEST_F(CombatPlay, WhileHeAimsAGunThatTakesTwoHandsHisLeftHandHoldsItsForegrip) {
    const ShootinIKHandler& grip = *Hero().Object().Get<ShootinIKHandler>();
    const Ref<SceneObject> wrist = Hero().Object().FindDeep("hand.L");
    for (const Weapons::GunRow& row : Weapons::GunRows()) {
        if (row.Fires == Weapons::Payload::EyeBeams) continue;
        SCOPED_TRACE(row.Listed.Title);
        if (row.Ammo != AmmoTypes::None) Reserve(row.Ammo).SetAmmoCount(1000);
        Wield(row.Listed.Name);
        const Ref<IKPointOnGun> foregrip = Gun().Object().GetInChildren<IKPointOnGun>();
        const bool isTwoHanded = Clips::HoldFor(row.Kind) != Clips::GunHold::Pistol;
        // A gun has a foregrip point exactly when its hold is not the pistol's. The test has to
        // stop on a mismatch, because the point is dereferenced below.
        ASSERT_EQ(static_cast<bool>(foregrip), isTwoHanded);
        if (!isTwoHanded) {
            EXPECT_FALSE(grip.DoIKAnimation) << "the hand let go of the gun put away";
            continue;
        }

        // One shot, and then a steady aim: the hand follows the point as the frame begins, before the gun's own pose
        // for the frame is known, so it trails a shot's kick by a frame.
        Gun().AttackDelay = Infinity;
        Hands::Finger fire = game.Press("Fire");
        game.Wait(1s);
        ASSERT_TRUE(Motor().IsAming());
        EXPECT_TRUE(grip.DoIKAnimation);
        for (int frame = 0; frame < 20; ++frame) {
            game.RunFrames(1);
            EXPECT_LT(Distance(grip.leftIKHandTarget->Position(), foregrip->Object().Position()), 0.003f);
            // Checked apart from the target above: the target may sit on the foregrip while the
            // arm fails to reach it.
            EXPECT_LT(Distance(wrist->Position(), foregrip->Object().Position()), 0.003f);
        }
        fire.Lift();
    }
}
