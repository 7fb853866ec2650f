/*
 * Follows kills and punches through to their results: combo counts, the meter, buffs, money and
 * police standing. There are two counts to keep apart, one for the weapon in hand and one for all
 * kills, and the meter's text can come from either. Kill supplies a fresh dummy that dies at once
 * by the hero's hand, so the tests control the pace with their waits. Most buff checks compare
 * against values read before the first kill.
 */
#include "CombatPlay.h"
#include "content/vehicles/Cars.h"
#include "engine/ui/controls/Slider.h"
#include "game/characters/factions/FactionsManager.h"
#include "game/combat/combos/ComboEffects.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/SpecificNPCLinks.h"
#include "game/npc/health/HumanoidStatusNPC.h"
#include "game/progression/counters/PlayerInfoManager.h"
#include "game/progression/pickups/PickUps.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleStatus.h"

using namespace Content;

namespace {

ComboManager& Combos() {
    return *ComboManager::Instance();
}

/// A buff on an object of its own, past its start.
template <class Buff>
Buff& AddBuff(GameDriver& game, int maxStacks) {
    Buff& buff = SceneObject::Create("Buff").Add<Buff>();
    // The limit is set before the frame runs, so it is in place when the buff starts.
    buff.MaxStacks = maxStacks;
    game.RunFrames();
    return buff;
}

}

TEST_F(CombatPlay, AKillGoesFromTheFireButtonToTheMoneyAndThePolice) {
    Wield(WeaponNameList::Magnum);
    TiltViewTo(-3);
    HumanoidStatusNPC& person = AddPerson(InSights(5));
    const float standing = FactionsManager::Instance()->GetPlayerRelationsValue(Faction::Police);
    game.Wait(0.6s);
    EXPECT_TRUE(Aiming().AutoAimTarget);
    bool died = false;
    person.DiedEvent.Subscribe(&person, [&] { died = true; });
    Hands::Finger finger = game.Press("Fire");
    // The button stays down until the death is reported, because the number of shots needed is not
    // fixed.
    ASSERT_TRUE(game.RunUntil([&] { return died; }, 4s));
    finger.Lift();
    game.RunFrames(2);

    EXPECT_TRUE(Scenes::FindObject("hips/spine"));
    EXPECT_FALSE(person.IsLive());
    EXPECT_GT(PlayerInfoManager::Experience(), 0);
    EXPECT_EQ(game.TextOf("ComboText"), "X1 COMBO with Six-Shooter");
    EXPECT_LT(FactionsManager::Instance()->GetPlayerRelationsValue(Faction::Police), standing);
    EXPECT_TRUE(std::ranges::any_of(Scenes::FindAll<MoneyPickup>(), [&](const auto& money) {
        return Distance(money->Object().Position(), Feet()) < 12;
    }));
}

TEST_F(CombatPlay, KillsInARowFillTheMeterAndEarnBuffsThatRunOut) {
    // The waits below are worked out from these 18 seconds, so another value would make the later
    // failures misleading.
    ASSERT_EQ(Combos().MaxTimeBetweenKills, 18);
    Wield(WeaponNameList::Bat);
    const Weapon& bat = *Holder().CurrentWeapon();
    const float damage = bat.Damage;
    const Vec2 pace = Motor().SpeedMults();

    Kill();
    game.Wait(17s);
    // After 17 of 18 seconds about 0.06 of the meter is left, and the next kill still continues
    // the row.
    EXPECT_LT(Combos().ComboMeterSlider->Value(), 0.1f);
    Kill();
    EXPECT_FLOAT_EQ(bat.Damage, damage * 1.1f);
    // A car destroyed in the hero's name must not count: the next kill with the bat is the third,
    // not the fourth.
    Pool().GetFromPool(Cars::Of(VehicleList::Burgess), OnLawn({20, 0, 20})).GetVehicleStatus()->Die(Hero());
    game.Wait(1s);
    Kill();
    game.RunFrames();
    EXPECT_EQ(game.TextOf("ComboText"), "X3 COMBO with Slugger");
    EXPECT_GT(Combos().ComboMeterSlider->Value(), 0.99f);
    // The bonus is a tenth for each kill after the first: two kills give 1.1 and three give 1.2.
    EXPECT_FLOAT_EQ(bat.Damage, damage * 1.2f);
    EXPECT_FLOAT_EQ(Motor().SpeedMults().x, pace.x * 1.1f);

    Hero().Health.Set(50);
    Kill();
    // The fourth kill restores 20 points. The next one starts from 95 and has to stop at the
    // maximum of 100.
    EXPECT_FLOAT_EQ(game.PlayerHealth(), 70);
    Hero().Health.Set(95);
    Wield(WeaponNameList::Glock);
    Kill();
    EXPECT_EQ(game.PlayerHealth(), 100);
    // Changing weapons keeps the overall row going, at five, while the pistol's own count starts
    // at one.
    EXPECT_EQ(Combos().OverallComboInfo().ComboMultiplier, 5);
    EXPECT_EQ(game.TextOf("ComboText"), "X1 COMBO with Sidearm");

    game.Wait(5.2s);
    // Exact equality is wanted: ending a buff must bring back the original value without rounding
    // residue.
    EXPECT_EQ(bat.Damage, damage);
    EXPECT_EQ(Motor().SpeedMults(), pace);
    // Together with the 5.2 seconds above this passes the 18-second limit, so the meter has to go.
    game.Wait(13s);
    EXPECT_FALSE(game.IsShown("ComboMeter"));
}

TEST_F(CombatPlay, AFinisherLocksItsWeaponsCombosAndThenStartsThemOver) {
    Wield(WeaponNameList::Glock);
    const float damage = Gun().Damage;
    for (int kills = 0; kills < 9; ++kills) Kill();
    // Nine kills bring the bonus to its height. The tenth and eleventh leave 1.1, so the earlier
    // stacks are gone by then.
    EXPECT_FLOAT_EQ(Gun().Damage, damage * 1.5f);
    Kill();
    Kill();
    EXPECT_FLOAT_EQ(Gun().Damage, damage * 1.1f);
    // While the gun's own count is locked the meter shows the count of all kills, which names the gun as the shop does.
    EXPECT_EQ(game.TextOf("ComboText"), "X11 COMBO with Sidearm");
    game.Wait(5.1s);
    Kill();
    EXPECT_EQ(game.TextOf("ComboText"), "X1 COMBO with Sidearm");
}

TEST_F(CombatPlay, TheMeterStaysUpForAFirstKillWhateverTheOtherWeaponsSay) {
    // A very short cooldown makes the meter refresh often enough for an empty count of another
    // weapon to overwrite the first kill's text, if it could.
    Combos().ComboMeterUpdateCooldown = 0.01f;
    Wield(WeaponNameList::Bat);
    Wield(WeaponNameList::Glock);
    Holder().ChooseSlot(WeaponSet::MeleeSlot);
    Combos().ResetAllCombos();
    Kill();
    game.RunFrames();
    EXPECT_TRUE(game.Shows("X1 COMBO"));
}

TEST_F(CombatPlay, BuffsStayWithinTheirLimitsAndUndoOnlyWhatTheyDid) {
    auto& defence = AddBuff<DefenceBurstCombo>(game, 3);
    defence.MultAsStackCount = true;
    defence.DefencePerStack.SetValue(DamageType::Bullet, 0.3f);
    Hero().Defence.SetValue(DamageType::Bullet, 0.5f);
    defence.StartEffect({.ComboMultiplier = 7});
    // Seven stacks are cut to three, worth 0.9, and 0.5 + 0.9 is capped at 1. Stopping must take
    // back the 0.5 really added; taking off 0.9 would leave 0.1.
    EXPECT_EQ(Hero().Defence.GetValue(DamageType::Bullet), 1);
    defence.StopEffect();
    EXPECT_EQ(Hero().Defence.GetValue(DamageType::Bullet), 0.5f);

    auto& steadiness = AddBuff<ImuneToFallCombo>(game, 3);
    steadiness.CollisionInvul = true;
    for (int stack = 0; stack < 3; ++stack) steadiness.StartEffect();
    EXPECT_TRUE(Hero().RDCollInvul());
    // One stop undoes all three starts.
    steadiness.StopEffect();
    EXPECT_FALSE(Hero().RDCollInvul());
    Hero().SetRDCollInvul(true);
    // The buff is no longer running, so this second stop must leave alone the protection that was
    // set from elsewhere.
    steadiness.StopEffect();
    EXPECT_TRUE(Hero().RDCollInvul());
}

TEST_F(CombatPlay, PunchingTwoPeopleLightsOneStarHoweverOftenTheFirstIsHit) {
    const auto punch = [&](const HumanoidStatusNPC& person) {
        const float wounds = Lost(person);
        const Vec3 ahead = Normalized(Flat(person.Object().Position() - Feet()));
        // The hero is put 0.8 units short of the person and turned towards them, so the punch
        // lands wherever the last one left him.
        game.PlacePlayerAt(person.Object().Position() - ahead * 0.8f, Yaw(ahead));
        Attack();
        // Comparing with the earlier wounds makes a second punch on the same person prove itself
        // too.
        EXPECT_TRUE(game.RunUntil([&] { return Lost(person) > wounds; }, 1s));
        // A death would affect the police by another route and spoil the star count.
        EXPECT_FALSE(person.Dead);
        game.Wait(0.5s);
    };
    const auto stars = [] { return FactionsManager::Instance()->CopRelationSlider->Value(); };
    const auto addBystander = [&](Vec3 offset) -> HumanoidStatusNPC& {
        HumanoidStatusNPC& person = AddPerson(OnLawn(offset));
        person.BaseNPC->SpecificNpcLinks->SmartActionType = ActionType::Agressive;
        return person;
    };
    const HumanoidStatusNPC& first = addBystander({0, 0, 1});
    punch(first);
    punch(first);
    EXPECT_EQ(stars(), 0);
    punch(addBystander({15, 0, 5}));
    EXPECT_EQ(stars(), 1);
}
