/*
 * Builds the animation graphs for calm passers-by, for fighters and for bodies that get up after a
 * fall. The three public functions build their graph on the first call and hand the same pointer
 * to later callers, so characters can differ only through animator parameters. The calm graph gets
 * two of these from PicksHabits as its state machine is entered. The other parameters, such as
 * Walk, Forward, OnGround and DoSmash, steer the transitions and have to be set on the animator
 * from outside.
 */
#include "content/clips/Gaits.h"
#include "content/clips/Graphs.h"
#include "content/clips/Movement.h"
#include "content/clips/Powers.h"
#include "content/clips/graphs/GraphParts.h"
#include "engine/animation/Animator.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/ForceGetOutReset.h"
#include "game/npc/combat/AttackAssistants.h"

namespace Content::Graphs {
namespace {

using namespace Clips;

constexpr float WalkSpeed = 1.4f;
constexpr float StrafeSpeed = 2.6f;
constexpr float DriverExitTime = 2.6f;

/// How people carry their arms; most just swing them.
constexpr Carriage Carriages[] = {Carriage::Swinging, Carriage::Pockets,       Carriage::Swinging, Carriage::Phoning,
                                  Carriage::Swinging, Carriage::BehindTheBack, Carriage::Swinging};

/// Gives each person a walk and a rhythm of their own, so that a crowd does not move as one.
struct PicksHabits : StateBehaviour {
    // The seed is the object's id, so a second entry into the state machine draws the same habits
    // again.
    void OnStateMachineEnter(Animator& animator) override {
        RandomSource habits(animator.Object().Id());
        // Four of the seven table entries are Swinging, so an even pick gives it four times in
        // seven and each other carriage once.
        animator.SetInt("Carriage", static_cast<int>(habits.Pick(Carriages)));
        animator.SetFloat("Offset", habits.Value());
    }
};

GraphPtr BuildCalm() {
    GraphBuilder graph("CalmNpc");
    const NodeBuilder base = graph.Layer().Behaviour<PicksHabits>();
    const NodeBuilder start = base.State("Start");
    const NodeBuilder standing = base.State(Loitering()).CycleOffset(graph.Float("Offset"));
    const NodeBuilder walking = base.Machine("Walking");
    // Every value of the enum gets a walk, so a carriage newly added to the table finds its state
    // here.
    for (const Carriage carriage : EnumValues<Carriage>()) {
        const NodeBuilder walk =
            walking.State(Stride("Walk" + EnumName(carriage), {.Speed = WalkSpeed, .Arms = carriage}));
        // Entry conditions are tested on the way into the machine, so a new Carriage shows at the
        // next start and not in mid-walk.
        walking.Entry(walk).When(graph.Int("Carriage").Is(carriage));
    }
    start.To(standing).Fade(0);
    standing.To(walking).When(graph.Bool("Walk")).Fade(0.3f);
    walking.To(standing).When(!graph.Bool("Walk")).Fade(0.3f);
    return graph.Build();
}

// Forward is a blend position, not a speed: 0.5 gives the walk at 1.4 and 1 the run at 3.5. A
// value of 1.75 lies halfway from 1 to 2.5 and mixes run and sprint evenly.
Motion CombatLocomotion(GraphBuilder& graph) {
    return Blend1D(graph.Float("Forward"), {{0.02f, Breathing("Idle", Stance())},
                                            {0.5f, Stride("Walk", {WalkSpeed})},
                                            {0.75f, Stride("Trot", {2.6f})},
                                            {1, Stride("Run", {3.5f})},
                                            {2.5f, Stride("Sprint", {5.5f})}});
}

GraphPtr BuildCombat() {
    GraphBuilder graph("CombatNpc");
    const NodeBuilder base = AddBaseLayer(graph);
    const NodeBuilder onFoot = LeavesArmsFree(base.Machine("OnFoot"), true);
    const Footing footing = AddFooting(graph, onFoot, CombatLocomotion(graph), 1, StrafeSpeed);
    const NodeBuilder falling = onFoot.State(Dropping(Side::Left));
    // Starts true, so that a new character does not drop into the fall before its first ground
    // check.
    const BoolParameter onGround = graph.Bool("OnGround", true);
    footing.Machine.To(falling).When(!onGround).Fade(0.35f);
    falling.To(footing.Machine).When(onGround);

    AnimationClip groundSmash = GroundSmash();
    // The blow lands at this moment of the clip. The call has to be added before the clip is moved
    // into Share.
    groundSmash.Call(SmashTime, &HumanoidNPC::Smash);
    const NodeBuilder smash = LeavesArmsFree(base.State(Share(std::move(groundSmash))), false).LookAt(0);
    footing.Machine.To(smash).When(graph.Bool("DoSmash")).Fade(0.1f);
    // Time alone ends the smash. If DoSmash is still set by then, the next one begins.
    smash.To(onFoot).After(0.9f);

    AddSeatedStarts(graph, base, onFoot, DriverExitTime).Behaviour<ForceGetOutReset>();
    const auto attacks = AddWeaponLayers(graph);
    attacks.Shots.Behaviour<NPCShootingAssistant>();
    attacks.Blows.Behaviour<NPCMeleeHitAssistant>();
    return graph.Build();
}

/// The joints of a ragdoll give a little, so its clips put every bone back in its socket.
ClipPtr WithSockets(AnimationClip clip) {
    // Bones ahead of the spine in the enumeration keep the movement that the clip gives them.
    for (int index = Index(Bone::Spine); index < BoneCount; ++index) {
        const Bone bone = static_cast<Bone>(index);
        // A single key at time zero holds for the whole clip.
        clip.Track(SpecOf(bone).Name).Position = {{0, RestOffset(bone)}};
    }
    return Share(std::move(clip));
}

GraphPtr BuildGetUp() {
    GraphBuilder graph("GetUp");
    const NodeBuilder base = graph.Layer();
    base.State("Limp");
    for (const ClipPtr& clip : {WithSockets(GetUpFromBack()), WithSockets(GetUpFromChest())}) {
        // The flag falls after the blend. Going on in a second state lets a body that is knocked down again start anew.
        const BoolParameter asked = graph.Bool(clip->Name);
        // The clip's name is also the name of its flag, so renaming a clip renames the parameter
        // that starts it.
        const NodeBuilder starting = base.State(clip);
        base.To(starting).When(asked).Fade(0);
        // Both states play the same clip and the time carries over, so the change cannot be seen.
        starting.To(base.State("Rising", clip)).When(!asked).KeepTime().Fade(0);
    }
    return graph.Build();
}

}

GraphPtr CalmNpc() {
    static const GraphPtr graph = BuildCalm();
    return graph;
}

GraphPtr CombatNpc() {
    static const GraphPtr graph = BuildCombat();
    return graph;
}

GraphPtr GetUp() {
    static const GraphPtr graph = BuildGetUp();
    return graph;
}

}
