/*
 * Builds the player's animation graph once and hands the same one to every caller. The base layer
 * holds two machines: "Free" picks a way of moving from the motor's flags, and "Actions" plays
 * clips that return to "Free" when done. Vaults and seated starts sit beside them in the base
 * layer. The constructor creates the layer, both machines and the common parameters, then `Build`
 * fills them and adds the weapon layers on top. Clips call back into `AnimationController` at set
 * times, so their timing drives the motor as well as the picture.
 */
#include "content/clips/Gaits.h"
#include "content/clips/Graphs.h"
#include "content/clips/Movement.h"
#include "content/clips/Powers.h"
#include "content/clips/Riding.h"
#include "content/clips/Stances.h"
#include "content/clips/graphs/GraphParts.h"
#include "game/characters/helpers/RandomAnimations.h"
#include "game/characters/motor/AnimationController.h"
#include "game/characters/sensors/ShootingAssistant.h"
#include "game/combat/weapons/MeleeHitAssistant.h"
#include "game/vehicles/VehicleType.h"

namespace Content::Graphs {
namespace {

using namespace Clips;

constexpr float FullStick = 0.8f;  // What the motor sends without the sprint button.
constexpr float StrafeSpeed = 3.2f;
// Compared with "Jump", where falling is negative, so a harder landing is a smaller number.
constexpr float HardLandingSpeed = -10;
constexpr float SprintFlightHeight = 0.55f;

// Takes the clip by value, so the call is added to a copy and the caller's clip stays as it was.
// The time is on the same scale as `Length`: passing the length itself calls the method at the
// very end.
ClipPtr Calling(void (AnimationController::*method)(), float time, AnimationClip clip) {
    clip.Call(time, method);
    return Share(std::move(clip));
}

/// The player's graph. The base layer is in "Free" while the motor's state alone chooses the motion, and in
/// "Actions" while a clip has to play to its end.
class HeroGraph {
public:
    GraphPtr Build();

private:
    Motion Banking(const std::string& name, float speed, float bank);
    Motion Locomotion();
    NodeBuilder AddOnFoot();
    NodeBuilder AddFlight();
    NodeBuilder AddRopeFlight();
    NodeBuilder AddClimbing();
    NodeBuilder AddSwimming();
    void AddWaysOfMoving();
    NodeBuilder AddAction(const NodeBuilder& state, GraphCondition start, float end);
    void AddActions();
    void AddVehicles();

    // Members are initialised in the order they are declared, and those below use the ones above.
    // The builder has to come first, then the base layer, then the machines inside it. Reordering
    // them would use a node before it exists.
    GraphBuilder graph{"Hero"};
    NodeBuilder base = AddBaseLayer(graph);
    NodeBuilder free = base.Machine("Free");
    // Marked on the machine, so the actions inside it need not each claim the arms.
    NodeBuilder actions = LeavesArmsFree(base.Machine("Actions"), false);
    FloatParameter forward = graph.Float("Forward");
    FloatParameter sideways = Sideways(graph);
    FloatParameter turn = graph.Float("Turn");
    BoolParameter onGround = graph.Bool("OnGround", true);
    BoolParameter isMoving = graph.Bool("IsMoving");
};

// Bank is negative to the left and positive to the right. For "Run", a turn of 0.45 is halfway to
// 0.9 and so mixes the upright stride evenly with the one banked by 16.
Motion HeroGraph::Banking(const std::string& name, float speed, float bank) {
    return Blend1D(turn, {{-0.9f, Stride(name + "Left", {.Speed = speed, .Bank = -bank})},
                          {0, Stride(name, {speed})},
                          {0.9f, Stride(name + "Right", {.Speed = speed, .Bank = bank})}});
}

Motion HeroGraph::Locomotion() {
    const ClipPtr idle = Breathing("Idle", Stances::Proud());
    // Listing the idle clip at both -0.1 and 0.1 makes a dead zone in which small turns do not
    // move the feet.
    const Motion standing = Blend1D(
        turn, {{-0.9f, TurnOnTheSpot(Side::Left)}, {-0.1f, idle}, {0.1f, idle}, {0.9f, TurnOnTheSpot(Side::Right)}});
    // Thresholds rise with the stick. At 0.7, halfway between 0.6 and 0.8, "Jog" at 3.5 and "Run"
    // at 5 mix evenly. What lies above `FullStick` is reached only with the sprint button.
    return Blend1D(forward, {{0.01f, standing},
                             {0.25f, Stride("Walk", {1.4f})},
                             {0.4f, Stride("BriskWalk", {2})},
                             {0.48f, Stride("Trot", {2.6f})},
                             {0.6f, Banking("Jog", 3.5f, 10)},
                             {FullStick, Banking("Run", 5, 16)},
                             {1, Banking("Sprint", 9, 22)}});
}

NodeBuilder HeroGraph::AddOnFoot() {
    const NodeBuilder onFoot = LeavesArmsFree(free.Machine("OnFoot"), true);
    const Footing footing = AddFooting(graph, onFoot, Locomotion(), FullStick, StrafeSpeed);
    footing.Grounded.Speed(graph.Float("GroundedSpeedMultiplier", 1));
    const NodeBuilder crouching =
        onFoot.State("Crouching", Blend1D(forward, {{0, Breathing("Crouch", Stances::Squat(0.85f))},
                                                    {FullStick, Stride("Sneak", {.Speed = 1.6f, .Crouch = 1})}}));
    // The points at -0.01 and 0 are so close that "JumpLeg" works as a switch: a negative value
    // leads with the left leg, zero or more with the right. Inside each, "Jump" chooses between
    // rising and falling.
    const NodeBuilder air = onFoot.State(
        "Airborne",
        Blend1D(graph.Float("JumpLeg"), {{-0.01f, InTheAir(graph, Side::Left)}, {0, InTheAir(graph, Side::Right)}}));
    const NodeBuilder landing = onFoot.State(Landing());
    const NodeBuilder heroLanding = onFoot.State(HeroLanding()).LookAt(0);
    const NodeBuilder gliding = onFoot.State(Glide()).LookAt(0);

    const BoolParameter crouches = graph.Bool("Crouch"), glides = graph.Bool("Gliding");
    const FloatParameter risingSpeed = graph.Float("Jump");
    onFoot.Entry(footing.Machine).When(onGround);
    onFoot.Entry(air);
    // The two conditions exclude each other, so leaving the ground always leads to one of them,
    // and opening or folding the glide in mid-air moves between them.
    onFoot.To(gliding).When(!onGround, glides).Fade(0.4f);
    onFoot.To(air).When(!onGround, !glides).Fade(0.14f);
    footing.Grounded.To(crouching).When(crouches).KeepTime();
    crouching.To(footing.Machine).When(!crouches).KeepTime();
    // Landings are tried from the hardest to the softest. At a "Jump" of -12 with superhero
    // landings on, the hero landing plays. With them off, a character standing still gets the
    // ordinary landing and a moving one goes straight into the steps. At -2 there is no landing
    // clip at all.
    for (const NodeBuilder& aloft : {air, gliding}) {
        aloft.To(heroLanding)
            .When(onGround, graph.Bool("UseSuperheroLandings"), risingSpeed < HardLandingSpeed)
            .Fade(0.04f);
        aloft.To(landing).When(onGround, !isMoving, risingSpeed < -3).Fade(0.06f);
        aloft.To(footing.Machine).When(onGround).Fade(0.1f);
    }
    // Moving cuts an ordinary landing short at once, while a hero landing has to reach its half
    // first.
    landing.To(footing.Machine).When(isMoving);
    landing.To(footing.Machine).After(0.55f).Fade(0.2f);
    heroLanding.To(footing.Machine).When(isMoving).After(0.5f).Fade(0.25f);
    heroLanding.To(footing.Machine).After(0.9f);
    return onFoot;
}

NodeBuilder HeroGraph::AddFlight() {
    const NodeBuilder flight = LeavesArmsFree(free.Machine("Flight"), true);
    std::vector<std::pair<Vec2, Motion>> leanings;
    for (const auto& [name, direction] : {std::pair{"Hover", Vec2{}},
                                          {"FlyAhead", {0, 1}},
                                          {"FlyBack", {0, -1}},
                                          {"FlyLeft", {-1, 0}},
                                          {"FlyRight", {1, 0}}}) {
        // Scaled by `FullStick` so that a stick held fully without sprint reaches each lean
        // unmixed.
        leanings.emplace_back(direction * FullStick, Hover(name, direction));
    }
    const NodeBuilder upright = flight.State("Hovering", Blend2D(sideways, forward, std::move(leanings)));
    // Here a positive angle leans left, the opposite of the sign that `Banking` gives to strides.
    const NodeBuilder flat =
        flight.State("Soaring", Blend1D(turn, {{-0.8f, Soar("SoarLeft", SprintFlightHeight, 30)},
                                               {0, Soar("Soar", SprintFlightHeight)},
                                               {0.8f, Soar("SoarRight", SprintFlightHeight, -30)}}));
    // "Flight" as a whole leaves the arms free, but this pose needs its own right arm stretched
    // ahead.
    LeavesArmsFree(flat.LookAt(0), false);
    upright.To(flat).When(graph.Bool("Sprint"), !graph.Bool("Strafe")).Fade(0.25f);
    // Either releasing sprint or starting to aim ends the soaring. Conditions in one `When` must
    // all hold, so each reason gets a transition of its own.
    flat.To(upright).When(!graph.Bool("Sprint")).Fade(0.35f);
    flat.To(upright).When(graph.Bool("Strafe")).Fade(0.2f);
    return flight;
}

NodeBuilder HeroGraph::AddRopeFlight() {
    const NodeBuilder flight = LeavesArmsFree(free.Machine("RopeFlight"), false);
    const NodeBuilder pulled = flight.State(Soar("Pulled", 1)).LookAt(0);
    RandomAnimations chooser;
    chooser.count = RopeTrickCount;
    pulled.Behaviour(chooser);
    for (int index = 0; index < RopeTrickCount; ++index) {
        const NodeBuilder trick = flight.State(RopeTrick(index)).LookAt(0);
        // Indices start at 0, so the default of -1 picks no trick and the hero stays in the plain
        // pull. Each trick returns there when it ends, so two tricks never follow directly.
        pulled.To(trick).When(graph.Int("IdleIndex", -1).Is(index)).After(0.4f);
        trick.To(pulled).After();
    }
    return flight;
}

NodeBuilder HeroGraph::AddClimbing() {
    std::vector<std::pair<Vec2, Motion>> moves;
    for (const auto& [name, velocity] : {std::pair{"Hang", Vec2{}},
                                         {"ClimbUp", {0, 4}},
                                         {"ClimbDown", {0, -3.5f}},
                                         {"ClimbLeft", {-2.6f, 0}},
                                         {"ClimbRight", {2.6f, 0}},
                                         {"ClimbUpLeft", {-2, 3}},
                                         {"ClimbUpRight", {2, 3}}}) {
        // The clip gets the true climbing velocity, but its place in the blend keeps only the
        // direction. Up and right at (2, 3) lands at about (0.44, 0.67), on the same circle as the
        // straight moves.
        moves.emplace_back(Normalized(velocity) * FullStick, Climbing(name, velocity));
    }
    return LeavesArmsFree(free.State("Climbing", Blend2D(sideways, forward, std::move(moves))).LookAt(0), false);
}

NodeBuilder HeroGraph::AddSwimming() {
    const Motion strokes = Blend1D(forward, {{0.05f, TreadingWater()},
                                             {0.5f, Swimming("Paddle", 1.8f)},
                                             {FullStick, Swimming("Swim", 3)},
                                             {1, Swimming("Crawl", 4.5f)}});
    return LeavesArmsFree(free.State("Swimming", strokes).LookAt(0), true);
}

// Offers each way of moving in order of priority. The entries depend on that order alone, while
// each transition also requires that no earlier flag is set. With "IsFlying" and "NearWall" both
// on, flight wins, because the change to climbing asks for `!IsFlying`. Without those extra
// conditions the two would compete for as long as both flags stayed on.
void HeroGraph::AddWaysOfMoving() {
    const NodeBuilder onFoot = AddOnFoot();
    const std::pair<NodeBuilder, BoolParameter> byPriority[] = {{AddFlight(), graph.Bool("IsFlying")},
                                                                {AddRopeFlight(), graph.Bool("Flying")},
                                                                {AddClimbing(), graph.Bool("NearWall")},
                                                                {AddSwimming(), graph.Bool("IsOnWater")}};
    std::vector<GraphCondition> noEarlierWay;
    const auto offer = [&](const NodeBuilder& way, auto... conditions) {
        free.Entry(way).When(conditions...);
        TransitionBuilder change = free.To(way);
        change.When(conditions...).Fade(0.22f);
        for (const GraphCondition& condition : noEarlierWay) change.When(condition);
    };
    for (const auto& [way, flag] : byPriority) {
        offer(way, flag);
        // Added after the offer, since a way must not exclude itself. By the end the list holds
        // all four flags negated, which is what walking needs.
        noEarlierWay.push_back(!flag);
    }
    offer(onFoot);
}

// Starts from "Free" only, so one action cannot interrupt another. `end` is the share of the clip
// after which control goes back, and a value below 1 lets movement blend in over the last part.
NodeBuilder HeroGraph::AddAction(const NodeBuilder& state, GraphCondition start, float end) {
    free.To(state).When(start).Fade(0.08f);
    state.To(free).After(end).Fade(0.2f);
    return state.LookAt(0);
}

void HeroGraph::AddActions() {
    // Each vault is copied out of the list because the calls are added to it before it is shared.
    // The lift marks are shares of the clip, hence the multiplication by its length.
    for (auto [trigger, vault] : {std::pair{"ClimbLow", LowVault()}, {"ClimbMedium", MediumVault()}}) {
        vault.Call(VaultLiftStart * vault.Length, &AnimationController::ClimbStart);
        vault.Call(VaultLiftEnd * vault.Length, &AnimationController::ClimbEnd);
        // The motor waits for `ClimbEnd`, so a vault may interrupt anything and nothing may cut it short.
        const NodeBuilder state = LeavesArmsFree(base.State(Share(std::move(vault))), false).LookAt(0);
        base.To(state).When(graph.Trigger(trigger)).Restart().Fade(0.06f);
        state.To(free).After(0.8f).Fade(0.18f);
    }
    // Calls the clip maker twice, from a standing and a hovering stance, so the same throw works
    // on the ground and in the air. The names differ to keep the two clips apart.
    const auto rope = [&](const std::string& name, auto clip) {
        return actions.State(name, Blend1D(graph.Float("IsFlying"), {{0, clip(name, Stances::Ready())},
                                                                     {1, clip(name + "Aloft", Stances::Hovering())}}));
    };
    AddAction(rope("RopeCast", RopeCast), graph.Trigger("ShootRopeFly"), 1);
    AddAction(rope("RopeDrag", RopeDrag), graph.Trigger("ShootRopeDrag"), 0.85f);
    AddAction(rope("Fail", RopeMiss), graph.Trigger("RopeFail"), 0.7f);
    AddAction(actions.State(SuperKick()), graph.Trigger("DoAbility"), 0.85f);
    AddAction(actions.State(Calling(&AnimationController::Smash, SmashTime, GroundSmash())), graph.Bool("DoSmash"),
              0.85f);

    const NodeBuilder dead = actions.State(Collapse()).LookAt(0);
    // Leaves from anywhere in the base layer, whatever is playing. The only way back is "Reset",
    // which cuts straight to "Free" instead of blending out of the fallen pose.
    base.To(dead).When(graph.Trigger("Die"));
    dead.To(free).When(graph.Trigger("Reset")).Fade(0);
}

// Fills "Entering" and "Leaving" with one entry for each case. The order matters, because the
// later entries are broader: the last of each has no condition and takes whatever is left, which
// is an ordinary car.
void HeroGraph::AddVehicles() {
    const TriggerParameter getIn = graph.Trigger("GetIn"), getOut = graph.Trigger("GetOut");
    const IntParameter type = graph.Int("VehicleType");
    const BoolParameter forced = graph.Bool("ForceGet"), jumps = graph.Bool("JumpOut");
    const NodeBuilder entering = actions.Machine("Entering");
    const NodeBuilder leaving = actions.Machine("Leaving");
    const auto addEntry = [&](const AnimationClip& clip, const NodeBuilder& seated, auto... conditions) {
        const NodeBuilder state =
            entering.State(Calling(&AnimationController::StartTweak, clip.Length, clip)).LookAt(0);
        entering.Entry(state).When(conditions...);
        state.To(seated).After().Fade(0);
    };
    const auto addExit = [&](const ClipPtr& clip, auto... conditions) {
        leaving.Entry(leaving.State(clip).LookAt(0)).When(conditions...);
    };

    // Jumps come before the calm exits. The third has no vehicle type and serves all that the
    // first two do not name.
    addExit(LeapOffBike(), jumps, type.Is(VehicleType::Motorbike));
    addExit(DiveOut("BailOut", 2.7f), jumps, type.Is(VehicleType::Copter));
    addExit(DiveOut("DiveOut", 1.05f), jumps);
    for (const Side side : BothSides) {
        // Despite its name, the flag is set on the vehicle's +x side.
        const BoolParameter onTheRight = graph.Bool("CharacterLeftFromVehicle");
        const GraphCondition onThatSide = side == Side::Right ? GraphCondition(onTheRight) : !onTheRight;
        // Each side gets its own seated state, so the pose continues from the clip that led to it.
        const NodeBuilder seated = actions.State(SeatedOnBike(side)).LookAt(0);
        // Must come before `MountBike`, whose conditions also hold when the entry is forced.
        addEntry(ShoveRiderOff(side), seated, type.Is(VehicleType::Motorbike), onThatSide, forced);
        addEntry(MountBike(side), seated, type.Is(VehicleType::Motorbike), onThatSide);
        addExit(Dismount(side), type.Is(VehicleType::Motorbike), onThatSide);
    }
    const NodeBuilder seated = actions.State(SeatedInCar()).LookAt(0);
    // Comes before the helicopter's entry, so a forced entry into a helicopter also pulls the
    // driver out.
    addEntry(PullDriverOut(), seated, forced);
    addEntry(BoardHelicopter(), seated, type.Is(VehicleType::Copter));
    addEntry(EnterCar(), seated);
    addExit(LeaveCar("LeaveCar", PlayerExitTime));

    // An entry without animation leaves "GetIn" set until the exit.
    base.To(leaving).When(getOut, getIn).Restart().Fade(0);
    base.To(leaving).When(getOut).Restart().Fade(0);
    base.To(entering).When(getIn).Fade(0.12f);
    // Calm exits return once the clip is over. A jump skips this line and takes the next, which
    // holds on a little past the clip's end and fades more slowly.
    leaving.To(free).When(!jumps).After().Fade(0.1f);
    leaving.To(free).After(1.1f).Fade(0.25f);
    AddSeatedStarts(graph, base, free, PlayerExitTime);
}

// The weapon layers come after the base layer that the constructor made. The aiming and hitting
// helpers are attached here, not in the shared part, because they are the player's own.
GraphPtr HeroGraph::Build() {
    AddWaysOfMoving();
    AddActions();
    AddVehicles();
    const Attacks attacks = AddWeaponLayers(graph);
    attacks.Shots.Behaviour<ShootingAssistant>();
    attacks.Blows.Behaviour<MeleeHitAssistant>();
    return graph.Build();
}

}

// The graph is built on the first call and kept for the life of the program. The `HeroGraph` that
// made it is a temporary and is gone once the pointer is stored.
GraphPtr Hero() {
    static const GraphPtr graph = HeroGraph().Build();
    return graph;
}

}
