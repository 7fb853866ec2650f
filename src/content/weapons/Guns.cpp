/*
 * Turns a row of the gun table into a working weapon on a given object. BuildGun adds the model,
 * lets AddMechanism choose the component and its tracer or projectile by what the gun fires, and
 * then copies the row's numbers onto the result. Bullets go through AddFirearm, thrown explosives
 * through AddLauncher, and everything that burns with a beam through FireBeams. The order matters:
 * the mechanism may search the model for moving parts, so the model has to be there first.
 */
#include "content/sounds/Sounds.h"
#include "content/weapons/Projectiles.h"
#include "content/weapons/WeaponParts.h"
#include "content/weapons/models/WeaponModels.h"
#include "content/weapons/models/WeaponShapes.h"
#include "engine/render/Material.h"
#include "engine/render/meshes/Primitives.h"
#include "engine/render/sprites/LineRenderer.h"
#include "game/characters/helpers/LeftHandIk.h"
#include "game/combat/effects/LaserTracer.h"
#include "game/combat/projectiles/RangeWeaponProjectile.h"
#include "game/combat/weapons/EnergyAmmoRangedWeapon.h"
#include "game/combat/weapons/MinigunRangedWeapon.h"

namespace Content::Weapons {
namespace {

/// Where the eyes are from the right fist, which is held at the temple while they burn.
constexpr Vec3 EyesFromFist{-0.17f, 0.1f, 0.02f};
constexpr Vec3 HalfEyeSpacing{0.035f, 0, 0};
/// From the left fist round a fore-end to its wrist, which the hand's IK places: behind, to the left and below.
constexpr Vec3 WristFromFist{-0.055f, -0.03f, -0.03f};

}

// The builder captures its arguments by value, so it does not depend on the caller's variables
// when it runs.
Template LaserBeam(const std::string& name, Color color, float width, float leastShare) {
    return Template::Shared(name + "Beam", [=](SceneObject& root) {
        // One material serves the beams of every colour, so the tint has to go into the line's own
        // colours and never into the material.
        static const MaterialPtr glow = Share(Material{
            .Shade = Shading::Unlit, .Blend = Blending::Alpha, .Picture = Primitives::SoftBand(), .TwoSided = true});
        auto& line = root.Add<LineRenderer>();
        line.Material = glow;
        line.StartWidth = width;
        // The beam widens to twice its width at the far end: the Ion beam goes from 0.07 to 0.14.
        // It also starts 35% nearer to white than it ends.
        line.EndWidth = width * 2;
        line.StartColor = Lerp(color, Colors::White, 0.35f);
        line.EndColor = color;
        line.LeastShareOfPicture = leastShare;
    });
}

void AddForegrip(SceneObject& gun, WeaponNameList name) {
    // A gun without a foregrip has no value here and gets no IK point. The point marks the wrist,
    // hence the offset from the fist.
    if (const std::optional<Vec3> fist = ForegripOf(name))
        gun.AddChild("Foregrip", *fist + WristFromFist).Add<IKPointOnGun>();
}

namespace {

// Sets up what all energy weapons share: damage type, sounds and tracer. Tracer can be replaced by
// another type with the same fields, as the eye beams do with FireEyesTracer.
template <class Tracer = LaserTracer>
void FireBeams(RangedWeapon& gun, ShotSFXType flash, Template beam, float seconds, float jitter) {
    gun.ShotSfx = flash;
    gun.WeaponDamageType = DamageType::Energy;
    gun.SoundHit = Sounds::Get("EnergyHit");
    gun.RechargeSound = Sounds::Get("ReloadEnergy");

    auto& tracer = gun.Object().Add<Tracer>();
    tracer.LaserPrefab = std::move(beam);
    tracer.LifeTime = seconds;
    tracer.SegmentLength = 2;
    tracer.LaserScatter = jitter;
}

// The damage type is Explosion for all launchers, the fire bomb's included; the burning ground it
// leaves sets its own type.
RangedWeapon& AddLauncher(SceneObject& root, Template projectile, float speed, float lift) {
    auto& launcher = root.Add<RangeWeaponProjectile>();
    launcher.Projectile = std::move(projectile);
    launcher.ProjectileSpeedRate = speed;
    launcher.CurveRate = lift;
    launcher.WeaponDamageType = DamageType::Explosion;
    launcher.RechargeSound = Sounds::Get("ReloadHeavy");
    return launcher;
}

RangedWeapon& AddMinigun(SceneObject& root) {
    auto& minigun = root.Add<MinigunRangedWeapon>();
    // Searches the whole tree under the root, so the model must have been added before this runs.
    minigun.RotatedObject = root.FindDeep(BarrelClusterName);
    // A quarter turn about x lays this object's y axis along the gun's z axis, so that a spin
    // about y turns the barrels round their length.
    minigun.RotationAxisY = root.AddChild("SpinAxis", {}, Euler(90, 0, 0));
    minigun.RotateToShooting = 22;
    minigun.CrankingCounter = 28;
    minigun.BigGun = true;
    return minigun;
}

RangedWeapon& AddFirearm(SceneObject& root, const GunRow& row) {
    RangedWeapon& gun = row.Kind == RangedWeaponType::Minigun ? AddMinigun(root) : root.Add<RangedWeapon>();
    gun.Tracer = true;
    gun.SoundHit = Sounds::Get("BulletHit");
    // The kind is tested before the family, so a shotgun gets the shell sound even if it is listed
    // as heavy.
    gun.RechargeSound = Sounds::Get(row.Kind == RangedWeaponType::Shotgun ? "ReloadShells"
                                    : row.Family == WeaponTypes::Heavy    ? "ReloadHeavy"
                                                                          : "ReloadMagazine");
    return gun;
}

RangedWeapon& AddMechanism(SceneObject& root, const GunRow& row) {
    // Every case but Bullet returns its own mechanism; Bullet leaves the switch and becomes an
    // ordinary firearm at the end.
    switch (row.Fires) {
        case Payload::Bullet: break;
        case Payload::Grenade: return AddLauncher(root, Projectiles::Grenade(), 32, 0.1f);
        case Payload::Rocket: return AddLauncher(root, Projectiles::Rocket(), 50, 0);
        case Payload::FireBomb: return AddLauncher(root, Projectiles::FireBomb(), 38, 0.06f);
        case Payload::PlasmaBolt: {
            auto& blaster = root.Add<RangedWeapon>();
            FireBeams(blaster, ShotSFXType::AlternativeLaser, LaserBeam("Ion", IonGreen, 0.07f), 0.12f, 0.2f);
            return blaster;
        }
        case Payload::RailSlug: {
            auto& rifle = root.Add<RangedWeapon>();
            rifle.DefenceIgnorence = 1;
            FireBeams(rifle, ShotSFXType::AlternativeLaser, LaserBeam("Coil", CoilBlue, 0.14f), 0.5f, 0.08f);
            return rifle;
        }
        case Payload::LaserBeam: {
            auto& laser = root.Add<EnergyAmmoRangedWeapon>();
            laser.EnergyPerShot = 3;
            FireBeams(laser, ShotSFXType::Laser, LaserBeam("Laser", LaserRed, 0.09f), 0.5f, 0.04f);
            return laser;
        }
        case Payload::EyeBeams: {
            auto& eyes = root.Add<FireEyes>();
            eyes.EnergyCost = 2;
            // The muzzles are fixed to the fist and not to the eyes, so their direction says
            // nothing about where the hero looks.
            eyes.IgnoreMuzzleDirection = true;
            eyes.SecondMuzzle = root.AddChild("SecondMuzzle", EyesFromFist - HalfEyeSpacing);
            FireBeams<FireEyesTracer>(eyes, ShotSFXType::Laser, LaserBeam("Eye", Palette::Fire, 0.06f), 0.2f, 0.02f);
            return eyes;
        }
    }
    return AddFirearm(root, row);
}

}

// The root should be fresh, since each call adds a weapon component, a muzzle and, for held guns,
// a model.
RangedWeapon& BuildGun(SceneObject& root, const GunRow& row) {
    // Eye beams have no model: they get no WeaponObjects and no foregrip, and their muzzle comes
    // from the constants above instead of the model's tip.
    const bool isHeld = row.Fires != Payload::EyeBeams;
    const Ref<SceneObject> model = isHeld ? Ref(Model(row.Listed.Name).AddTo(root)) : nullptr;

    RangedWeapon& gun = AddMechanism(root, row);
    Describe(gun, row.Listed);
    if (model) {
        gun.WeaponObjects = {model};
        AddForegrip(root, row.Listed.Name);
    }
    // The muzzle hangs on the root and not on the model, under the name that RangedWeapon itself
    // declares.
    gun.Muzzle = root.AddChild(std::string(RangedWeapon::MuzzleName),
                               isHeld ? TipOf(row.Listed.Name) : EyesFromFist + HalfEyeSpacing);
    // From here on the row decides, whichever mechanism was chosen. The damage type is not in this
    // list: it stays as the mechanism or Describe left it.
    gun.Type = row.Family;
    gun.RangedWeaponType = row.Kind;
    gun.AmmoType = row.Ammo;
    gun.Damage = row.Damage;
    gun.AttackDelay = row.Delay;
    gun.AttackDistance = row.Range;
    gun.AmmoCartridgeCapacity = row.Capacity;
    gun.RechargeDelay = row.Reload;
    gun.ScatterAngle = row.Scatter;
    gun.FireKickPower = row.Kick;
    gun.ShootAlarmRange = 25;
    gun.SoundAttack = Sounds::Get(row.Sound);
    return gun;
}

}
