/*
 * Builds the three bodies a player can have: the hero directly onto a given object, the brute and
 * the robot as shared templates. BuildPlayerBody assembles what they have in common from a Look
 * and a Stature, and returns references to the parts that the separate builders go on to change.
 * The hero then gains climbing, rope, kick and power effects, the brute its landings and arrival
 * burst, and the robot its armour and its car. The steps lean on one another, as later ones read
 * components that earlier ones put on the root.
 */
#include "content/characters/Looks.h"
#include "content/characters/Ragdoll.h"
#include "content/clips/Graphs.h"
#include "content/effects/Explosions.h"
#include "content/hero/Hero.h"
#include "content/hero/HeroEffects.h"
#include "content/hero/StatTables.h"
#include "content/modelling/Palette.h"
#include "content/scenes/Layers.h"
#include "content/sounds/Sounds.h"
#include "content/vehicles/Cars.h"
#include "content/vehicles/VehicleKit.h"
#include "content/vehicles/robot/Robot.h"
#include "content/weapons/WeaponHolder.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Material.h"
#include "engine/render/sprites/GroundMarks.h"
#include "engine/render/sprites/LineRenderer.h"
#include "game/characters/helpers/LeftHandIk.h"
#include "game/characters/motor/AnimationController.h"
#include "game/characters/motor/ClimbingSensors.h"
#include "game/characters/player/DontGoThroughThings.h"
#include "game/characters/player/HideMe.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerSetuperHelper.h"
#include "game/characters/powers/Rope.h"
#include "game/characters/powers/SuperKick.h"
#include "game/characters/ragdoll/RagdollPassThrough.h"
#include "game/characters/sensors/CharacterSensor.h"
#include "game/characters/sensors/CharacterSource.h"
#include "game/characters/sensors/PlayerSurfaceSensor.h"
#include "game/combat/attacks/AttackableHitEntity.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/vehicles/transformer/Transformer.h"

namespace Content {
namespace {

/// What sets one player body apart from another.
struct Stature {
    // Scales the capsule, the sensors around it, the aim and swim offsets and the elbow hint. The
    // brute's 1.5 gives a capsule 3 high and 0.525 in radius, against 2 and 0.35 for the hero.
    float Size = 1;  ///< Times a man's.
    float Mass = 75;
    float JumpPower = 7;
    float Pace = 1;  ///< Of the clips, whose stride grows with the size.
    // Goes with Strength into PlayerStats, where it multiplies health and its regeneration; it has
    // no part in the Defence values, which are the same for all three bodies.
    float Toughness = 1;
    float Strength = 1;
};

constexpr Stature HeroStature;
constexpr float FlightCeiling = 260;  ///< Metres.
constexpr Stature BruteStature{.Size = 1.5f, .Mass = 300, .JumpPower = 9, .Pace = 0.8f, .Toughness = 5, .Strength = 4};
constexpr Stature RobotStature{.Size = 1.25f, .Mass = 250, .JumpPower = 8, .Pace = 0.9f, .Toughness = 4, .Strength = 3};

// What counts as a surface underfoot for the surface sensor, which adds water to it. The motor's
// own GroundLayerMask is narrower and leaves out SmallDynamic, so the two masks are not
// interchangeable.
constexpr LayerMask Footing = Masks::Scenery | LayerMask::Of(Layer::BigDynamic, Layer::SmallDynamic);

/// The parts of a body that its builder goes on to fit out.
struct PlayerBody {
    // The figure is held by value, but the other three are references to components on the root,
    // so a PlayerBody is of use only while that object lives.
    Humanoid Figure;
    Player& Script;
    AnimationController& Motor;
    PlayerSetuperHelper& Helper;
};

SceneObject& AddSensor(SceneObject& root, std::string name, int layer, Vec3 place = {}) {
    SceneObject& sensor = root.AddChild(std::move(name), place);
    sensor.SetLayer(layer);
    return sensor;
}

// Has to run before AddPlayer, which takes the root's collider as the player's MainCollider. The
// capsule's centre is raised by half its height, so the root's origin lies at the soles whatever
// the size.
void AddCapsule(SceneObject& root, const Stature& stature) {
    const float height = 2 * stature.Size;
    // With rotation locked on every axis, collisions can push the body about but cannot topple it.
    root.Add<RigidBody>(stature.Mass).SetLocks(RotationLocks::All());
    auto& capsule = root.Add<CapsuleCollider>(0.35f * stature.Size, height, Vec3{0, height / 2, 0});
    root.Add<CharacterSource>();
    root.Add<DontGoThroughThings>().layerMask = Masks::Scenery;

    SceneObject& surroundings = AddSensor(root, "RagdollPassThrough", Layer::TargetSensor, capsule.Center());
    // Both sensor spheres grow with the body and centre on the capsule. The hero's height of 2
    // gives 3 here and 1.6 for the character sensor below; the brute's 3 gives 4.5 and 2.4. As
    // triggers they detect overlaps without pushing anything.
    surroundings.Add<SphereCollider>(height * 1.5f).SetTrigger(true);
    surroundings.Add<RagdollPassThrough>().Spared = capsule;

    SceneObject& reach = AddSensor(root, "CharacterSensor", Layer::PlayerSensor, capsule.Center());
    reach.Add<SphereCollider>(height * 0.8f).SetTrigger(true);
    reach.Add<CharacterSensor>();
}

SurfaceSensor& AddSurfaceSensor(SceneObject& root, Player& player) {
    SceneObject& feet = AddSensor(root, "SurfaceSensor", Layer::WaterSensor);
    // Raised by its own radius, so that the sphere just touches the level of the soles.
    feet.Add<SphereCollider>(0.15f, Vec3{0, 0.15f, 0}).SetTrigger(true);
    auto& sensor = feet.Add<PlayerSurfaceSensor>();
    sensor.player = player;
    sensor.SurfaceLayerMask = Footing | LayerMask::Of(Layer::Water);
    // The start is lifted 0.5 so that it does not begin in the ground itself. With a length of
    // 0.8, a ray cast straight down ends 0.3 below the soles.
    sensor.TransformPositionOffset = {0, 0.5f, 0};
    sensor.CheckingRayLenght = 0.8f;
    return sensor;
}

Player& AddPlayer(SceneObject& root, const Stature& stature) {
    auto& player = root.Add<Player>();
    player.Faction = Faction::Player;
    // The capsule is the only collider on the root itself; the sensors' spheres sit on child
    // objects, so this lookup cannot pick one of them.
    player.MainCollider = root.Get<Collider>();
    player.NpcShootVectorOffset = {0, 1.3f * stature.Size, 0};
    // At no points spent the hero starts with 100 health, the robot with 400 and the brute with
    // 500. Stamina does not depend on the stature.
    player.stats.upgradeValues = PlayerStats(stature.Toughness, stature.Strength);
    player.BlockedLayerMask = Masks::Scenery;
    player.DriverStatusPrefab = PlayerDriverHitBoxTemplate();
    player.RagdollWakeUper = WakeUpTemplate();
    player.LayerNumber = Layer::SmallDynamic;
    player.SwimOffset = -1.6f * stature.Size;
    player.StaminaPerSprint = 4;
    player.StaminaPerSwim = 2;
    // Kept 2 above the jump power, so that it follows any change there: 9 for the hero, 10 for the
    // robot, 11 for the brute.
    player.TriggerSpeed = stature.JumpPower + 2;
    // A super-hero: a fall from a roof or a beating by one officer is survived, if not for long.
    player.Defence.SetValue(DamageType::Collision, 0.6f);
    player.Defence.SetValue(DamageType::MeleeHit, 0.5f);

    player.AudioSource = AddBodySound(root, "Steps");
    player.footsteps = Sounds::Takes("Footstep");
    player.SwimSplashes = Sounds::Takes("Splash");
    player.FlySounds = {Sounds::Get("Wind"), Sounds::Get("WindFast")};
    player.StaminaAduioSource = AddBodySound(root, "Breath");
    player.StaminaAduioSource->SetClip(Sounds::Get("OutOfBreath"));
    player.LandingExplosionPrefab = Explosions::Landing();
    // Without it, the blows of scene-placed enemies never reach the body.
    root.Add<AttackableHitEntity>().m_HitEntity = player;
    player.WaterEffect = AddWaterEffect(root);
    return player;
}

AnimationController& AddMotor(SceneObject& root, const Stature& stature) {
    auto& animator = root.Add<Animator>(Graphs::Hero());
    // Advances the clips with the physics step, the same beat on which the rigid body moves.
    animator.Clock = AnimatorClock::PhysicsStep;
    animator.Speed = stature.Pace;

    auto& motor = root.Add<AnimationController>();
    // The same pace goes to the Animator above and to the motor; change it in the Stature so that
    // the two stay equal.
    motor.animSpeedMultiplier = stature.Pace;
    motor.jumpPower = stature.JumpPower;
    motor.AirSpeed = 7;
    motor.airControl = 5;
    motor.ObstaclesLayerMask = Masks::Scenery;
    motor.KeepFlyingAfterRagdoll = false;
    // Well clear of the tallest tower: the warning is for those who leave the city, not for those who cross it.
    motor.MaxHigh = FlightCeiling;

    AdvancedSettings& tuning = motor.advancedSettings;
    tuning.stationaryTurnSpeed = 480;
    tuning.movingTurnSpeed = 600;
    tuning.FlyHeightFactor = 1;
    tuning.zeroFrictionMaterial = {.Friction = 0};
    tuning.highFrictionMaterial = {.Friction = 1};
    tuning.GroundLayerMask = Masks::Scenery | LayerMask::Of(Layer::BigDynamic);
    tuning.groundStickyEffect = 5;
    tuning.climbVelocityLow = tuning.climbVelocityMedium = 7;
    tuning.IdlelookAtWeights = {.weight = 0.6f, .bodyWeight = 0.1f, .headWeight = 0.7f, .clampWeight = 0.7f};
    tuning.AimlookAtWeights = tuning.FlyAimlookAtWeights = {.bodyWeight = 1, .headWeight = 1};
    return motor;
}

// The order matters: the capsule comes before the player that reads its collider, the player
// before the surface sensor that points back to it, and the figure before the helpers that take
// it. The PlayerSetuperHelper comes last, as it gathers references to the rest.
PlayerBody BuildPlayerBody(SceneObject& root, const Look& look, const Stature& stature) {
    root.Tag = "Player";
    root.SetLayer(Layer::Character);
    AddCapsule(root, stature);
    root.Add<NavMeshAgent>();
    root.Add<BlobShadow>().SurfaceLayers = Masks::Scenery;

    SceneObject& model = root.AddChild("Model");
    const Humanoid figure = BuildHumanoid(model, look, Dress::Changeable);
    // This Animator carries the avatar but no graph; the hero graph belongs to the second
    // Animator, which AddMotor puts on the root. Code that looks for an Animator must therefore be
    // clear about which object it asks.
    model.Add<Animator>(nullptr, HumanoidAvatar());
    figure.RightGrip->Name = "WeaponsPlaceholder";
    figure.LeftGrip->Name = "LeftWeaponsPlaceholder";
    AddStuffHelper(root, figure);

    Player& player = AddPlayer(root, stature);
    player.rootModel = model;
    AnimationController& motor = AddMotor(root, stature);
    // The motor and the player's rootModel have to name the same object, the child that holds the
    // visible figure.
    motor.CharacterModel = model;
    motor.SurfaceSensor = AddSurfaceSensor(root, player);

    auto& grip = root.Add<ShootinIKHandler>();
    grip.leftIKHandTarget = root.AddChild("LeftHandTarget");
    // Out to the left, at about elbow height and a little forward; for the brute it becomes -0.75,
    // 1.35, 0.3.
    grip.leftIKHandHint = root.AddChild("LeftElbowHint", Vec3{-0.5f, 0.9f, 0.2f} * stature.Size);

    auto& helper = root.Add<PlayerSetuperHelper>();
    helper.Size = stature.Size;
    helper.PlayerScript = player;
    helper.AnimationController = motor;
    helper.WeaponController = AddWeaponController(root, figure);
    helper.Initializer = root.Add<PlayerInitializer>();
    return {figure, player, motor, helper};
}

// The heights are fixed and not scaled by a Stature, which suits the hero alone, whose size is 1.
// A larger body would need them multiplied by its size.
void AddClimbingSensors(SceneObject& root) {
    SceneObject& holder = root.AddChild("ClimbingSensors");
    auto& sensors = holder.Add<ClimbingSensors>();
    sensors.TopPoint = holder.AddChild("Top", {0, 1.7f, 0});
    sensors.BottomPoint = holder.AddChild("Bottom", {0, 0.6f, 0});
    sensors.playerTransform = root;
    sensors.HookLayerMask = Masks::Buildings;
    sensors.RaycastLength = 0.8f;
}

void AddRope(SceneObject& root, const PlayerBody& body) {
    SceneObject& holder = root.AddChild("Rope");
    auto& line = holder.Add<LineRenderer>();
    // The line's points are read in the holder's own space, so they move and turn with the body.
    line.UseWorldSpace = false;
    line.Material = Share(Material{.Shade = Shading::Unlit, .TwoSided = true});
    // Amber, as the hero's trim, so that it reads against pale pavement and sky alike; it widens a little toward
    // its far end, which is often 40 m off.
    line.StartWidth = 0.06f;
    line.EndWidth = 0.16f;
    line.StartColor = Palette::Amber;
    line.EndColor = Palette::Fire;

    AnimationController& motor = body.Motor;
    motor.Rope = holder.Add<Rope>();
    // Hung from the hand bone rather than the root, so the rope's near end follows the arm through
    // the clips.
    motor.Rope->HookPlaceholder = body.Figure.Bones[Bone::RightHand].AddChild("HookPlaceholder", GripInHand().Position);
    motor.wallsLayerMask = Masks::Buildings;
    motor.dragLayerMask = Masks::Movers;
    motor.doNotShootThroughThisLayerMask = LayerMask::Of(Layer::Terrain);
    motor.ropeStartForce = 1500;
    motor.ropeForce = 1200;
}

// The object stands 1 ahead of the body and its box is centred a further 0.3 on. With a depth of 2
// it covers from 0.3 to 2.3 in front, and from 0.1 to 1.8 in height.
void AddSuperKick(SceneObject& root) {
    SceneObject& reach = AddSensor(root, "SuperKick", Layer::TargetSensor, {0, 0, 1});
    reach.Add<BoxCollider>(Vec3{1.4f, 1.7f, 2}, Vec3{0, 0.95f, 0.3f}).SetTrigger(true);
    // Starts switched off, though its object and trigger are there from the start; lookups for it
    // should allow for inactive parts.
    reach.Add<SuperKick>().SetEnabled(false);
    AddKickEffect(reach);
}

Humanoid BuildPlayerRagdoll(SceneObject& root, const Look& look) {
    const Humanoid figure = BuildRagdoll(root, look, Dress::Changeable);
    // A tag belongs to one object and is not inherited by children, so each part with a collider
    // is tagged by itself. A contact with any limb can then be recognised as the player's.
    for (const Ref<Collider>& part : root.GetAllInChildren<Collider>(Inactive::Include)) part->Object().Tag = "Player";
    return figure;
}

void BuildBrute(SceneObject& root) {
    const PlayerBody body = BuildPlayerBody(root, Looks::Brute(), BruteStature);
    // The ragdoll takes the same Look as the living body, so that the two match when one replaces
    // the other. The lambda captures nothing and can be run at any later time.
    body.Script.Ragdoll = Template::Shared("BrutePlayerRagdoll",
                                           [](SceneObject& ragdoll) { BuildPlayerRagdoll(ragdoll, Looks::Brute()); });
    body.Motor.UseSuperheroLandings = true;
    body.Motor.smashPrefab = Explosions::Smash();
    // The hero gets this effect through AddPowerEffects, which already includes it; a body should
    // call one or the other, not both.
    AddLandingEffect(root);
    AddArrivalEffect(root);
}

/// It walks and pounds like the brute, and folds into its car on the Action button, on foot and in the car.
void BuildRobot(SceneObject& root) {
    const PlayerBody body = BuildPlayerBody(root, Looks::Robot(), RobotStature);
    body.Script.Ragdoll = Template::Shared("RobotPlayerRagdoll",
                                           [](SceneObject& ragdoll) { BuildPlayerRagdoll(ragdoll, Looks::Robot()); });
    // Goes together with the Transformer set at the end of this function and with the helper's car
    // controls; the three describe one ability.
    body.Script.IsTransformer = true;
    body.Script.HitEffect = HitEffectType::Sparks;
    body.Motor.smashPrefab = Explosions::Smash();
    body.Helper.TransformationControlsPanels = {ControlsType::Car};
    body.Helper.CollisionConfigName = "Transformer";
    // The armour and the transformer are given the same livery, so a change of colours has to be
    // made in both calls.
    Robot::AddArmour(body.Figure, Robot::HeroLivery());
    body.Script.Transformer =
        Robot::AddTransformer(root, *body.Figure.Model, Cars::RobotCar(), Robot::HeroLivery(), true);
}

}

// The root may already have its place in the scene, since everything here is added relative to it.
// The controls are not linked here, which leaves that to the caller once the body is complete.
void BuildHero(SceneObject& root) {
    const PlayerBody body = BuildPlayerBody(root, Looks::Hero(), HeroStature);
    // The ragdoll is a separate figure, so it needs a cape of its own; the one on the living body
    // does not carry over.
    body.Script.Ragdoll = Template::Shared(
        "PlayerRagdoll", [](SceneObject& ragdoll) { AddCape(BuildPlayerRagdoll(ragdoll, Looks::Hero())); });
    // These flags announce abilities to the helper, while the calls below add the rope and the
    // kick themselves. The brute and the robot set none of them.
    body.Helper.Rope = body.Helper.SuperFly = body.Helper.SuperKick = true;
    root.Add<HideMe>().Models = {AddCape(body.Figure)};

    AddClimbingSensors(root);
    AddRope(root, body);
    AddSuperKick(root);
    AddPowerEffects(root, body.Figure);
}

// Gives a template and not a body: BuildBrute is passed on as the builder, under a name that has
// to stay distinct from the other shared templates.
Template BruteTemplate() {
    return Template::Shared("BrutePlayer", BuildBrute);
}

Template RobotTemplate() {
    return Template::Shared("RobotPlayer", BuildRobot);
}

}
