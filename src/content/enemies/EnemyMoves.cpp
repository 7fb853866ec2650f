/*
 * Builds the enemies' attack clips and animation graphs out of single poses. Each attack poses a
 * wind-up, a hit and a follow-through, and Move sets them in time between two copies of a guard.
 * Graph uses the same guards for its idle and for the placeholder in its attack state, so a blow
 * starts and ends in the pose that the body already holds. The four attack clips and the
 * demonstration zombie's graph are made once and shared, while Graph builds a new graph at every
 * call.
 */
#include "content/enemies/EnemyMoves.h"

#include "content/clips/Baking.h"
#include "content/clips/Blows.h"
#include "content/clips/Gaits.h"
#include "content/clips/Gunplay.h"
#include "content/clips/Movement.h"
#include "content/clips/Stances.h"
#include "engine/animation/graphs/GraphBuilder.h"

namespace Content::EnemyMoves {
namespace {

using namespace Clips;
using enum Side;
using Stances::Braced;

// The way into an attack is about twice as quick as the way out, so that the blend swallows little
// of the wind-up.
constexpr float OnAttackFade = 0.12f;
constexpr float FromAttackFade = 0.25f;

// Takes the stance by value, so the caller's own is untouched. Jab applies it first and then poses
// the right arm anew, which leaves the left fist up as cover.
Stance FistsUp(Stance stance) {
    return stance.Look({6, 0, 0}).Arm(Left, 42, 122, 8, 22).Arm(Right, 30, 134, 8, 24);
}

/// Guard, wind-up, strike, follow-through and back to guard; the strike lands at `strike`.
ClipPtr Move(std::string name, float length, float strike, const Stance& guard, const Stance& windUp, const Stance& hit,
             const Stance& followThrough) {
    // For Jab, 0.9 long with its strike at 0.35, the keys fall at 0, 0.21, 0.35, 0.485 and 0.9.
    // They stay in order only while `strike` is above zero and below 0.85 of `length`. The first
    // and last key hold the same guard, so the loop closes without a jump.
    return Looped(std::move(name), {{0, guard},
                                    {strike * 0.6f, windUp},
                                    {strike, hit, Easing::In},
                                    {strike + length * 0.15f, followThrough, Easing::Out},
                                    {length, guard}});
}

Motion Locomotion(GraphBuilder& graph, const Manner& manner, const Stance& guard) {
    const Gait walk{.Speed = manner.WalkSpeed, .Crouch = manner.Crouch};
    // A runner stoops half as much as a walker of the same manner: a Crouch of 0.4 becomes 0.2.
    const Gait run{.Speed = manner.RunSpeed, .Crouch = manner.Crouch * 0.5f};
    // "Forward" is a place in the blend and not a speed: 0.5 is the full walk and 1 the full run,
    // whatever speeds the manner gives them. The clip names begin with the manner's name, which
    // keeps the kinds apart.
    return Blend1D(graph.Float("Forward"), {{0.02f, Breathing(manner.Name + "Idle", guard)},
                                            {0.5f, Stride(manner.Name + "Walk", walk)},
                                            {1, Stride(manner.Name + "Run", run)}});
}

}

// The right fist strikes while the left foot is planted ahead. The torso turns from 26 in the
// wind-up to -18 at the hit, and the fist draws back from 1.02 to 0.8 in the follow-through.
ClipPtr Jab() {
    static const ClipPtr clip = [] {
        const Stance guard = Guard(MeleeWeaponType::Hand);
        const Stance windUp = FistsUp(Braced({0, 0.9f, -0.05f}, {4, 26, 0}, {4, -22, 0})).Arm(Right, 5, 135, 22);
        const Stance hit = FistsUp(Braced({0, 0.87f, 0.24f}, {8, -18, 0}, {8, -26, 0}))
                               .Plant(Left, {-0.15f, 0, 0.46f}, 8)
                               .Hand(Right, {0.02f, 1.42f, 1.02f}, 55);
        const Stance follow = FistsUp(Braced({0, 0.88f, 0.16f}, {6, -8, 0}, {6, -12, 0}))
                                  .Plant(Left, {-0.15f, 0, 0.4f}, 8)
                                  .Hand(Right, {0.05f, 1.4f, 0.8f}, 40);
        return Move("Jab", JabLength, JabStrike, guard, windUp, hit, follow);
    }();
    return clip;
}

// Built from changes to the aiming pose: a slight lean back, then a stronger one with the wrist
// thrown up and back as recoil. The follow-through is the plain aim again, so the gun is level
// from 0.58 (0.4 + 0.15 * 1.2) to the end at 1.2.
ClipPtr Shot() {
    static const ClipPtr clip = [] {
        const Stance aim = Aiming(GunHold::Pistol);
        Stance raised = aim;
        raised.Torso.x -= 3;
        Stance kicked = aim;
        kicked.Torso.x -= 9;
        kicked.Arms[1].Wrist.y += 0.09f;
        kicked.Arms[1].Wrist.z -= 0.06f;
        return Move("Shot", ShotLength, ShotStrike, aim, raised, kicked, aim);
    }();
    return clip;
}

// The support offset is the same in all three posed stances, so that the second hand keeps its
// place on the shaft while the weapon comes down from 1.95 to 0.7.
ClipPtr Chop() {
    static const ClipPtr clip = [] {
        const Stance guard = Guard(MeleeWeaponType::DoubleHand);
        const Stance windUp = Braced({0, 0.95f, -0.1f}, {-6, 18, 0}, {-10, -10, 0})
                                  .Wield({0.1f, 1.95f, -0.05f}, {0, 0.5f, -0.7f}, 30)
                                  .Support({0, -0.12f, 0});
        const Stance hit = Braced({0, 0.78f, 0.3f}, {22, -10, 0}, {24, -8, 0})
                               .Plant(Left, {-0.16f, 0, 0.52f}, 6)
                               .Wield({0.06f, 0.95f, 0.78f}, {0, -0.5f, 0.8f}, 10)
                               .Support({0, -0.12f, 0});
        const Stance follow = Braced({0, 0.8f, 0.24f}, {18, -16, 0}, {18, -12, 0})
                                  .Plant(Left, {-0.16f, 0, 0.5f}, 6)
                                  .Wield({0.12f, 0.7f, 0.55f}, {0.1f, -0.8f, 0.4f}, 10)
                                  .Support({0, -0.12f, 0});
        return Move("Chop", ChopLength, ChopStrike, guard, windUp, hit, follow);
    }();
    return clip;
}

// Both hands go from 2.05, above the head, down to 0.28, and the body sinks with them from 1.0 to
// 0.58.
ClipPtr Slam() {
    static const ClipPtr clip = [] {
        const Stance guard = Guard(MeleeWeaponType::Hand);
        const Stance windUp =
            Braced({0, 1.0f, -0.08f}, {-8, 0, 0}, {-14, 0, 0}).Look({-20, 0, 0}).BothHands({0.18f, 2.05f, 0.05f}, 20);
        const Stance hit = Braced({0, 0.58f, 0.34f}, {34, 0, 0}, {30, 0, 0})
                               .Look({30, 0, 0})
                               .Plant(Left, {-0.2f, 0, 0.5f}, 4)
                               .BothHands({0.14f, 0.28f, 0.82f}, 10);
        const Stance follow = Braced({0, 0.62f, 0.3f}, {30, 0, 0}, {26, 0, 0})
                                  .Look({20, 0, 0})
                                  .Plant(Left, {-0.2f, 0, 0.5f}, 4)
                                  .BothHands({0.2f, 0.35f, 0.72f}, 10);
        return Move("Slam", SlamLength, SlamStrike, guard, windUp, hit, follow);
    }();
    return clip;
}

// Must agree with the guard that the matching attack clip starts from: Pistol with Shot, Axe with
// Chop, Fists with Jab and Slam. A hold without a case of its own stands with its fists up.
Stance GuardOf(Manner::Hold hold) {
    switch (hold) {
        case Manner::Hold::Pistol: return Aiming(GunHold::Pistol);
        case Manner::Hold::Axe: return Guard(MeleeWeaponType::DoubleHand);
        default: return Guard(MeleeWeaponType::Hand);
    }
}

GraphPtr Graph(const Manner& manner) {
    GraphBuilder graph(manner.Name + "Enemy");
    graph.Float("Offset");
    graph.Bool("Run");
    const Stance guard = GuardOf(manner.Guard);
    const NodeBuilder base = graph.Layer();
    // Fighters with different values of "Offset" do not walk in step, though they play the same
    // clips.
    const NodeBuilder moving =
        base.State("Locomotion", Locomotion(graph, manner, guard)).CycleOffset(graph.Float("Offset"));
    // State and clip both bear the placeholder's name, by which an attack's own clip takes its
    // place. Until then the body just breathes in its guard.
    const NodeBuilder attacking = base.State(AttackPlaceholder, Breathing(AttackPlaceholder, guard));
    const NodeBuilder falling = base.State(Collapse());
    const BoolParameter isAttacking = graph.Bool(Attacking);
    moving.To(attacking).When(graph.Trigger("OnAttack")).Fade(OnAttackFade).Restart();
    // Only the flag ends the attack, not the end of the clip, so a looping clip strikes again for
    // as long as the flag is held. "Attacking" therefore has to be true by the time "OnAttack"
    // fires, or the state is left as soon as it is entered.
    attacking.To(moving).When(!isAttacking).Fade(FromAttackFade);
    // Leads from the layer rather than from one state, so that a fighter can fall in the middle of
    // a blow as well as on the move. No transition leads out of the fall.
    base.To(falling).When(graph.Trigger("OnDead")).Fade(0.2f);
    return graph.Build();
}

GraphPtr ZombieGraph() {
    static const GraphPtr graph = [] {
        GraphBuilder builder("Zombie");
        const FloatParameter speed = builder.Float("Speed");
        const BoolParameter injured = builder.Bool("Injured");
        const Stance slumped = Clips::Guard(MeleeWeaponType::Hand).Look({18, 0, 8}).BothArms(40, 30, 12, 10);
        // Both sets of gaits run on the same "Speed", so a zombie that starts to limp keeps its
        // pace. That parameter is a place in the blend: 0.5 plays the stride made for speed 1, and
        // 1 the stride made for speed 4.
        const auto gaits = [&](const std::string& name, float crouch) {
            return Blend1D(speed, {{0.02f, Breathing(name + "Sway", slumped, 3.2f)},
                                   {0.5f, Stride(name + "Shamble", {.Speed = 1, .Crouch = crouch})},
                                   {1, Stride(name + "Lurch", {.Speed = 4, .Bank = 6, .Crouch = crouch})}});
        };
        const NodeBuilder base = builder.Layer();
        const NodeBuilder upright = base.State("Upright", gaits("Zombie", 0.25f));
        const NodeBuilder limping = base.State("Limping", gaits("ZombieLimp", 0.5f));
        const NodeBuilder falling = base.State(Clips::Collapse());
        upright.To(limping).When(injured).Fade(0.3f);
        limping.To(upright).When(!injured).Fade(0.3f);
        // "Die" is a lasting flag, unlike the trigger in Graph, and each of the two standing
        // states needs a transition of its own to the fall.
        upright.To(falling).When(builder.Bool("Die")).Fade(0.2f);
        limping.To(falling).When(builder.Bool("Die")).Fade(0.2f);
        return builder.Build();
    }();
    return graph;
}

}
