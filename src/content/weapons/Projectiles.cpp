/*
 * Makes the templates of everything that flies and explodes, and the fire area that a fire bomb
 * leaves behind. AddProjectile gives each its body, collider, streak and explosion, and copies the
 * explosion's strength onto the projectile; the public functions then differ in mesh, gravity,
 * smoke and kind. BuildFireArea stands apart: it works on any object, and joins a damaging zone to
 * flames that follow the same sphere.
 */
#include "content/weapons/Projectiles.h"

#include "content/effects/Explosions.h"
#include "content/effects/Particles.h"
#include "content/scenes/Layers.h"
#include "content/weapons/models/WeaponShapes.h"
#include "engine/physics/Physics.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/sprites/LineRenderer.h"
#include "game/combat/areas/AreaVFX.h"
#include "game/combat/areas/DamageOverTimeArea.h"
#include "game/combat/areas/EffectAreaProjectile.h"
#include "game/combat/effects/LiesOnGround.h"
#include "game/combat/effects/ParticleTimers.h"
#include "game/combat/explosions/Explosion.h"
#include "game/combat/projectiles/HomingProjectile.h"

namespace Content::Projectiles {
namespace {

// Both the longest life of a puff and the time the smoke is kept after the projectile is gone; the
// two must stay equal, or the last puffs are cut off.
constexpr float SmokeLifetime = 2.2f;

Template SmokeTrail() {
    return Template::Shared("SmokeTrail", [](SceneObject& root) {
        ParticleSystem& smoke = AddPuffTrail(root, 0.35f);
        smoke.Style.Rate = 110;
        smoke.Style.Lifetime = {1.2f, SmokeLifetime};
        // Room for the steady state: 110 puffs a second with a mean life of 1.7 s make about 187
        // at once.
        smoke.MaxSprites = 240;
    });
}

SceneObject& AddStreak(SceneObject& root, Color color) {
    SceneObject& streak = root.AddChild("Trail", {0, 0, -0.25f});
    auto& trail = streak.Add<TrailRenderer>();
    trail.Lifetime = 0.12f;
    trail.StartWidth = 0.22f;
    trail.EndWidth = 0.03f;
    trail.StartColor = Palette::Lamplight;
    trail.EndColor = color.WithAlpha(0);
    // Off at first; the projectile receives it as its Trail.
    streak.SetActive(false);
    return streak;
}

/// It takes its strength from its explosion's template.
template <class Kind>
Kind& AddProjectile(SceneObject& root, const MeshPtr& mesh, const TemplateOf<Explosion>& explosion, bool falls) {
    // `explosion` must not be empty, as its range, damage and force are read here, while the
    // template is being built. Later changes to the explosion do not reach these copies.
    root.SetLayer(Layer::Projectile);
    root.Add<MeshRenderer>(mesh);
    root.Add<RigidBody>(0.5f).SetUseGravity(falls);
    root.Add<SphereCollider>(0.1f);

    auto& projectile = root.Add<Kind>();
    projectile.Trail = AddStreak(root, Palette::Fire);
    projectile.ExplosionPrefab = explosion;
    projectile.ExplosionRange = explosion->ExplosionRange;
    projectile.ExplosionDamage = explosion->MaxDamage;
    projectile.ExplosionForce = explosion->MaxForce;
    // A direct hit is worth half of the explosion's greatest damage, as a value separate from the
    // blast.
    projectile.ProjectileDamage = explosion->MaxDamage / 2;
    return projectile;
}

void LeaveSmoke(BallisticProjectile& projectile) {
    projectile.DetachedTrail = SmokeTrail();
    projectile.DetachedTrailLifeTime = SmokeLifetime;
}

// Spreads from a radius of 1.5 to 4 in two seconds, and lasts 7.
Template BurningGround() {
    return Template::Shared("BurningGround", [](SceneObject& root) { BuildFireArea(root, 1.5f, 4, 7); });
}

}

// `lastRadius` must be above 0, since the flames' scale is divided by it. A limited fire should
// last longer than the second it takes to fade.
void BuildFireArea(SceneObject& root, float firstRadius, float lastRadius, float seconds) {
    root.SetLayer(Layer::Zone);
    // The one sphere that both the damage and the look go by, so the flames show where it hurts.
    auto& reach = root.Add<SphereCollider>(firstRadius);

    SceneObject& level = root.AddChild("Level");
    level.Add<LiesOnGround>().GroundLayers = Masks::Scenery;
    // The particles' object is scaled by the radius, and their size with it.
    ParticleSystem& flames = AddFire(level);
    flames.Object().SetLocalPosition({0, 0.2f, 0});
    // Makes up for that scaling in wide fires. For a last radius of 4, shrink is 2 / 4 = 0.5: size
    // and speed are halved, and the rate grows fourfold to cover the ground with smaller flames.
    // Up to a radius of 2 shrink stays 1 and nothing but the box changes.
    for (const auto& layer : flames.Object().GetAllInChildren<ParticleSystem>(Inactive::Include)) {
        ParticleStyle& style = layer->Style;
        const float shrink = std::min(1.f, 2.f / lastRadius);
        style.Box = {1.4f, 0, 1.4f};
        style.Size = {style.Size.Min * shrink, style.Size.Max * shrink};
        style.Speed = {style.Speed.Min * shrink, style.Speed.Max * shrink};
        style.Rate /= Square(shrink);
    }
    // Added after the loop, so that the glow on the ground keeps its full size and low rate.
    AddParticles(flames.Object(), "Scorch",
                 {.Facing = ParticleFacing::Ground,
                  .Additive = 0.3f,
                  .Rate = 4,
                  .Lifetime = {1},
                  .Size = {3.2f},
                  .Colors = {Palette::Fire.WithAlpha(0), Palette::Fire.WithAlpha(0.45f), Palette::Fire.WithAlpha(0)}});
    // Also after the loop, which would otherwise multiply this rate. It relies on AddFire making a
    // child called Smoke.
    flames.Object().Find("Smoke")->Get<ParticleSystem>()->Style.Rate = 6;
    if (seconds > 0) {
        // The flames begin to fade one second before the area ends: after 6 s for a fire of 7.
        flames.Object().Add<FadeOutParticles>().DelayBeforeFade = seconds - 1;
    } else {
        flames.Object().Add<EmitOnEnable>();
    }

    auto& look = root.Add<AreaVFX>();
    look.GameObjects = {flames.Object()};
    // The y axis is left out, so the radius spreads the flames over the ground without making them
    // taller.
    look.ScaleMultiplier = {1, 0, 1};
    look.SampleCollider = reach;

    auto& area = root.Add<DamageOverTimeArea>();
    area.AffectedLayers = Masks::Movers;
    area.VisualEffects = look;
    area.EffectDuration = seconds;
    area.MinRadius = firstRadius;
    area.MaxRadius = lastRadius;
    // Whatever the radii, the spread takes two seconds: from 1.5 to 4 it is 1.25 per second.
    area.GrowPerSecond = (lastRadius - firstRadius) / 2;
    area.DamagePerTic = 20;
    area.DamageType = DamageType::Energy;
}

// The mesh is static within the builder, so it is made once, when the first rocket template is
// built.
Template Rocket() {
    return Template::Shared("Rocket", [](SceneObject& root) {
        static const MeshPtr mesh = Weapons::RocketShape(Palette::Olive).Build();
        LeaveSmoke(AddProjectile<BallisticProjectile>(root, mesh, Explosions::Rocket(), false));
    });
}

Template Grenade() {
    return Template::Shared("Grenade", [](SceneObject& root) {
        static const MeshPtr mesh = Weapons::GrenadeShape(Palette::Yellow).Build();
        AddProjectile<BallisticProjectile>(root, mesh, Explosions::Grenade(), true);
    });
}

// The explosion comes from AddProjectile as for the others; the burning ground is a second
// template, handed over for the place of impact.
Template FireBomb() {
    return Template::Shared("FireBomb", [](SceneObject& root) {
        static const MeshPtr mesh = Weapons::GrenadeShape(Palette::Fire).Scale(1.3f).Build();
        auto& bomb = AddProjectile<EffectAreaProjectile>(root, mesh, Explosions::FireBomb(), true);
        bomb.AreaEffectPrefab = BurningGround();
        LeaveSmoke(bomb);
    });
}

Template HomingMissile() {
    return Template::Shared("HomingMissile", [](SceneObject& root) {
        static const MeshPtr mesh = Weapons::RocketShape(Palette::White).Build();
        auto& missile = AddProjectile<HomingProjectile>(root, mesh, Explosions::Missile(), false);
        missile.FirstPoint = {0, 2, 3};
        missile.Speed = 22;
        // AddProjectile gives every projectile a collider; the homing missile goes without it, so
        // this sphere cannot stop it on its curved way.
        root.Get<SphereCollider>()->SetEnabled(false);
    });
}

// Built like the rocket, but 1.4 times as large and with its own explosion. Its speed is not set
// here.
Template TankShell() {
    return Template::Shared("TankShell", [](SceneObject& root) {
        static const MeshPtr mesh = Weapons::RocketShape(Palette::Gold).Scale(1.4f).Build();
        LeaveSmoke(AddProjectile<BallisticProjectile>(root, mesh, Explosions::TankShell(), false));
    });
}

}
