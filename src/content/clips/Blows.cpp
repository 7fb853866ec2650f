/*
 * Builds the table of melee blows, each with its state, weapon, striking limb and baked clip. A
 * blow is put together from a few body stances, to which an arm, leg or weapon pose is added, and
 * nearly all pass through Strike, which sets the timing. Clips made there begin and end in the
 * weapon's Guard, so that one can follow another without a jump. The table is made on the first
 * call of Blows and kept.
 */
#include "content/clips/Blows.h"

#include "content/clips/Powers.h"
#include "content/clips/Stances.h"

namespace Content::Clips {
namespace {

using enum Side;
using enum MeleeAttackState;
using enum MeleeWeaponType;
using Stances::Braced;

// These are whole clips, from guard to guard; Strike places its keys as shares of them.
constexpr float PunchLength = 0.5f;  // Seconds.
constexpr float KickLength = 0.68f;
constexpr float StabLength = 0.55f;
constexpr float SwingLength = 0.8f;
constexpr float ChopLength = 0.95f;
constexpr Vec3 LowerHand{0, -0.09f, 0};

Stance FistsUp(Stance stance) {
    return stance.Look({6, 0, 0}).Arm(Left, 42, 122, 8, 22).Arm(Right, 30, 134, 8, 24);
}

/// Coiled, with the weight on the rear foot and the chest turned by `yaw`.
Stance Coiled(float yaw, float dip = 0) {
    // The two turns add up to `yaw`: for 45 they are 33 and 12. The fixed 15 sets the hips against
    // the chest without turning the chest itself. A dip lowers the hips and bends the torso by 80
    // degrees per metre, so 0.13 adds 10.4.
    return FistsUp(Braced({0, 0.91f - dip, -0.04f}, {4, 15 + yaw * 0.4f, 0}, {4 + 80 * dip, yaw * 0.6f - 15, 0}));
}

/// Thrown forward into the blow, with the chest turned by `yaw`.
Stance Lunging(float yaw, float lean = 16) {
    // Turn and lean are each split between hips and torso and add up to the values given. A
    // negative lean tips the body back, as at the end of an uppercut. The left foot leads
    // whichever hand strikes.
    return FistsUp(Braced({0, 0.87f, 0.25f}, {lean * 0.5f, yaw * 0.45f, 0}, {lean * 0.5f, yaw * 0.55f, 0}))
        .Plant(Left, {-0.15f, 0, 0.48f}, 8);
}

/// Standing on one leg and leaning away from the other, which kicks.
Stance OnOneLeg(Side kicking, float turn, float lean) {
    // The sign of the side mirrors sideways offsets and turns, so one set of numbers serves both
    // legs.
    const float out = Outward(kicking);
    // The torso takes back 0.55 of the hips' turn and the standing foot follows 0.8 of it. For a
    // turn of 70 the hips go round by 70, the chest by 31.5 and the foot by 56.
    Stance stance = Braced({-0.06f * out, 0.95f, 0.22f}, {-lean * 0.6f, -turn * out, lean * 0.7f * out},
                           {lean * 0.5f, turn * out * 0.55f, 0});
    stance.Plant(Opposite(kicking), {-0.12f * out, 0, 0.2f}, -turn * out * 0.8f);
    // FistsUp poses both arms, so the arm on the kicking side has to be set after it.
    return FistsUp(stance).Arm(kicking, -30, 35, 35);
}

// Times a blow by shares of its length: a punch of 0.5 s is wound up at 0.11, hits at 0.21, has
// followed through at 0.3 and is back on guard at 0.5. The easings make the limb gather speed up
// to the hit and lose it afterwards.
Blow Strike(MeleeAttackState state, std::string name, MeleeWeaponType weapon, Limb limb, float length,
            const Stance& windUp, const Stance& hit, const Stance& followThrough) {
    const Stance guard = Guard(weapon);
    const std::vector<StanceKey> keys{{0, guard},
                                      {0.22f * length, windUp},
                                      {0.42f * length, hit, Easing::In},
                                      {0.6f * length, followThrough, Easing::Out},
                                      {length, guard}};
    return {state, weapon, limb, Share(Keyed(std::move(name), keys))};
}

enum class PunchKind { Straight, Hook, Uppercut, Low };

Blow Punch(MeleeAttackState state, Side side, PunchKind kind) {
    const float out = Outward(side);
    const auto punch = [&](const Stance& windUp, const Stance& hit, const Stance& end) {
        return Strike(state, EnumName(state), Hand, side == Left ? Limb::LeftHand : Limb::RightHand, PunchLength,
                      windUp, hit, end);
    };
    switch (kind) {
        // The chest swings from 45 through -30 to -62, and the fist crosses the middle line, from
        // 0.12 to -0.25.
        case PunchKind::Hook:
            return punch(Coiled(45 * out).Arm(side, 10, 95, 65),
                         Lunging(-30 * out).Hand(side, {0.12f * out, 1.42f, 0.9f}, 80),
                         Lunging(-62 * out).Hand(side, {-0.25f * out, 1.4f, 0.78f}, 80));
        // The dip gives the body room to rise, while the fist climbs from 1.25 to 1.74.
        case PunchKind::Uppercut:
            return punch(Coiled(35 * out, 0.13f).Arm(side, -25, 90),
                         Lunging(-30 * out).Hand(side, {0.04f * out, 1.25f, 0.88f}),
                         Lunging(-50 * out, -8).Hand(side, {0, 1.74f, 0.66f}));
        case PunchKind::Low: {
            const Stance hit = Lunging(-48 * out, 34).Hand(side, {0.02f * out, 1.08f, 1.05f}, 20);
            return punch(Coiled(40 * out, 0.08f).Arm(side, -35, 105), hit, hit);
        }
        default: {
            // The same stance serves as hit and follow-through, so the arm stays stretched from
            // 0.21 to 0.3 s before it is drawn back.
            const Stance hit = Lunging(-52 * out).Hand(side, {0.02f * out, 1.42f, 1.05f}, 55);
            return punch(Coiled(30 * out).Arm(side, 5, 135, 22), hit, hit);
        }
    }
}

/// A kick that comes round from the side.
Blow RoundKick(MeleeAttackState state, std::string name, Side side, float height) {
    const float out = Outward(side);
    // Higher kicks lean farther away: 15.4 degrees for a height of 0.55, and 36.4 for 1.3.
    const float lean = height * 28;
    // Poses the leg for a given turn of the hips. Going from 70 to 92 carries the foot across the
    // middle line and a little lower, so the kick sweeps through its target.
    const auto legAt = [&](float turn, Vec3 ankle) {
        return OnOneLeg(side, turn, lean).Foot(side, ankle, {10, -(turn - 60) * out, 70 * out});
    };
    return Strike(state, std::move(name), Hand, side == Left ? Limb::LeftFoot : Limb::RightFoot, KickLength,
                  OnOneLeg(side, 15, lean * 0.5f).Leg(side, 55 + lean, 115, 28),
                  legAt(70, {0.08f * out, height, 1.05f}), legAt(92, {-0.3f * out, height - 0.08f, 0.95f}));
}

Blow FrontKick() {
    const Stance hit = OnOneLeg(Right, 18, 34).Foot(Right, {0.03f, 1.12f, 1.06f}, {-75, 0, 0});
    return Strike(HighKickRight2, "HighKickRight2", Hand, Limb::RightFoot, KickLength,
                  OnOneLeg(Right, 0, 6).Leg(Right, 100, 120), hit, hit);
}

// Sets its own keys, because a full spin needs more of them than Strike has. The yaw runs on in
// one direction to -395, 35 past the full turn, and settles at -360, which faces the way the first
// guard does. The linear keys keep the spin from slowing down at every stance.
Blow SpinKick() {
    const Stance whirling = OnOneLeg(Right, 20, 10).Leg(Right, 50, 105, 15).Move({0, 0.12f, -0.2f});
    const Stance hit = OnOneLeg(Right, 70, 38).Foot(Right, {0.08f, 1.35f, 1}, {10, -10, 70});
    // Takes a copy, so that `whirling` and `hit` can be used again at other angles.
    const auto turned = [](Stance stance, float yaw) { return stance.Turn(yaw); };
    return {HighKick360Right1, Hand, Limb::RightFoot,
            Share(Keyed("HighKick360Right1", {{0, Guard(Hand)},
                                              {0.08f, Coiled(45, 0.08f)},
                                              {0.17f, turned(whirling, -90), Easing::In},
                                              {0.24f, turned(whirling, -190), Easing::Linear},
                                              {0.31f, turned(whirling, -290), Easing::Linear},
                                              {0.39f, turned(hit, -360), Easing::Linear},
                                              {0.48f, turned(hit, -395), Easing::Out},
                                              {KickLength, turned(Guard(Hand), -360)}}))};
}

Blow Stab(MeleeAttackState state, const Stance& windUp, const Stance& hit, const Stance& end) {
    return Strike(state, EnumName(state), Knife, Limb::RightHand, StabLength, windUp, hit, end);
}

enum class Arc { Forehand, Backhand, Overhead };

Blow Swing(MeleeAttackState state, MeleeWeaponType weapon, Arc arc) {
    // Puts the second hand on the weapon in all three stances, after Wield has placed it. They
    // come by value because Support changes them.
    const auto swing = [&](Stance windUp, Stance hit, Stance end) {
        return Strike(state, EnumName(state), weapon, Limb::RightHand, weapon == BattleAxe ? ChopLength : SwingLength,
                      windUp.Support(LowerHand), hit.Support(LowerHand), end.Support(LowerHand));
    };
    if (arc == Arc::Overhead) {
        return swing(Coiled(10).Wield({0.08f, 1.84f, 0.08f}, {0.1f, 0.55f, -1}, 20),
                     Lunging(-5, 22).Wield({0.02f, 1.36f, 0.9f}, {0, 0.55f, 1}),
                     Lunging(-8, 44).Wield({0, 0.78f, 0.82f}, {0, -0.45f, 1}));
    }
    // Mirrors the path but not the hand: a forehand carries the grip from 0.34 to -0.42, a
    // backhand from -0.34 to 0.42, both led by the right hand.
    const float from = arc == Arc::Forehand ? 1 : -1;
    return swing(Coiled(68 * from).Wield({0.34f * from, 1.36f, 0.05f}, {0.75f * from, 0.6f, -0.45f}, 30),
                 Lunging(-12 * from).Wield({0, 1.22f, 0.8f}, {0.1f * from, 0.15f, 1}, 20),
                 Lunging(-72 * from).Wield({-0.42f * from, 1.25f, 0.42f}, {-from, 0.3f, -0.2f}, 20));
}

std::vector<Blow> MakeBlows() {
    const Stance thrust = Lunging(-50).Wield({0.03f, 1.2f, 1.02f}, {0, 0.45f, 1});
    // The second stab cuts from right to left, the third from left to right. In the last entry
    // `Clips::` picks the function, since the plain name would find the attack state.
    return {
        Punch(PunchLeft1, Left, PunchKind::Straight),
        Punch(PunchLeft2, Left, PunchKind::Hook),
        Punch(PunchLeft3, Left, PunchKind::Uppercut),
        Punch(PunchRight1, Right, PunchKind::Straight),
        Punch(PunchRight2, Right, PunchKind::Hook),
        Punch(PunchRight3, Right, PunchKind::Uppercut),
        Punch(PunchRight4, Right, PunchKind::Low),
        RoundKick(LowKickLeft1, "LowKickLeft1", Left, 0.55f),
        RoundKick(LowKickRight1, "LowKickRight1", Right, 0.55f),
        RoundKick(HighKickLeft1, "HighKickLeft1", Left, 1.3f),
        RoundKick(HighKickRight1, "HighKickRight1", Right, 1.3f),
        FrontKick(),
        SpinKick(),
        Stab(StabRight1, Coiled(45).Wield({0.3f, 1.08f, -0.08f}, {0, 0.3f, 1}), thrust, thrust),
        Stab(StabRight2, Coiled(50).Wield({0.46f, 1.55f, 0.05f}, {0.5f, 1, -0.3f}, 40),
             Lunging(-32).Wield({0.08f, 1.32f, 0.98f}, {0.2f, 0.6f, 1}, 40),
             Lunging(-65).Wield({-0.35f, 1.05f, 0.72f}, {-1, 0, 0.5f}, 40)),
        Stab(StabRight3, Coiled(-45).Wield({-0.22f, 1.4f, 0.26f}, {-0.7f, 0.5f, -0.4f}, 60),
             Lunging(-38).Wield({0.02f, 1.3f, 1}, {-0.6f, 0.2f, 1}, 60),
             Lunging(15).Wield({0.62f, 1.25f, 0.65f}, {0.5f, 0.2f, 1}, 60)),
        Swing(DoubleArmHit1, DoubleHand, Arc::Forehand),
        Swing(DoubleArmHit2, DoubleHand, Arc::Backhand),
        Swing(DoubleArmHit3, DoubleHand, Arc::Overhead),
        Swing(BattleAxeHit1, BattleAxe, Arc::Overhead),
        Swing(BattleAxeHit2, BattleAxe, Arc::Forehand),
        {MeleeAttackState::GroundSmash, Hand, Limb::RightHand, Share(Clips::GroundSmash())},
    };
}

}

std::span<const Blow> Blows() {
    // Made once and never changed afterwards, so the spans handed out stay valid.
    static const std::vector<Blow> blows = MakeBlows();
    return blows;
}

// Strike uses this as first and last key, so a change here alters the ends of nearly all clips.
// Any weapon other than the bare hand and the knife is held with both hands.
Stance Guard(MeleeWeaponType weapon) {
    Stance stance = FistsUp(Stances::Ready());
    if (weapon == Hand) return stance;
    if (weapon == Knife) return stance.Wield({0.22f, 1.15f, 0.32f}, {-0.1f, 0.8f, 0.7f});
    return stance.Wield({0.17f, 1.22f, 0.28f}, {0.25f, 1, 0.1f}, 20).Support(LowerHand);
}

}
