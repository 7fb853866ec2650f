/*
 * Assembles the pieces of animation graph that characters on foot share: stepping and strafing,
 * blows, the gun and guard layers, exits from a vehicle seat and the airborne blend. The pieces
 * meet through named parameters rather than through each other. Base-layer states write "ArmsFree"
 * as they are entered, and the weapon layers read it to decide whether they may take the arms.
 * Blows are built twice, once for the legs in the base layer and once for the upper body, and both
 * copies start from "DoMelee" and "Melee". Where several transitions could apply, the specific
 * ones are added before the general ones, so keep their order when adding more.
 */
#include "content/clips/graphs/GraphParts.h"

#include "content/clips/Blows.h"
#include "content/clips/Gaits.h"
#include "content/clips/Gunplay.h"
#include "content/clips/Movement.h"
#include "content/clips/Riding.h"
#include "content/clips/Stances.h"
#include "engine/animation/Animator.h"
#include "game/vehicles/VehicleType.h"

namespace Content::Graphs {
namespace {

using Clips::GunHold;

constexpr ParameterId ArmsFree = "ArmsFree";
constexpr ParameterId EasedSideways = "EasedStrafeDir";
constexpr float SidewaysDamping = 0.09f;  // Seconds.
constexpr float NextBlowFrom = 0.7f;      // Share of a blow after which another may start.
constexpr float BlowFade = 0.07f;

// Writes the flag on entry and does nothing on exit, so the value holds until another state or
// machine with this behaviour is entered.
struct SetsArmsFree : StateBehaviour {
    bool Free = false;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override { animator.SetBool(ArmsFree, Free); }
};

/// The motors write the stick's sideways amount as it is, which would snap a blend from one side to the other.
struct EasesSideways : StateBehaviour {
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo&) override {
        animator.SetFloat(EasedSideways, animator.GetFloat("StrafeDir"), SidewaysDamping, Time::Delta());
    }
};

// Takes in both ends and every bone numbered between them, so the result depends on the order of
// the `Bone` enumeration. Putting a new bone inside a range adds it to the masks built from that
// range.
BoneMask MaskOf(Bone first, Bone last) {
    BoneMask mask;
    for (int bone = Index(first); bone <= Index(last); ++bone)
        mask.Targets.emplace_back(SpecOf(static_cast<Bone>(bone)).Name);
    return mask;
}

BoneMask UpperBody() {
    BoneMask mask = MaskOf(Bone::Spine, Bone::RightHand);
    mask.Pivot = SpecOf(Bone::Spine).Name;
    mask.Anchor = SpecOf(Bone::Hips).Name;
    return mask;
}

// Puts "Ready" in the centre and eight strides on a circle of radius `fullStick` around it, so
// that a stick held that far plays a stride unmixed. With 0.8, heading 90 lands at (0.8, 0) and
// heading 45 at about (0.57, 0.57). The loop starts at -135 because -180 would repeat 180.
Motion AimedSteps(GraphBuilder& graph, float fullStick, float speed) {
    std::vector<std::pair<Vec2, Motion>> steps{{{}, Breathing("Ready", Stances::Ready())}};
    for (int heading = -135; heading <= 180; heading += 45) {
        const Vec3 direction = Euler(0, heading, 0) * Axis::Forward;
        steps.emplace_back(Vec2{direction.x, direction.z} * fullStick,
                           Clips::Stride("Strafe" + std::to_string(heading),
                                         {.Speed = speed, .Heading = static_cast<float>(heading)}));
    }
    return Blend2D(Sideways(graph), graph.Float("Forward"), std::move(steps));
}

/// A machine that plays the blow which "Melee" names. With `legsOnly` it leaves punches on the move to the upper body.
NodeBuilder AddBlows(GraphBuilder& graph, const NodeBuilder& parent, bool legsOnly) {
    const NodeBuilder blows = parent.Machine("Blows");
    for (const Clips::Blow& blow : Clips::Blows()) {
        const NodeBuilder state =
            blows.State(blow.Clip).Speed(graph.Float("MeleeWeaponAttackSpeed", 1)).LookAt(blow.IsKick() ? 0 : 1);
        // Kept in a variable because a punch in the legs' copy gets one more condition. While the
        // character moves, such a punch has no entry here and the steps go on under the upper
        // body's copy.
        TransitionBuilder entry = blows.Entry(state);
        entry.When(graph.Bool("DoMelee"), graph.Int("Melee").Is(blow.State));
        if (legsOnly && !blow.IsKick()) entry.When(!graph.Bool("IsMoving"));
    }
    // Lets one blow run into the next without passing through the steps or the guard. `Restart`
    // allows the same blow to follow itself.
    blows.To(blows).After(NextBlowFrom).Restart().Fade(BlowFade);
    return blows;
}

/// A machine with a state for each way of holding a gun, chosen by "RangedWeaponType".
NodeBuilder AddPerHold(GraphBuilder& graph, const NodeBuilder& layer, const std::string& name, const auto& clipFor,
                       FloatParameter speed = {}) {
    // Several weapon types can share one hold, so states are made per hold and conditions per
    // type. `clipFor` is called once for each hold.
    const NodeBuilder machine = layer.Machine(name);
    const IntParameter weapon = graph.Int("RangedWeaponType", static_cast<int>(RangedWeaponType::None));
    for (const GunHold hold : EnumValues<GunHold>()) {
        const NodeBuilder state = machine.State(clipFor(hold)).Speed(speed);
        for (const RangedWeaponType type : EnumValues<RangedWeaponType>()) {
            // `None` gets no way in, so this machine has nothing to play for empty hands.
            if (type == RangedWeaponType::None || Clips::HoldFor(type) != hold) continue;
            // The entry picks the hold when the machine is reached, and the transition below
            // changes it if the weapon is swapped while the machine is playing.
            machine.Entry(state).When(weapon.Is(type));
            machine.To(state).When(weapon.Is(type));
        }
    }
    return machine;
}

// Covers only the arms. "Swinging" has no clip, which leaves the arms to the layer below, and
// every type that is not carried long leads back to it.
void AddCarryLayer(GraphBuilder& graph) {
    const NodeBuilder layer = graph.Layer(MaskOf(Bone::LeftUpperArm, Bone::RightHand));
    const NodeBuilder swinging = layer.State("Swinging");
    const BoolParameter armsFree = graph.Bool(ArmsFree, true);
    layer.To(swinging).When(!armsFree);
    for (const RangedWeaponType type : EnumValues<RangedWeaponType>()) {
        const GunHold hold = Clips::HoldFor(type);
        // A gun fired from the hip is put away between bursts.
        const bool isLong = type != RangedWeaponType::None && (hold == GunHold::Rifle || hold == GunHold::Shoulder);
        const NodeBuilder state =
            isLong ? layer.State(Breathing("Carry" + EnumName(type), Clips::Carrying(hold))) : swinging;
        layer.To(state).When(armsFree,
                             graph.Int("RangedWeaponType", static_cast<int>(RangedWeaponType::None)).Is(type));
    }
}

NodeBuilder AddGuard(GraphBuilder& graph, const NodeBuilder& layer) {
    const NodeBuilder guard = layer.Machine("Guard");
    for (const MeleeWeaponType weapon : EnumValues<MeleeWeaponType>()) {
        // The weapon is looked at on entry only, as there are no transitions between the guards.
        guard.Entry(guard.State(Breathing(EnumName(weapon) + "Guard", Clips::Guard(weapon), 1)))
            .When(graph.Int("MeleeWeaponType").Is(weapon));
    }
    return guard;
}

}

NodeBuilder AddBaseLayer(GraphBuilder& graph) {
    // `EasesSideways` reads this parameter by name through the animator, so it is declared here
    // for its sake and the returned handle is not needed.
    graph.Float("StrafeDir");
    return graph.Layer().Behaviour<EasesSideways>();
}

FloatParameter Sideways(GraphBuilder& graph) {
    return graph.Float(EasedSideways);
}

// Nests the two ways of stepping in "Steps", beside "Blows", so that a blow can interrupt either
// and return to whichever "Strafe" then calls for.
Footing AddFooting(GraphBuilder& graph, const NodeBuilder& parent, Motion grounded, float fullStick,
                   float strafeSpeed) {
    const NodeBuilder machine = parent.Machine("Footing");
    const NodeBuilder steps = machine.Machine("Steps");
    const Footing footing{machine, steps.State("Grounded", std::move(grounded)),
                          steps.State("Strafing", AimedSteps(graph, fullStick, strafeSpeed))};
    const BoolParameter aims = graph.Bool("Strafe");
    steps.Entry(footing.Strafing).When(aims);
    // Without a condition this is the fallback, so it has to come after the entry for strafing.
    steps.Entry(footing.Grounded);
    // `KeepTime` carries the point in the stride across, so the feet do not start a new step when
    // aiming begins or ends.
    footing.Grounded.To(footing.Strafing).When(aims).KeepTime();
    footing.Strafing.To(footing.Grounded).When(!aims).KeepTime().Fade(0.25f);

    const NodeBuilder blows = AddBlows(graph, machine, true);
    // Sets no condition of its own: what may start a blow is stated on the entries inside
    // `AddBlows`.
    steps.To(blows).Fade(BlowFade);
    blows.To(steps).After(0.9f);
    return footing;
}

// Puts the carry layer in before the upper-body one. Within the latter, a blow comes before a shot
// and a shot before a reload, which the `!fights` and `!shoots` conditions spell out.
Attacks AddWeaponLayers(GraphBuilder& graph) {
    AddCarryLayer(graph);
    const NodeBuilder layer = graph.Layer(UpperBody());
    const NodeBuilder idle = layer.State("Idle");
    const auto aimClip = [](GunHold hold) { return Breathing(EnumName(hold) + "Aim", Clips::Aiming(hold), 2); };
    const NodeBuilder aim = AddPerHold(graph, layer, "Aim", aimClip);
    const NodeBuilder shots = AddPerHold(graph, layer, "Shoot", Clips::Shot, graph.Float("ShootSpeed", 1));
    const NodeBuilder reload = AddPerHold(graph, layer, "Reload", Clips::Reload);
    const NodeBuilder guard = AddGuard(graph, layer);
    const NodeBuilder blows = AddBlows(graph, layer, false);

    const BoolParameter armsFree = graph.Bool(ArmsFree), aims = graph.Bool("Strafe"), fights = graph.Bool("DoMelee"),
                        shoots = graph.Bool("RangedWeaponShoot"), reloads = graph.Bool("RangedWeaponRecharge");
    // Starts from the whole layer, so it stops aiming, shooting or striking as soon as the base
    // layer claims the arms.
    layer.To(idle).When(!armsFree);
    for (const NodeBuilder& from : {idle, aim, reload, guard}) {
        from.To(blows).When(armsFree).Fade(BlowFade);
        // The shot leaves the muzzle in the next update, so the gun has to be up by then.
        from.To(shots).When(armsFree, shoots, !fights).Fade(0);
        from.To(reload).When(armsFree, reloads, !shoots, !fights);
    }
    idle.To(guard).When(armsFree, fights);
    idle.To(aim).When(armsFree, aims, !fights).Fade(0.1f);
    // Both ways out wait for the shooting to stop. "Aim" is entered by weapon type and has no
    // entry for `None`, which leaves that case to "Idle".
    shots.To(aim).When(!shoots).Fade(0.22f);
    shots.To(idle).When(!shoots);
    aim.To(guard).When(fights);
    aim.To(idle).When(!aims).After(0.2f).Fade(0.3f);
    reload.To(idle).When(!reloads).Fade(0.2f);
    // A blow ends in the guard even if the fight is over, and the guard then lingers before the
    // arms drop.
    blows.To(guard).After(0.95f).Fade(0.1f);
    guard.To(aim).When(aims, !fights);
    guard.To(idle).When(!fights).After(0.6f).Fade(0.3f);
    return {shots, blows};
}

NodeBuilder LeavesArmsFree(NodeBuilder node, bool free) {
    SetsArmsFree behaviour;
    behaviour.Free = free;
    return node.Behaviour(behaviour);
}

NodeBuilder AddSeatedStarts(GraphBuilder& graph, const NodeBuilder& layer, const NodeBuilder& afterwards,
                            float ordinaryExitTime) {
    const NodeBuilder exits = LeavesArmsFree(layer.Machine("SeatedStarts"), false);
    const auto addExit = [&](const ClipPtr& clip, auto... conditions) {
        const NodeBuilder state = exits.State(clip).LookAt(0);
        exits.Entry(state).When(conditions...);
        return state;
    };
    // Entries run from the special case to the general one, so a dead rider on a motorbike falls
    // out dead rather than being pushed off. This state gets no way out, as the body stays down.
    addExit(Clips::FallOutDead(), graph.Bool("DeadInCar"));
    addExit(Clips::PushedOffBike(), graph.Int("VehicleType").Is(VehicleType::Motorbike)).To(afterwards).After();
    addExit(Clips::DraggedOut(), graph.Bool("ForceGet")).To(afterwards).After();
    addExit(Clips::LeaveCar("StepOut", ordinaryExitTime)).To(afterwards).After();
    // The character is already seated when this fires, so there is no earlier pose worth fading
    // from.
    layer.To(exits).When(graph.Trigger("StartInCar")).Restart().Fade(0);
    return exits;
}

// "Jump" is vertical speed, negative on the way down. At 3, halfway between 0.5 and 5.5, the top
// and rising poses mix evenly. The default of -6 gives plain dropping.
Motion InTheAir(GraphBuilder& graph, Side leading) {
    return Blend1D(graph.Float("Jump", -6), {{-15, Clips::Flailing()},
                                             {-6, Clips::Dropping(leading)},
                                             {0.5f, Clips::AtTheTop(leading)},
                                             {5.5f, Clips::Rising(leading)}});
}

}
