/*
 * Turns the rows of one table into templates for the drivable mech, its wreck and its display
 * model, and sets both mechs up in the depot. BuildMech is the centre: it builds the rig, puts
 * body, animation and vehicle parts on the root, then attaches the templates for controller,
 * interior and guns and the wreck that replaces the mech. Door points, water limit, shadow and
 * exit distances are worked out from the row's hull and height, so a change of size belongs in the
 * table. Rows are looked up by name, and a name without a row throws.
 */
#include "content/vehicles/mechs/Mechs.h"

#include "content/city/CityPlaces.h"
#include "content/clips/CarSeat.h"
#include "content/effects/Explosions.h"
#include "content/effects/Particles.h"
#include "content/scenes/Layers.h"
#include "content/screens/controls/ControlPanels.h"
#include "content/sounds/SoundParts.h"
#include "content/sounds/Sounds.h"
#include "content/vehicles/VehicleKit.h"
#include "content/vehicles/mechs/MechClips.h"
#include "content/vehicles/mechs/MechRigs.h"
#include "content/weapons/Projectiles.h"
#include "content/weapons/Weapons.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/sprites/GroundMarks.h"
#include "engine/ui/controls/Button.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/combat/effects/LaserTracer.h"
#include "game/combat/projectiles/RangeWeaponProjectile.h"
#include "game/vehicles/DestroyedCar.h"
#include "game/vehicles/VehicleParts.h"
#include "game/vehicles/VehicleSpecific.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/mech/DrivableMech.h"
#include "game/vehicles/mech/MechAnimationController.h"
#include "game/vehicles/mech/MechController.h"
#include "game/vehicles/mech/MechGunController.h"
#include "game/world/respawners/ObjectRespawner.h"

namespace Content {
namespace {

using MechRigs::Kind;

constexpr float Health = 4000;
// Shared by both wrecks, and far below the 3200 and 3600 of the mechs that leave them.
constexpr float WreckMass = 900;

// One row describes one mech, in its own axes with the ground at y = 0. The rows live as long as
// the program, and the builders rely on that when they hold a row by reference.
struct MechModel {
    VehicleList Name;
    MechRigs::Kind Type;
    float Mass;
    Bounds Hull;  ///< Standing; it is the solid part, and what the camera and shots meet.
    Vec3 SmokePoint;
    // A little more than the top of the hull, 3.9 against 3.5 for the Strider. The arrow, the
    // water limit and the centre of mass are measured from this, the seat from the hull.
    float Height;  ///< Above the ground, standing.
};

// clang-format off
const MechModel Models[] = {
    {VehicleList::Strider,    Kind::Biped,  3200, {{-1.5f, 0, -0.9f}, {1.5f, 3.5f, 0.9f}},  {0, 3.2f, 0.4f}, 3.9f},
    {VehicleList::Harvestman, Kind::Spider, 3600, {{-1.4f, 0, -1.5f}, {1.4f, 2.6f, 1.5f}},  {0, 2.2f, 0.6f}, 2.9f},
};
// clang-format on

const MechModel& ModelOf(VehicleList name) {
    // Hands out the row itself, not a copy, so the reference stays valid for builders that keep
    // it.
    for (const MechModel& model : Models) {
        if (model.Name == name) return model;
    }
    // There is no fallback row: callers that can't be sure of a name have to ask IsMech first.
    throw std::invalid_argument("Not a mech: " + EnumName(name));
}

// Sounds: hydraulics and heavy steel.

namespace MechSounds {

using namespace Sounds;

// clang-format off
const AudioClipPtr& Footstep() {
    // Made on the first call and kept in the static, so later calls return the same clip. The
    // noise starts 0.04 s in, just after the thump.
    static const AudioClipPtr clip = Synth::Clip("MechFootstep", {.Length = 0.3f, .Loudness = 0.9f, .Reverb = 0.12f, .Layers = {
        Thump(70, 0.28f), Clang(140, 0.18f, 0.35f), Slap(700, 0.08f, 0.5f),
        {.Shape = Noise, .Gain = 0.25f, .Start = 0.04f, .Attack = 0.02f, .Decay = 0.2f, .HighPass = 2500}}});
    return clip;
}

const AudioClipPtr& Idle() {
    // Both layers fade in and out, so the hum has no hard edge at either end.
    static const AudioClipPtr clip = Synth::Clip("MechIdle", {.Length = 1.2f, .Loudness = 0.4f, .Layers = {
        {.Shape = Saw, .Pitch = 55, .Length = 1, .Attack = 0.15f, .Release = 0.15f, .LowPass = 260, .Drive = 1.5f, .Tremolo = {6, 0.3f}},
        {.Shape = Noise, .Gain = 0.2f, .Length = 1, .Attack = 0.2f, .Release = 0.2f, .BandPass = 900, .Resonance = 1.5f}}});
    return clip;
}

/// A servo that runs up or down, with a hiss of air and a knock at the end.
AudioClipPtr Servo(std::string name, float seconds, float from, float to) {
    // The clip outlasts the servo by 0.4 s to leave room for the knock, which starts 0.05 s before
    // the servo ends. StandUp's 1.8 s gives a clip of 2.2 s with the knock at 1.75 s. The low-pass
    // follows the pitch at six times its value, there from 540 to 1440, so the tone brightens as
    // it climbs.
    return Synth::Clip(std::move(name), {.Length = seconds + 0.4f, .Loudness = 0.8f, .Reverb = 0.12f, .Layers = {
        {.Shape = Saw, .Pitch = {from, to}, .Gain = 0.5f, .Length = seconds, .Attack = 0.1f, .Release = 0.15f,
         .LowPass = {from * 6, to * 6}, .Resonance = 3, .Detune = 0.01f, .Tremolo = {23, 0.25f}},
        {.Shape = Noise, .Gain = 0.3f, .Length = seconds * 0.6f, .Attack = 0.05f, .Release = 0.3f, .HighPass = 3000},
        Thump(90, 0.3f, 0.8f, seconds - 0.05f), Clang(210, 0.25f, 0.3f, seconds - 0.05f)}});
}
// clang-format on

const AudioClipPtr& StandUp() {
    static const AudioClipPtr clip = Servo("MechStandUp", 1.8f, 90, 240);
    return clip;
}

const AudioClipPtr& SitDown() {
    // The pitch falls here, where the other three servos rise, so sitting down sounds like a
    // machine letting go.
    static const AudioClipPtr clip = Servo("MechSitDown", 2.2f, 220, 80);
    return clip;
}

const AudioClipPtr& SideTurn() {
    // Both turning clips go to the biped alone; ControllerOf gives the spider none.
    static const AudioClipPtr clip = Servo("MechSideTurn", 1.2f, 150, 200);
    return clip;
}

const AudioClipPtr& BackTurn() {
    static const AudioClipPtr clip = Servo("MechBackTurn", 2.2f, 130, 210);
    return clip;
}

}

// Guns: the mechanisms only; the barrels and the missile box are the mech's own.

/// A gun that hangs on the mech and never runs dry. Its muzzle is where it is mounted.
template <class Gun>
Gun& AddGun(SceneObject& root, std::string name, RangedWeaponType kind, DamageType damage, const char* sound) {
    // Sets what the laser and the launcher have in common. Damage, range and pace are left to the
    // caller, which gets the gun back to fill them in.
    Gun& gun = root.Add<Gun>();
    gun.Muzzle = root.AddChild(std::string(RangedWeapon::MuzzleName));
    gun.Name = std::move(name);
    // Any kind but a laser gun is listed as a launcher, so a third kind of gun would need its own
    // case here.
    gun.WeaponNameInList = kind == RangedWeaponType::Lasergun ? WeaponNameList::Lasergun : WeaponNameList::Launcher;
    gun.Type = WeaponTypes::Heavy;
    gun.RangedWeaponType = kind;
    gun.AmmoType = AmmoTypes::None;
    gun.IsFiniteAmmo = false;
    gun.WeaponDamageType = damage;
    gun.SoundAttack = Sounds::Get(sound);
    return gun;
}

TemplateOf<RangedWeapon> Laser() {
    return Template::Shared("MechLaser", [](SceneObject& root) {
        auto& laser =
            AddGun<RangedWeapon>(root, "Mech laser", RangedWeaponType::Lasergun, DamageType::Energy, "LaserShot");
        // The size of a cartridge, not a supply: AddGun has already switched finite ammunition
        // off.
        laser.AmmoCartridgeCapacity = 1000;
        laser.Damage = 45;
        laser.AttackDelay = 0.2f;
        laser.AttackDistance = 150;
        laser.ScatterAngle = 0.5f;
        laser.ShotSfx = ShotSFXType::Laser;
        laser.SoundHit = Sounds::Get("EnergyHit");
        laser.ShootAlarmRange = 30;
        LaserTracer& tracer = root.Add<LaserTracer>();
        // A mech fires across half the town: a deep red that stands out from sea, sky and stone, and a beam that keeps
        // a few pixels' width all the way to where it hits.
        constexpr Color Beam = Color::Hex(0xFF2414);
        // Passed on with the width of 0.24, as the lower limit that keeps a distant beam visible.
        constexpr float LeastShareOfPicture = 0.012f;
        tracer.LaserPrefab = Weapons::LaserBeam("MechLaser", Beam, 0.24f, LeastShareOfPicture);
        tracer.LifeTime = 0.25f;
        tracer.SegmentLength = 2;
        tracer.LaserScatter = 0.05f;
    });
}

TemplateOf<RangeWeaponProjectile> Launcher() {
    return Template::Shared("MechLauncher", [](SceneObject& root) {
        auto& launcher = AddGun<RangeWeaponProjectile>(root, "Mech launcher", RangedWeaponType::RocketLauncher,
                                                       DamageType::Explosion, "RocketShot");
        launcher.Projectile = Projectiles::HomingMissile();
        launcher.ProjectileSpeedRate = 30;
        launcher.Damage = 250;
        launcher.AttackDistance = 200;
        launcher.RechargeDelay = 2.5f;
        // One missile to a load, so the recharge delay above is what spaces the shots.
        launcher.AmmoCartridgeCapacity = 1;
        launcher.ShotSfx = ShotSFXType::Gun;
        launcher.RechargeSound = Sounds::Get("ReloadHeavy");
        launcher.ShootAlarmRange = 40;
    });
}

TemplateOf<MechGunController> Guns() {
    // One template serves both mechs, since nothing in it depends on the model. The places the
    // guns shoot from are set on the mech itself, in BuildMech.
    return Template::Shared("MechGunController", [](SceneObject& root) {
        MechGunController& guns = root.Add<MechGunController>();
        guns.RangedWeaponPrefab = Laser();
        guns.LauncherPrefab = Launcher();
        // The limit and its angle go together: the guns may fire only within the permitted angle,
        // not all round.
        guns.LimitedShotDirections = true;
        guns.PermittedAngleForShooting = 60;
        guns.audioSource = &AddVehicleSpeaker(root, "Lasers", 0.8f);
        // Shots are single sounds, so the speaker must not repeat them.
        guns.audioSource->Loop = false;
    });
}

Template ControllerOf(Kind kind) {
    // Worked out first and captured by value, so the builder doesn't depend on this call's
    // arguments. The template's name differs by kind as well, which keeps the two controllers
    // apart.
    const bool biped = kind == Kind::Biped;
    return Template::Shared(biped ? "MechBigfootController" : "MechSpiderController", [biped](SceneObject& object) {
        // The two branches add different classes; casting the first to the base gives the
        // conditional one common type, so that the shared settings below are written once.
        MechController& controller = biped ? static_cast<MechController&>(object.Add<MechBigfootController>())
                                           : object.Add<MechSpiderController>();
        controller.CameraModeType = Modes::Type::ThirdPersonBig;
        controller.ConfigName = biped ? "BigFoot" : "MechSpider";
        controller.EngineAudioSource = &AddVehicleSpeaker(object, "Steps", 0.9f);
        controller.EngineAudioSource->Loop = false;
        controller.FootStepsClip = MechSounds::Footstep();
        controller.IdleClip = MechSounds::Idle();
        controller.StadUp = MechSounds::StandUp();
        controller.SitDown = MechSounds::SitDown();
        // The same mask as the animation's groundLayerMask in BuildMech. Keep the two alike, or
        // the walk and the feet would disagree on what counts as ground.
        controller.GroundMask = Masks::Scenery;
        if (biped) {
            // The downcast holds because the same flag chose MechBigfootController above.
            auto& bigfoot = static_cast<MechBigfootController&>(controller);
            bigfoot.toSideRotation = MechSounds::SideTurn();
            bigfoot.toBackRotation = MechSounds::BackTurn();
        }
    });
}

void BuildInterior(SceneObject& root, const MechModel& model) {
    // Length and width come from the hull, but the height is the row's own, so the Strider counts
    // as 3.9 high and its arrow hangs at 4.9.
    VehicleSpecific& interior = root.Add<VehicleSpecific>();
    interior.Name = model.Name;
    interior.MaxLength = model.Hull.Size().z;
    interior.MaxWidth = model.Hull.Size().x;
    interior.MaxHeight = model.Height;
    interior.HasRadio = false;
    interior.ArrowPosOffset = {0, model.Height + 1, 0};
    // The hero sits hidden in the cabin, facing the way the mech looks.
    const Vec3 seat{0, model.Hull.Max.y - 1.2f, 0};
    // The half turn is needed because the mech looks along −z. The seat lies on the vertical axis,
    // so the turn leaves its position alone, and the same vector serves below without conversion.
    SceneObject& cabin = root.AddChild("Cabin", {}, Euler(0, 180, 0));
    // One pose does for the living and the dead driver.
    interior.Skeleton = interior.SkeletonDead = CarSeat::AddPose(cabin, seat, CarSeat::Occupant::Driving);
    interior.PlayerDriverStatusPosition = seat;
}

DrivableVehicle::VehiclePointsContainer AddPoints(SceneObject& root, const MechModel& model) {
    // The points hang under a holder of their own and are placed in the mech's axes. The doors
    // stand 0.8 outside the hull, at x = ±2.3 for the Strider and ±2.2 for the Harvestman.
    SceneObject& holder = root.AddChild("Points");
    const float side = model.Hull.Max.x + 0.8f;
    // The centre of mass sits at 40% of the height, below the middle, which helps against tipping.
    // Both driver points are at the seat's height from BuildInterior, 1.2 under the hull's top;
    // change them together.
    DrivableVehicle::VehiclePointsContainer points{
        .CenterOfMass = holder.AddChild("CenterOfMass", {0, model.Height * 0.4f, 0}),
        .DriverPosition = holder.AddChild("Driver", {0, model.Hull.Max.y - 1.2f, 0}),
        .TrafficDriverPosition = holder.AddChild("TrafficDriver", {0, model.Hull.Max.y - 1.2f, 0})};
    for (const Vec3& door :
         {Vec3{side, 0, 0}, Vec3{-side, 0, 0}, Vec3{-side, 0, 1}, Vec3{side, 0, 0}, Vec3{-side, 0, 0}})
        points.EnterFromPositions.push_back(holder.AddChild("Door", door, Euler(0, 180, 0)));
    // The first door doubles as the way out, so the loop must have run before this, and the order
    // of its list matters: the front one is on the +x side.
    points.JumpOutPosition = points.EnterFromPositions.front();
    return points;
}

// The rig comes before the drivable part, because the mounts it returns say where the guns sit and
// which part turns.
void BuildMech(SceneObject& root, const MechModel& model) {
    root.SetLayer(Layer::BigDynamic);
    RigidBody& body = root.Add<RigidBody>(model.Mass);
    body.AngularDrag = 2;
    // Three tenths larger than the footprint: 3.9 by 2.34 under the Strider.
    root.Add<BlobShadow>().Size = Vec2{model.Hull.Size().x, model.Hull.Size().z} * 1.3f;

    const MechRigs::Mounts mounts = MechRigs::Build(root, model.Type);
    Animator& animator = root.Add<Animator>(MechClips::Graph(model.Type));
    // The walk advances with the physics steps, in time with the body it belongs to, and not with
    // the drawn frames.
    animator.Clock = AnimatorClock::PhysicsStep;
    MechAnimationController& animation = root.Add<MechAnimationController>();
    animation.isSpider = model.Type == Kind::Spider;
    animation.groundLayerMask = Masks::Scenery;

    DrivableMech& mech = root.Add<DrivableMech>();
    mech.AnimationController = animation;
    // The top speed is taken from the walking clip, converted from metres per second to km/h, so
    // that the legs keep pace with the ground. Change the clip's speed and this follows.
    mech.MaxSpeed = MechClips::WalkSpeed(model.Type) * DrivableVehicle::KmhPerMetrePerSecond;
    mech.DamagingFromCollision = false;
    // A little over half the height: about 2.1 for the Strider and 1.6 for the Harvestman.
    mech.MaxAcceptableWaterHigh = model.Height * 0.55f;
    // One unit beyond the hull's side, slightly farther out than the door points.
    mech.ExitLeftMinDistance = mech.ExitRightMinDistance = model.Hull.Max.x + 1;
    mech.VehicleControllerPrefab = ControllerOf(model.Type);
    // The row is captured by reference, which is valid only because ModelOf returns a row of the
    // static table; a local copy would be gone by the time the builder used it.
    mech.VehicleSpecificPrefab = Template::Shared(EnumName(model.Name) + "Interior",
                                                  [&model](SceneObject& interior) { BuildInterior(interior, model); });
    mech.GunControllerPrefab = Guns();
    mech.VehiclePoints = AddPoints(root, model);
    mech.SimpleModel = root.AddChild("SimpleModel");
    mech.rotatedPart = mounts.Rotated;
    mech.LasergunPoint1 = mounts.Laser1;
    mech.LasergunPoint2 = mounts.Laser2;
    mech.LauncherPoint1 = mounts.LauncherMuzzle;

    VehicleStatus& status = AddVehicleStatus(root, model.Hull, Health, model.SmokePoint);
    status.IsArmored = true;
    // Its walk owns its heading: a hull that drags on the ground would twist it off its line.
    status.MainCollider->Material.Friction = 0;
    // Only the name is needed: the wreck looks up its own row and builds a fresh, burnt rig.
    status.DestroyReplace = Mechs::Wreck(model.Name);
    status.Explosion = Explosions::Wreck();
    AddVehicleSensors(root, model.Hull);
}

}

TemplateOf<DrivableVehicle> Mechs::Of(VehicleList name) {
    // The name is captured by value and looked up inside the builder, so a name that is no mech
    // throws when the builder runs.
    return Template::Shared(EnumName(name) + "Mech", [name](SceneObject& root) { BuildMech(root, ModelOf(name)); });
}

std::vector<TemplateOf<DrivableVehicle>> Mechs::All() {
    std::vector<TemplateOf<DrivableVehicle>> all;
    for (const MechModel& model : Models) all.push_back(Of(model.Name));
    return all;
}

bool Mechs::IsMech(VehicleList name) {
    // Answers false for a name without a row, where ModelOf would throw.
    return std::ranges::any_of(Models, [name](const MechModel& model) { return model.Name == name; });
}

Template Mechs::Wreck(VehicleList name) {
    return Template::Shared(EnumName(name) + "Wreck", [name](SceneObject& wreck) {
        const MechModel& model = ModelOf(name);
        wreck.SetLayer(Layer::BigDynamic);
        // No pose is applied after this, unlike in Showpiece, so the parts stay sitting as the rig
        // builds them.
        MechRigs::Build(wreck, model.Type, MechRigs::Finish::Burnt);
        // A copy, so that the table keeps its standing hull. A sitting wreck is lower: at 60% the
        // Strider's 3.5 becomes 2.1, and the blaze, at 80% of that, burns at 1.68.
        Bounds hull = model.Hull;
        hull.Max.y *= 0.6f;
        AddBox(wreck, hull);
        RigidBody& body = wreck.Add<RigidBody>(WreckMass);
        body.AngularDrag = 0.8f;
        // Caps the tumbling, so a blast can't set the wreck spinning wildly.
        body.MaxAngularSpeed = 3;
        wreck.Add<DestroyedCar>();
        AddWreckBlaze(wreck, {0, hull.Max.y * 0.8f, 0}, 1.4f, 1.2f);
    });
}

Template Mechs::Showpiece(VehicleList name) {
    return Template::Shared(EnumName(name) + "Showpiece", [name](SceneObject& root) {
        const MechModel& model = ModelOf(name);
        // Standing, and turned to face +z as the cars do, so that pictures made for them show its front.
        SceneObject& mech = root.AddChild("Mech", {}, Euler(0, 180, 0));
        MechRigs::Build(mech, model.Type);
        const MechRigs::Rig& rig = MechRigs::RigOf(model.Type);
        // The body is raised to the same height that the legs are solved for. With two different
        // heights the feet would float or sink into the floor.
        mech.Find(rig.Body)->SetLocalPosition({0, rig.StandHeight, 0});
        for (const MechRigs::PartPose& part : MechRigs::Solve(rig, MechRigs::Standing(rig, rig.StandHeight)))
            mech.Find(part.Path)->SetLocalRotation(part.Rotation);
    });
}

// The manager and the get-out button must be in the scene before this runs, as both are looked up
// and used at once.
void Mechs::AddMechs(Scene& scene) {
    const Spot depot = City::At(Landmark::Depot);
    SceneObject& root = scene.Add("Mechs");
    // The places are in the depot's own axes, 8 to either side and 6 back, and are turned with the
    // building.
    for (const auto& [model, place] :
         {std::pair{VehicleList::Strider, Vec3{-8, 0, -6}}, std::pair{VehicleList::Harvestman, Vec3{8, 0, -6}}}) {
        // They face the gate, so that their guns point at whoever comes in.
        root.AddChild(EnumName(model) + "Respawner", depot.Offset(place), depot.Rotation() * Euler(0, 180, 0))
            .Add<ObjectRespawner>()
            .ObjectPrefab = Of(model);
    }
    PlayerInteractionsManager& interactions = *scene.Get<PlayerInteractionsManager>();
    // The handler holds the manager by reference, so the manager has to outlive the subscription.
    ControlButton(scene, "Mech/GetOutButton").Get<Button>()->Clicked.Subscribe(&interactions, [&interactions] {
        interactions.GetOutFromVehicle(false);
    });
}

}
