/*
 * Sets up the scene's shared combat effects: muzzle bursts, bullet traces, blood, sparks and
 * explosions. AddCombatEffects makes one "Combat" object with a child for each kind, and puts the
 * particle systems and the component that goes with them on that child. Shots are the largest
 * part, where the WeaponManager gets its light and three bursts from AddMuzzleBurst. AddCombat
 * looks up a WeaponManager in the scene, so this setup has to come before it.
 */
#include "content/effects/Particles.h"
#include "content/weapons/CombatScene.h"
#include "content/weapons/models/WeaponShapes.h"
#include "engine/render/PointLight.h"
#include "game/combat/ammo/AmmoManager.h"
#include "game/combat/effects/HitEffects.h"
#include "game/combat/effects/ParticleTimers.h"
#include "game/combat/explosions/ExplosionSFX.h"
#include "game/combat/weapons/WeaponManager.h"

namespace Content {
namespace {

constexpr Color Blood = Color::Hex(0xC2262B);

// The flash scales with `size` and sits a fifth of it ahead, 0.12 m for a size of 0.6, while the
// tongue of sparks is the same for every gun. Sparks at 5 to 11 m/s living 0.05 to 0.09 s fly
// about 0.25 to 1 m.
GunSFX& AddMuzzleBurst(SceneObject& manager, std::string name, Color color, float size) {
    SceneObject& burst = manager.AddChild(std::move(name));
    AddFlash(burst.AddChild("Ahead", {0, 0, size / 5}), size, color);
    // The emitter jumps from gun to gun, and must not take a flash along.
    for (const auto& layer : burst.GetAllInChildren<ParticleSystem>(Inactive::Include)) layer->FollowsObject = false;
    AddParticles(burst, "Tongue",
                 {.Look = ParticleLook::Spark,
                  .Facing = ParticleFacing::Velocity,
                  .Additive = 0.4f,
                  .Cluster = 4,
                  .Lifetime = {0.05f, 0.09f},
                  .Speed = {5, 11},
                  .Cone = 14,
                  .Size = {0.07f, 0.12f},
                  .Stretch = 0.04f,
                  .Colors = {Colors::White, color, color.WithAlpha(0)}});
    return burst.Add<GunSFX>();
}

void AddShotEffects(SceneObject& root) {
    auto& manager = root.Add<WeaponManager>();
    manager.FlashLight = root.AddChild("Flash").Add<PointLight>();
    manager.FlashLight->Range = 3.5f;
    manager.FlashLight->Tint = Palette::Amber.Shaded(0.55f);
    manager.FlashDuration = 0.05f;
    manager.GunShotSfx = AddMuzzleBurst(root, "GunShot", Palette::Spark, 0.6f);
    manager.LaserShotSfx = AddMuzzleBurst(root, "LaserShot", Weapons::LaserRed, 0.3f);
    manager.AlternativeLaserShotSfx = AddMuzzleBurst(root, "AlternativeLaserShot", Weapons::CoilBlue, 0.5f);
    // Only the gunshot burst gets smoke; the two laser bursts go without. The negative gravity
    // makes it rise, and the strong drag stops it close to the muzzle.
    AddParticles(manager.GunShotSfx->Object(), "Smoke",
                 {.Look = ParticleLook::Puff,
                  .Lifetime = {0.35f, 0.55f},
                  .Speed = {1, 2},
                  .Cone = 12,
                  .Gravity = -0.1f,
                  .Drag = 4,
                  .Size = {0.12f},
                  .Growth = 3,
                  .Colors = {Palette::Steam.WithAlpha(0.35f), Palette::Steam.WithAlpha(0)}});

    SceneObject& trace = root.AddChild("Trace");
    // At 110 m/s for 0.3 s a streak covers about 33 m before it fades, whatever the distance to
    // the target.
    AddParticles(trace, "Streak",
                 {.Look = ParticleLook::Spark,
                  .Facing = ParticleFacing::Velocity,
                  .Additive = 0.3f,
                  .Lifetime = {0.3f},
                  .Speed = {110},
                  .Size = {0.06f},
                  .Growth = 2.5f,
                  .Stretch = 0.022f,
                  .Colors = {Palette::Lamplight, Palette::Spark, Palette::Amber, Palette::Amber.WithAlpha(0)}});
    trace.Add<TraceSFX>();
}

Template BloodSplash(const std::string& name, float size, int drops) {
    // Captures by value, so the builder keeps its own size and drop count and can run after this
    // function has returned.
    return Template::Shared(name, [=](SceneObject& root) {
        ParticleSystem& spatter = AddSpatter(root, Blood);
        spatter.Style.Cluster = drops;
        spatter.Object().SetLocalScale(Vec3{size});
        // Makes the splash emit each time its object is switched on, which a copy reused from a
        // pool needs.
        spatter.Object().Add<EmitOnEnable>();
        // It waits five seconds for its pool, most of them with nothing left to show.
        root.Add<DelayedDisableObject>().Delay = 1;
    });
}

}

void AddCombatEffects(Scene& scene) {
    SceneObject& root = scene.Add("Combat");
    root.AddChild("Ammo").Add<AmmoManager>();
    AddShotEffects(root.AddChild("Shots"));

    SceneObject& blood = root.AddChild("Blood");
    AddSpatter(blood, Blood);
    // Three variants to choose from. The largest, at 1.35, does not have the most drops: the
    // middle one has 16 against its 12.
    blood.Add<BloodHitEffect>().BloodSFXPrefabs = {
        BloodSplash("BloodDrops", 0.9f, 9), BloodSplash("BloodSpray", 1.1f, 16), BloodSplash("BloodBurst", 1.35f, 12)};

    SceneObject& sparks = root.AddChild("Sparks");
    AddSparks(sparks);
    sparks.Add<SparksHitEffect>();

    SceneObject& explosions = root.AddChild("Explosions");
    AddBlast(explosions, 3);
    explosions.Add<ExplosionSFX>();
}

}
