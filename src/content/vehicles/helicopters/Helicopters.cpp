/*
 * Puts the helicopter together as templates: the body that stands in the world, the cabin's
 * interior, the controller, the guns and the wreck that replaces it. BuildOsprey makes the root
 * with its hull, simple model, rotors and points, and gives its DrivableHelicopter the templates
 * of the other pieces. Places are taken from the Osprey constants, so that meshes, gun points and
 * the door's animation agree. The cabin's door runs on a small graph, in which a trigger starts
 * the slide and a bool chooses between getting in and getting out.
 */
#include "content/vehicles/helicopters/Helicopters.h"

#include "content/clips/CarSeat.h"
#include "content/clips/Riding.h"
#include "content/effects/Explosions.h"
#include "content/effects/Particles.h"
#include "content/scenes/Layers.h"
#include "content/sounds/Sounds.h"
#include "content/vehicles/CarTemplates.h"
#include "content/vehicles/VehicleKit.h"
#include "content/vehicles/VehicleSounds.h"
#include "content/vehicles/helicopters/HelicopterMeshes.h"
#include "content/weapons/Projectiles.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/graphs/GraphBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Physics.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/sprites/GroundMarks.h"
#include "game/combat/projectiles/RangeWeaponProjectile.h"
#include "game/vehicles/DestroyedCar.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/helicopter/DrivableHelicopter.h"
#include "game/vehicles/helicopter/HelicopterController.h"
#include "game/vehicles/helicopter/HelicopterGunController.h"
#include "game/vehicles/helicopter/HelicopterSpecific.h"

namespace Content {
namespace {

using namespace Osprey;

constexpr float Mass = 4500;
constexpr float Health = 2500;
constexpr float CabinTime = 3;  ///< Seconds of the door's slide, open and shut; the jump out takes 2.7.
/// The hull: the cabin, and the boom out to the tail.
constexpr Bounds Cabin{{-1.0f, 0.7f, -2.2f}, {1.0f, 2.6f, 3.25f}};
// Meets the cabin's box at z = -2.2 and starts at y = 1.75, so the space under the tail stays
// open.
constexpr Bounds Boom{{-0.3f, 1.75f, -7.1f}, {0.3f, 2.6f, -2.2f}};
// Reaches from the ground to the top of the fin. It sizes the sensors and gives the interior its
// MaxHeight of 3.6 and MaxWidth of 3.2; the main rotor's blades reach far outside it.
constexpr Bounds Extent{{-1.6f, 0, -7.2f}, {1.6f, 3.6f, 3.35f}};

/// The left door, where the pilot climbs in, and a step out from it for every other use.
std::vector<Vec3> DoorPoints() {
    // The seat less its offset from the door is where the pilot stands, put on the ground by y =
    // 0. The clip's offset and the seat thus decide the point together.
    const Vec3 door = WithY(Seat - Clips::HelicopterSeatFromDoor, 0);
    // The third entry stands 1 further left and 0.6 further back; the other four are the same
    // spot.
    return {door, door, door + Vec3{-1, 0, -0.6f}, door, door};
}

ClipPtr DoorSlide(bool gettingIn) {
    AnimationClip clip{.Name = gettingIn ? "CabinIn" : "CabinOut", .Length = CabinTime};
    // The panel shifts 0.06 outwards as it goes back by 1.2, to run along the outside of the hull.
    const Vec3 shut = DoorHinge, open = DoorHinge + Vec3{-0.06f, 0, -DoorTravel};
    // Getting in holds the door shut for 0.3 s first. Getting out opens it almost at once, at 0.01
    // and not at 0, which keeps this key after the one at 0.
    const float opens = gettingIn ? 0.3f : 0.01f;
    // The track's name has to match the child that BuildInterior adds, and its positions include
    // DoorHinge because they replace the child's own. When getting in, the door is open from 0.9
    // to 2.3 s and shut at 2.9, just inside the clip's 3 s.
    clip.Track("Door").Position = {
        {0, shut}, {opens, shut}, {opens + 0.6f, open, Easing::Out}, {2.3f, open}, {2.9f, shut, Easing::In}};
    return Share(std::move(clip));
}

GraphPtr BuildCabinGraph() {
    GraphBuilder graph("HelicopterCabin");
    const auto entering = graph.Bool(HelicopterSpecific::EnterAnimatorBool);
    const auto opened = graph.Trigger(HelicopterSpecific::OpenCabineTrigger);
    const auto layer = graph.Layer();
    const auto shut = layer.State("Shut");
    for (const bool gettingIn : {true, false}) {
        const auto slide = layer.State(DoorSlide(gettingIn));
        // The bool chooses the slide when the trigger fires, so it has to be set by then; with it
        // false the door plays the way out. GraphCondition gives both arms of the choice one type.
        layer.To(slide).When(opened, gettingIn ? GraphCondition(entering) : !entering).Fade(0.1f).Restart();
        // The slide ends with the door shut, so it can cut to Shut without a blend.
        slide.To(shut).After().Fade(0);
    }
    return graph.Build();
}

MeshRenderer& AddMesh(SceneObject& parent, std::string name, const MeshPtr& mesh, Vec3 place = {}) {
    // The mesh gets a child of its own, so a part can be moved or turned apart from its parent.
    // Callers get the renderer and reach the child through Object().
    return parent.AddChild(std::move(name), place).Add<MeshRenderer>(mesh);
}

void BuildInterior(SceneObject& root) {
    const HelicopterMeshes& meshes = HelicopterMeshes::Get();
    HelicopterSpecific& interior = root.Add<HelicopterSpecific>();
    interior.Name = VehicleList::Osprey;
    interior.MaxLength = Length;
    interior.MaxHeight = Extent.Max.y;
    interior.MaxWidth = Extent.Size().x;
    interior.HasRadio = false;
    // 1.5 above the top of the fin, so at y = 5.1.
    interior.ArrowPosOffset = {0, Extent.Max.y + 1.5f, 0};
    AddMesh(root, "Body", meshes.Body);

    // Built for the first interior and shared by the later ones, while each root gets an Animator
    // of its own.
    static const GraphPtr graph = BuildCabinGraph();
    AddMesh(root, "Door", meshes.Door, DoorHinge);
    // Sits on the interior's root, which has the door as a direct child, the one that the clips'
    // track names.
    interior.CabinAnimator = root.Add<Animator>(graph);
    interior.CabinAnimator->ApplyRootMotion = false;
    interior.GetOutAnimationTime = CabinTime;

    // Two poses share the seat, one for a living driver and one for a dead one.
    interior.Skeleton = CarSeat::AddPose(root, Seat, CarSeat::Occupant::Driving);
    interior.SkeletonDead = CarSeat::AddPose(root, Seat, CarSeat::Occupant::Dead);
    interior.PlayerDriverStatusPosition = Seat;
}

void BuildController(SceneObject& root) {
    HelicopterController& controller = root.Add<HelicopterController>();
    controller.ConfigName = "Helicopter";
    controller.GroundLayerMask = Masks::Scenery | LayerMask::Of(Layer::BigDynamic);
    // A gentle climb that the air soon stops once the control is let go: at full blade speed it rises at 6.7 m/s.
    controller.MaxVerticalVelocity = 8;
}

Template MinigunTemplate() {
    return Template::Shared("HelicopterMinigun", [](SceneObject& root) {
        RangedWeapon& gun = root.Add<RangedWeapon>();
        gun.Name = "Chin minigun";
        gun.WeaponNameInList = WeaponNameList::Minigun;
        gun.Type = WeaponTypes::Heavy;
        gun.RangedWeaponType = RangedWeaponType::Minigun;
        gun.WeaponObjects = {AddMesh(root, "Model", HelicopterMeshes::Get().Minigun).Object()};
        // Left at the origin, where the minigun's mesh has the mouths of its barrels.
        gun.Muzzle = root.AddChild(std::string(RangedWeapon::MuzzleName));
        gun.Damage = 30;
        gun.AttackDelay = 0.07f;
        gun.AttackDistance = 180;
        // At 0.07 s a shot, 120 rounds last a little over 8 s of steady fire, and then comes the
        // 2.5 s of recharging.
        gun.AmmoCartridgeCapacity = 120;
        gun.RechargeDelay = 2.5f;
        gun.ScatterAngle = 1.5f;
        gun.IsFiniteAmmo = false;
        gun.Tracer = true;
        gun.ShootAlarmRange = 40;
        gun.SoundAttack = Sounds::Get("SmgShot");
        gun.SoundHit = Sounds::Get("BulletHit");
    });
}

Template LauncherTemplate() {
    return Template::Shared("HelicopterRockets", [](SceneObject& root) {
        auto& launcher = root.Add<RangeWeaponProjectile>();
        launcher.Name = "Rocket pods";
        launcher.WeaponNameInList = WeaponNameList::Launcher;
        launcher.Type = WeaponTypes::Heavy;
        launcher.RangedWeaponType = RangedWeaponType::RocketLauncher;
        launcher.WeaponDamageType = DamageType::Explosion;
        launcher.Projectile = Projectiles::Rocket();
        launcher.ProjectileSpeedRate = 70;
        launcher.WeaponObjects = {AddMesh(root, "Model", HelicopterMeshes::Get().RocketPod).Object()};
        // 0.35 ahead of the pod's front face, which is at the origin, so a rocket starts clear of
        // the tubes.
        launcher.Muzzle = root.AddChild(std::string(RangedWeapon::MuzzleName), {0, 0, 0.35f});
        launcher.Damage = 600;
        launcher.AttackDelay = 0.45f;
        launcher.AttackDistance = 250;
        // The eighth rocket can leave 7 * 0.45 = 3.15 s after the first, and then the pods need 4
        // s to recharge.
        launcher.AmmoCartridgeCapacity = 8;
        launcher.RechargeDelay = 4;
        launcher.ScatterAngle = 0.5f;
        launcher.IsFiniteAmmo = false;
        launcher.SoundAttack = Sounds::Get("RocketShot");
        launcher.RechargeSound = Sounds::Get("ReloadHeavy");
    });
}

Template GunControllerTemplate() {
    return Template::Shared("HelicopterGuns", [](SceneObject& root) {
        HelicopterGunController& guns = root.Add<HelicopterGunController>();
        guns.MinigunPrefab = MinigunTemplate();
        guns.LauncherPrefab = LauncherTemplate();
        // Shots are single sounds, so looping is switched off here; the rotor's speaker in
        // BuildOsprey is left as it is made.
        AddVehicleSpeaker(root, "Shots", 0.8f, 80).Loop = false;
    });
}

DrivableVehicle::VehiclePointsContainer AddPoints(SceneObject& root) {
    SceneObject& holder = root.AddChild("Points");
    // The centre of mass lies nearly under the main hub, z = -0.3 against -0.2, and below the
    // middle of the cabin's box at y = 1.65, which helps it to stay upright on its skids.
    DrivableVehicle::VehiclePointsContainer points{
        .CenterOfMass = holder.AddChild("CenterOfMass", {0, 1.35f, -0.3f}),
        .DriverPosition = holder.AddChild("Driver", Seat),
        .TrafficDriverPosition = holder.AddChild("TrafficDriver", {0, 0, Cabin.Max.z})};
    for (const Vec3& door : DoorPoints()) points.EnterFromPositions.push_back(holder.AddChild("Door", door));
    // The pilot leaps from the open door's sill.
    points.JumpOutPosition = holder.AddChild("JumpOut", {Seat.x - 0.9f, 0.8f, Seat.z - 0.3f});
    return points;
}

/// The rotors turn whether or not the detailed body is shown.
void AddRotors(SceneObject& root, DrivableHelicopter& helicopter) {
    const HelicopterMeshes& meshes = HelicopterMeshes::Get();
    MeshRenderer& main = AddMesh(root, "MainRotor", meshes.MainRotor, MainHub);
    main.DrawDistance = 400;
    // The helicopter is given the objects to turn. Their meshes are modelled round the hubs, so a
    // rotor placed at its hub spins on the spot.
    helicopter.BigBlade = main.Object();
    helicopter.SmallBlade = AddMesh(root, "TailRotor", meshes.TailRotor, TailHub).Object();
}

/// While the pilot walks to the door, the walk goes round the tail and the skids too.
SceneObject& AddExtraObstacles(SceneObject& root) {
    SceneObject& extra = root.AddChild("AdditionalObstacles");
    NavMeshObstacle& tail = extra.Add<NavMeshObstacle>();
    tail.Center = Boom.Center();
    // Leaves 0.4 to spare on each side: the boom's 0.6 by 4.9 becomes 1.4 by 5.7 on the ground.
    tail.Size = Boom.Size() + Vec3{0.8f, 0, 0.8f};
    // Starts off, so it blocks no paths until it is switched on; BuildOsprey hands it over as
    // AdditionalObstacles.
    extra.SetActive(false);
    return extra;
}

VehicleStatus& AddHull(SceneObject& root) {
    // The cabin is the main box. The skids and the boom go on the same object and are listed as
    // additional colliders.
    VehicleStatus& status = AddVehicleStatus(root, Cabin, Health, {0, 2.7f, -1.2f});
    status.MainCollider->Material.Friction = CarHullFriction;
    status.DestroyReplace = Helicopters::Wreck();
    status.Explosion = Explosions::Wreck();
    for (const float side : {-1.f, 1.f}) {
        // The skids' boxes reach down to y = 0 while the cabin's starts at 0.7, so the helicopter
        // stands on them. The left one runs from x = -1.13 to -0.97.
        const Bounds skid{{1.05f * side - 0.08f, 0, -1.75f}, {1.05f * side + 0.08f, 0.16f, 1.9f}};
        status.AdditionalColliders.push_back(AddBox(status.Object(), skid));
    }
    status.AdditionalColliders.push_back(AddBox(status.Object(), Boom));
    AddVehicleSensors(root, Extent);
    return status;
}

void BuildOsprey(SceneObject& root) {
    root.SetLayer(Layer::BigDynamic);
    // The rotor's speaker comes first: the helicopter takes the first source under it as its own.
    AudioSource& rotor = AddVehicleSpeaker(root, "RotorSound", 0.9f, 160);
    rotor.SetClip(VehicleSounds::RotorLoop());
    RigidBody& body = root.Add<RigidBody>(Mass);
    // A tenth larger than the body, 3.52 by 11.22; the span of the rotor is not counted.
    root.Add<BlobShadow>().Size = Vec2{3.2f, Length} * 1.1f;

    DrivableHelicopter& helicopter = root.Add<DrivableHelicopter>();
    helicopter.MaxSpeed = 160;
    helicopter.RigidbodyMaxDrag = 1.2f;
    helicopter.SpeedForImpact = 9;
    helicopter.MaxAcceptableWaterHigh = 1.4f;
    helicopter.ExitLeftMinDistance = 1.8f;
    helicopter.ExitRightMinDistance = 1.8f;
    helicopter.VehicleControllerPrefab = Template::Shared("HelicopterController", BuildController);
    helicopter.VehicleSpecificPrefab = Template::Shared("OspreyInterior", BuildInterior);
    helicopter.GunController = GunControllerTemplate();
    helicopter.VehiclePoints = AddPoints(root);

    const HelicopterMeshes& meshes = HelicopterMeshes::Get();
    // Only the body and a shut door, with no animator. The interior's template has the same two
    // meshes, and there the door slides.
    helicopter.SimpleModel = root.AddChild("SimpleModel");
    AddMesh(*helicopter.SimpleModel, "Body", meshes.Body);
    AddMesh(*helicopter.SimpleModel, "Door", meshes.Door, DoorHinge);
    AddRotors(root, helicopter);
    helicopter.MinigunPoint = root.AddChild("MinigunPoint", MinigunMount);
    // Keeps the order of RocketPods: left, then right.
    for (const Vec3& pod : RocketPods) helicopter.RocketsPoints.push_back(root.AddChild("RocketPoint", pod));
    helicopter.AdditionalObstacles = AddExtraObstacles(root);
    AddHull(root);
    (void)body;
}

}

TemplateOf<DrivableVehicle> Helicopters::Osprey() {
    return Template::Shared("OspreyHelicopter", BuildOsprey);
}

Template Helicopters::Wreck() {
    return Template::Shared("OspreyWreck", [](SceneObject& wreck) {
        wreck.SetLayer(Layer::BigDynamic);
        wreck.Add<MeshRenderer>(HelicopterMeshes::Get().Wreck);
        // Reaches down to y = 0.1, lower than the cabin's box on the flying helicopter, because
        // the wreck has no boxes for its skids and rests on this one.
        AddBox(wreck, {{-1.0f, 0.1f, -2.2f}, {1.0f, 2.4f, 3.1f}});
        AddBox(wreck, Boom);
        // Much lighter than the flying helicopter's 4500, so the same push moves it further, while
        // the cap on its spin below keeps it from whirling.
        RigidBody& body = wreck.Add<RigidBody>(1000);
        body.AngularDrag = 0.6f;
        body.MaxAngularSpeed = 4;
        wreck.Add<DestroyedCar>();
        AddWreckBlaze(wreck, {0, 2.2f, -0.5f}, 2);
    });
}

Template Helicopters::Showpiece() {
    // A single mesh with the door and rotors joined in, so nothing here can turn or slide.
    return Template::Shared("OspreyShowpiece",
                            [](SceneObject& root) { root.Add<MeshRenderer>(HelicopterMeshes::Get().Whole); });
}

}
