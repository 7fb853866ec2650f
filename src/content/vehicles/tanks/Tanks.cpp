/*
 * Builds the Bulwark tank as templates: the drivable vehicle, its burnt wreck and a display model
 * of meshes alone. BuildTank sets up the body and the DrivableTank, lets the helpers add entry
 * points, turret, both sides of running gear and finally the hull's colliders, and stores the
 * references they return in the DrivableTank's fields. The controller, gun and interior are handed
 * over as templates of their own. Positions come from the TankMeshes measures, so wheel colliders,
 * drawn wheels and track bones line up, and the lists of one side must stay in the order of
 * WheelZ.
 */
#include "content/vehicles/tanks/Tanks.h"

#include "content/clips/CarSeat.h"
#include "content/effects/Explosions.h"
#include "content/effects/Particles.h"
#include "content/modelling/Palette.h"
#include "content/scenes/Layers.h"
#include "content/sounds/Sounds.h"
#include "content/vehicles/CarTemplates.h"
#include "content/vehicles/VehicleKit.h"
#include "content/vehicles/VehicleSounds.h"
#include "content/vehicles/tanks/TankMeshes.h"
#include "content/weapons/Projectiles.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "engine/render/sprites/GroundMarks.h"
#include "game/combat/projectiles/RangeWeaponProjectile.h"
#include "game/vehicles/DestroyedCar.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/tank/DrivableTank.h"
#include "game/vehicles/tank/TankController.h"
#include "game/vehicles/tank/TankGunController.h"
#include "game/vehicles/tank/TurretHinge.h"

namespace Content::Tanks {
namespace {

using namespace TankMeshes;

// AddWheel divides this among the ten wheels to tune the springs, so changing it also changes the
// load each spring is set for.
constexpr float Mass = 2500;
constexpr float Health = 4000;
// 60 / 3 is 20 m/s, or 72 km/h. The torque curve in Controller ends at this same value, so the two
// move together.
constexpr float TopSpeed = 60;  ///< In the drive's units: metres a second times 3.
constexpr float CentreOfMassHeight = 0.55f;
constexpr float SuspensionTravel = 0.25f;
// How far the springs are pressed in at rest. It has to stay below SuspensionTravel, because
// AddSide places the wheel mounts by the difference of the two.
constexpr float SuspensionSag = 0.08f;
constexpr float DampingRatio = 0.8f;
constexpr float SideGrip = 0.45f;  ///< Low, so that the tracks can skid round.
// The hull's side is 1.65 m from the middle, which leaves 0.65 m between it and a door point.
constexpr float FromHullToDoor = 2.3f;
constexpr Vec3 Hatch{-0.45f, 1.2f, -0.7f};  ///< Where the player sits, hidden, under the cupola.
// The hull ends at z = -3.25, so the smoke starts 5 cm behind it and is not born inside the mesh.
constexpr Vec3 Exhaust{0, 1.35f, -3.3f};
constexpr float ReloadSeconds = 3;

// Thin, pale puffs that drift back and slightly up, away from the rear of the hull.
Template LightExhaust() {
    return Template::Shared("TankLightExhaust", [](SceneObject& root) {
        ParticleSystem& puffs = AddPuffTrail(root, 0.35f, Palette::Steam.Shaded(0.85f));
        puffs.Style.Rate = 8;
        puffs.Style.Direction = {0, 0.6f, -1};
    });
}

// Against the light exhaust this gives over three times as many puffs, twice as large and dark,
// thrown more steeply upwards.
Template HeavyExhaust() {
    return Template::Shared("TankHeavyExhaust", [](SceneObject& root) {
        ParticleSystem& smoke = AddPuffTrail(root, 0.7f, Palette::Charcoal.Shaded(1.2f));
        smoke.Style.Rate = 26;
        smoke.Style.Speed = {1.5f, 2.5f};
        smoke.Style.Direction = {0, 0.8f, -1};
        smoke.Style.Lifetime = {0.9f, 1.6f};
    });
}

Template TrackDust() {
    return Template::Shared("TankTrackDust", [](SceneObject& root) {
        ParticleSystem& dust = AddPuffTrail(root, 0.8f, Lerp(Palette::Sand, Palette::Stone, 0.5f));
        dust.Style.Rate = 6;
        // A flat half-metre square with no height, so the dust rises from a patch of ground and
        // not from one point.
        dust.Style.Box = {0.5f, 0, 0.5f};
    });
}

/// Fires from the muzzle straight along the barrel; the gun controller aims it.
Template Launcher() {
    return Template::Shared("TankLauncher", [](SceneObject& root) {
        auto& launcher = root.Add<RangeWeaponProjectile>();
        launcher.Projectile = Projectiles::TankShell();
        launcher.ProjectileSpeedRate = 120;
        launcher.WeaponDamageType = DamageType::Explosion;
        launcher.Name = "Main gun";
        launcher.WeaponNameInList = WeaponNameList::Launcher;
        launcher.Type = WeaponTypes::Heavy;
        launcher.RangedWeaponType = RangedWeaponType::RocketLauncher;
        launcher.AmmoType = AmmoTypes::Rocket;
        // The rounds never run out, but the cartridge holds one, so the rate of fire rests on the
        // recharge delay: 3 seconds a shot, about 20 a minute.
        launcher.IsFiniteAmmo = false;
        launcher.AmmoCartridgeCapacity = 1;
        launcher.RechargeDelay = ReloadSeconds;
        launcher.AttackDistance = 300;
        launcher.Damage = 300;
        launcher.ShootAlarmRange = 40;
        launcher.SoundAttack = Sounds::Get("TankShot");
        launcher.RechargeSound = Sounds::Get("ReloadHeavy");
        // Added without an offset, so the muzzle is the launcher's own origin, and whoever places
        // the launcher must put it at the end of the barrel.
        launcher.Muzzle = root.AddChild(std::string(RangedWeapon::MuzzleName));
        // The gun controller plays the flash, and the smoke with it.
        ParticleSystem& flash = AddFlash(root, 2.2f, Palette::Fire);
        // The smoke hangs under the flash's object, which ties the two together; the scale is set
        // on the smoke's object and leaves the flash at its full size.
        AddDust(flash.Object(), 1.2f, Palette::Smoke).Object().SetLocalScale(Vec3{0.55f});
    });
}

TemplateOf<TankGunController> GunController() {
    return Template::Shared("TankGunController",
                            [](SceneObject& root) { root.Add<TankGunController>().LauncherPrefab = Launcher(); });
}

Template Controller() {
    return Template::Shared("TankController", [](SceneObject& root) {
        TankController& controller = root.Add<TankController>();
        controller.ConfigName = "Tank";
        // Full torque up to 30, then a straight fall to 0.55 at top speed. At 45, halfway down the
        // slope, the factor is 0.775.
        controller.EngineTorqueCurve = Curve::Linear({{0, 1}, {30, 1}, {TopSpeed, 0.55f}});
        SceneObject& speaker = root.AddChild("Engine");
        controller.EngineRunningAudioSource = speaker.Add<AudioSource>();
        // Takes the first of the diesel loops, so that list must not be empty.
        controller.EngineRunningAudioClip = VehicleSounds::EngineLoops(EngineVoice::Diesel).front();
        controller.WheelSlipPrefab = TrackDust();
        controller.NormalExhaustGas = LightExhaust();
        controller.HeavyExhaustGas = HeavyExhaust();
        controller.TrackOffset = 0;
    });
}

void BuildInterior(SceneObject& root) {
    VehicleSpecific& interior = root.Add<VehicleSpecific>();
    interior.Name = VehicleList::Bulwark;
    interior.MaxLength = Length;
    interior.MaxHeight = Height;
    interior.MaxWidth = Width;
    interior.HasRadio = false;
    // One metre above the roof: 2.45 + 1 = 3.45 m over the ground.
    interior.ArrowPosOffset = {0, Height + 1, 0};
    // The living and the dead pose share the hatch position, so swapping one for the other does
    // not move the body.
    interior.Skeleton = CarSeat::AddPose(root, Hatch, CarSeat::Occupant::Driving);
    interior.SkeletonDead = CarSeat::AddPose(root, Hatch, CarSeat::Occupant::Dead);
    interior.PlayerDriverStatusPosition = Hatch;
    // What traffic would drive it with, were it ever given a driver.
    interior.PullForce = 600000;
    interior.EngineTorque = 20000;
    interior.RotateForce = 30000;
}

// The points hang under a holder at the tank's origin, so their positions read as tank space. All
// three of the first ones are fixed by constants above: the centre of mass low in the hull, both
// drivers at the hatch.
DrivableVehicle::VehiclePointsContainer AddPoints(SceneObject& root) {
    SceneObject& holder = root.AddChild("Points");
    DrivableVehicle::VehiclePointsContainer points{
        .CenterOfMass = holder.AddChild("CenterOfMass", {0, CentreOfMassHeight, 0}),
        .DriverPosition = holder.AddChild("Driver", Hatch),
        .TrafficDriverPosition = holder.AddChild("TrafficDriver", Hatch)};
    const Vec3 left{-FromHullToDoor, 0, 0.5f}, right{FromHullToDoor, 0, 0.5f};
    // Five entries from three places: left, right, a spot further out and back on the left at
    // (-2.8, 0, -0.1), then left and right again. The order matters, since the first entry is also
    // used for jumping out.
    for (const Vec3& door : {left, right, left + Vec3{-0.5f, 0, -0.6f}, left, right})
        points.EnterFromPositions.push_back(holder.AddChild("Door", door));
    points.JumpOutPosition = points.EnterFromPositions.front();
    return points;
}

// What AddSide made for one side, kept until BuildTank copies it into the tank. Entry i of Models,
// Bones and Wheels belongs to the wheel at WheelZ[i]; Gears holds the sprocket first, then the
// idler.
struct Side {
    std::vector<Ref<SceneObject>> Models, Gears, Bones;
    std::vector<Ref<WheelCollider>> Wheels;
    Ref<MeshRenderer> Track;
};

WheelCollider& AddWheel(SceneObject& mount) {
    // Each wheel's share of the mass: 2500 / (2 × 5) = 250. The suspension is tuned for this load,
    // so adding a wheel to WheelZ softens the springs to suit.
    const float carried = Mass / (2 * WheelZ.size());
    WheelCollider& wheel = mount.Add<WheelCollider>();
    wheel.Radius = WheelRadius;
    SetSuspension(wheel, carried, SuspensionTravel, SuspensionSag, DampingRatio);
    wheel.ForwardGrip = 1.2f;
    wheel.SideGrip = SideGrip;
    wheel.PeakSlipAngle = 8;
    wheel.RollingResistance = 0.02f;
    wheel.SpinInertia = 2;
    return wheel;
}

// `side` is -1 for left and 1 for right. It is multiplied into the x positions, so other values
// would shift the wheels off the track.
Side AddSide(SceneObject& root, SceneObject& wheels, float side) {
    const Meshes& meshes = TankMeshes::Bulwark();
    const std::string name = side < 0 ? "Left" : "Right";
    Side made;
    // At rest the wheel hangs 0.25 - 0.08 = 0.17 m below its mount. Subtracting this from the hub
    // raises the mount to 0.35 + 0.17 = 0.52 m, so the settled wheel lands where its model is
    // drawn.
    const Vec3 hang = Axis::Down * (SuspensionTravel - SuspensionSag);
    for (std::size_t i = 0; i < WheelZ.size(); ++i) {
        const Vec3 hub{side * TrackX, WheelRadius, WheelZ[i]};
        SceneObject& mount = wheels.AddChild(name + "Wheel", hub - hang);
        mount.SetLayer(Layer::Wheel);
        made.Wheels.push_back(AddWheel(mount));
        // The drawn wheel is a child of the root and not of the collider's mount, so it has to be
        // moved on its own to follow the suspension.
        SceneObject& model = root.AddChild(name + "WheelModel", hub);
        model.Add<MeshRenderer>(meshes.RoadWheel).CastsShadow = false;
        made.Models.push_back(model);
        made.Bones.push_back(root.AddChild(name + "TrackBone", TrackBoneRest(side, static_cast<int>(i))));
    }
    // The drive sprocket at the back and the idler at the front, paired with the first two wheels.
    for (const bool rear : {true, false}) {
        SceneObject& gear = root.AddChild(name + (rear ? "Sprocket" : "Idler"),
                                          (rear ? RearGear : FrontGear) + Vec3{side * TrackX, 0, 0});
        gear.Add<MeshRenderer>(rear ? meshes.Sprocket : meshes.Idler).CastsShadow = false;
        made.Gears.push_back(gear);
    }
    SceneObject& belt = root.AddChild(name + "Track");
    auto& track = belt.Add<SkinnedMeshRenderer>(meshes.Track[side < 0 ? 0 : 1], meshes.Tread);
    // The belt's own object has to come first and the ground bones after it, because the mesh's
    // bone indices count in that order: bone 0 is the belt, bone 1 the rearmost wheel.
    track.Bones = {belt};
    track.Bones.insert(track.Bones.end(), made.Bones.begin(), made.Bones.end());
    track.RootBone = belt;
    // 3.75 m round the belt's object, which sits in the middle of the tank while the belt itself
    // lies 1.3 m to the side. The extra half metre covers that offset.
    track.BoundsRadius = Length / 2 + 0.5f;
    made.Track = track;
    return made;
}

/// The turret turns on its ring; the barrel pitches under it, and carries the muzzle.
void AddTurret(SceneObject& root, DrivableTank& tank) {
    const Meshes& meshes = TankMeshes::Bulwark();
    SceneObject& tower = root.AddChild("Tower", TurretRing);
    tower.Add<MeshRenderer>(meshes.Turret);
    tower.Add<TurretHinge>();
    SceneObject& gun = tower.AddChild("MainGun", Trunnion);
    gun.Add<MeshRenderer>(meshes.Barrel);
    tank.Tower = tower;
    tank.MainGun = gun;
    // 0.2 m beyond the barrel's end. As a child of the gun it follows both the turn of the tower
    // and the pitch of the barrel.
    tank.MainGunOut = gun.AddChild("MainGunOut", {0, 0, BarrelLength + 0.2f});
    // A canvas cap on the muzzle, taken off while somebody drives.
    tank.SimpleModel = gun.AddChild("MuzzleCover", {0, 0, BarrelLength + 0.05f});
    tank.SimpleModel->Add<MeshRenderer>(meshes.MuzzleCover);
}

void AddHull(SceneObject& root) {
    // Starts at 0.62 m, above the ground and the wheels' hubs, so that the suspension carries the
    // tank and the box does not drag.
    const Bounds hull{{-Width / 2 + 0.05f, 0.62f, -Length / 2 + 0.1f}, {Width / 2 - 0.05f, 1.55f, Length / 2}};
    VehicleStatus& status = AddVehicleStatus(root, hull, Health, {0.9f, 1.6f, -2.2f});
    status.IsArmored = true;
    status.DestroyReplace = Wreck();
    status.Explosion = Explosions::Wreck();
    // The turret's armour, which stays still as the turret turns over it.
    AddBox(status.Object(), {{-1.15f, 1.5f, -1.85f}, {1.15f, 2.2f, 0.85f}});
    AddVehicleSensors(root, {{-Width / 2, 0, -Length / 2}, {Width / 2, Height, Length / 2}});
    // Gathers the solid colliders other than the main one, among them the turret box. It sees only
    // what exists by now, so a collider added after this loop is missing from the list.
    for (const Ref<Collider>& collider : root.GetAllInChildren<Collider>(Inactive::Include)) {
        if (collider != status.MainCollider && !collider->IsTrigger()) status.AdditionalColliders.push_back(collider);
    }
}

// The order matters in places: the turret needs the DrivableTank to write into, and AddHull comes
// last because it searches the whole tree for colliders.
void BuildTank(SceneObject& root) {
    root.SetLayer(Layer::BigDynamic);
    RigidBody& body = root.Add<RigidBody>(Mass);
    body.Drag = 0.05f;
    body.AngularDrag = 1;
    root.Add<BlobShadow>().Size = Vec2{Width, Length} * 1.1f;
    root.Add<MeshRenderer>(TankMeshes::Bulwark().Hull);

    DrivableTank& tank = root.Add<DrivableTank>();
    tank.MaxSpeed = TopSpeed;
    tank.ExitLeftMinDistance = tank.ExitRightMinDistance = FromHullToDoor + 0.3f;
    tank.VehicleControllerPrefab = Controller();
    tank.GunController = GunController();
    tank.VehicleSpecificPrefab = Template::Shared("BulwarkInterior", BuildInterior);
    tank.VehiclePoints = AddPoints(root);
    tank.ExhaustGasPoint = root.AddChild("ExhaustGasPoint", Exhaust);
    AddTurret(root, tank);

    SceneObject& wheels = root.AddChild("Wheels");
    tank.Wheels = wheels;
    // The two calls differ only in the sign, which picks the x position, the object names and the
    // track mesh.
    const Side left = AddSide(root, wheels, -1), right = AddSide(root, wheels, 1);
    tank.WheelTransformLeft = left.Models;
    tank.WheelTransformsRight = right.Models;
    tank.WheelCollidersLeft = left.Wheels;
    tank.WheelCollidersRight = right.Wheels;
    tank.UselessGearTransformsLeft = left.Gears;
    tank.UselessGearTransformsRight = right.Gears;
    tank.TrackBoneTransformsLeft = left.Bones;
    tank.TrackBoneTransformsRight = right.Bones;
    tank.TrackObjectLeft = left.Track;
    tank.TrackObjectRight = right.Track;
    AddHull(root);
}

}

TemplateOf<DrivableVehicle> Bulwark() {
    return Template::Shared("BulwarkTank", BuildTank);
}

Template Wreck() {
    return Template::Shared("BulwarkWreck", [](SceneObject& wreck) {
        wreck.SetLayer(Layer::BigDynamic);
        wreck.Add<MeshRenderer>(TankMeshes::Bulwark().Wreck);
        // One box stands in for hull and turret together. It starts 5 cm above the ground, so a
        // wreck put in the tank's place does not begin stuck in the floor.
        AddBox(wreck, {{-Width / 2 + 0.1f, 0.05f, -Length / 2 + 0.2f}, {Width / 2 - 0.1f, 2.1f, Length / 2 - 0.1f}});
        // Lighter than the 2500 of the live tank, so a blast or a push moves it more easily, while
        // the cap on angular speed below keeps it from spinning wildly.
        RigidBody& body = wreck.Add<RigidBody>(1000);
        body.AngularDrag = 0.8f;
        body.MaxAngularSpeed = 3;
        wreck.Add<DestroyedCar>();
        AddWreckBlaze(wreck, {0.3f, 1.8f, -0.6f}, 1.6f);
    });
}

// Repeats the layout of BuildTank by hand, without body, colliders or game components. A part
// moved there by anything but the shared TankMeshes constants must be moved here too.
Template Showpiece() {
    return Template::Shared("BulwarkShowpiece", [](SceneObject& root) {
        const Meshes& meshes = TankMeshes::Bulwark();
        root.Add<MeshRenderer>(meshes.Hull);
        SceneObject& tower = root.AddChild("Tower", TurretRing);
        tower.Add<MeshRenderer>(meshes.Turret);
        tower.AddChild("MainGun", Trunnion).Add<MeshRenderer>(meshes.Barrel);
        for (const float side : {-1.f, 1.f}) {
            for (const float z : WheelZ)
                root.AddChild("Wheel", {side * TrackX, WheelRadius, z}).Add<MeshRenderer>(meshes.RoadWheel);
            root.AddChild("Sprocket", RearGear + Vec3{side * TrackX, 0, 0}).Add<MeshRenderer>(meshes.Sprocket);
            root.AddChild("Idler", FrontGear + Vec3{side * TrackX, 0, 0}).Add<MeshRenderer>(meshes.Idler);
            // Added at the root's origin, unlike the wheels and gears, because the track mesh
            // already contains its sideways offset.
            root.AddChild("Track").Add<SkinnedMeshRenderer>(meshes.Track[side < 0 ? 0 : 1], meshes.Tread);
        }
    });
}

}
