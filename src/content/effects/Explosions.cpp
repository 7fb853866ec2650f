/*
 * Builds the templates for everything that blows up or slams the ground. There are two layers:
 * visuals made of particles and light, and Explosion objects that hold range, damage and force and
 * refer to one visual. Several explosions share a visual, but each has a name and a template of
 * its own. Two exhibits show the visuals in the gallery through the same builder functions.
 */
#include "content/effects/Explosions.h"

#include "content/effects/Particles.h"
#include "content/gallery/Exhibit.h"
#include "content/scenes/Layers.h"
#include "engine/render/PointLight.h"
#include "game/combat/effects/BlastGlare.h"
#include "game/combat/effects/ParticleTimers.h"
#include "game/combat/explosions/Explosion.h"

namespace Content::Explosions {
namespace {

/// A visual goes back to its pool after 3 seconds, and nothing may be cut off.
constexpr float LongestParticle = 2.9f;

// The blast has to come first, because the loop below shortens layers that AddBlast has already
// made.
void BuildFireball(SceneObject& root, float radius) {
    SceneObject& blast = AddBlast(root, radius).Object();
    // A pooled visual is switched on again rather than rebuilt, so its particles have to start on
    // enabling.
    blast.Add<EmitOnEnable>();
    // Of the blast's layers only the smoke is affected: its longest life drops from 3.5 to 2.9.
    // The upper bound alone is lowered, so the lower one has to stay below the limit, as the
    // smoke's 2.2 does.
    for (const auto& layer : blast.GetAllInChildren<ParticleSystem>(Inactive::Include)) {
        layer->Style.Lifetime.Max = std::min(layer->Style.Lifetime.Max, LongestParticle);
    }

    auto& glare = root.Add<BlastGlare>();
    // The glare grows with the fireball: a radius of 4 kicks up to 36 away and lights up to 12,
    // from a lamp 2 above the ground.
    glare.KickRange = radius * 9;
    glare.Light = root.AddChild("Light", {0, radius / 2, 0}).Add<PointLight>();
    glare.Light->Range = radius * 3;
    glare.Light->Tint = Palette::Fire;
    glare.Intensity = 2;
}

void BuildShockWave(SceneObject& root) {
    // The ring is a child of the dust and takes on its scale of 4, so the lift of 0.02 becomes
    // 0.08.
    SceneObject& dust = AddDust(root, 4).Object();
    dust.Add<EmitOnEnable>();
    AddParticles(dust, "Wave",
                 {.Look = ParticleLook::Ring,
                  .Facing = ParticleFacing::Ground,
                  .Additive = 0.3f,
                  .Cluster = 2,
                  .Lifetime = {0.35f, 0.6f},
                  .Size = {0.3f, 0.45f},
                  .Growth = 7,
                  .Colors = {Palette::Lamplight, Palette::Amber.WithAlpha(0.7f), Palette::Amber.WithAlpha(0)}})
        .Object()
        .SetLocalPosition({0, 0.02f, 0});
}

Template Fireball() {
    return Template::Shared("Fireball", [](SceneObject& root) { BuildFireball(root, 4); });
}

Template SmallFireball() {
    return Template::Shared("SmallFireball", [](SceneObject& root) { BuildFireball(root, 2.6f); });
}

Template ShockWave() {
    return Template::Shared("ShockWave", BuildShockWave);
}

// The suffix keeps these names apart from those of the visuals. The builder captures by value,
// since it may run after the arguments of this call are gone.
TemplateOf<Explosion> Of(const std::string& name, Template visual, float range, float damage, float force) {
    return Template::Shared(name + "Explosion", [=](SceneObject& root) {
        auto& explosion = root.Add<Explosion>();
        explosion.AffectedLayerMask = Masks::Movers;
        explosion.ExplosionBlockerLayerMask = Masks::Buildings;
        explosion.ExplosionFxPrefab = visual;
        explosion.ExplosionRange = range;
        explosion.MaxDamage = damage;
        explosion.MaxForce = force;
        explosion.ChangeHumanOnRagdoll = true;
        // These are the same for all explosions here, so MaxForce alone tells them apart in
        // strength.
        explosion.ForceMultipliers = {.car = 40, .human = 5, .ragdoll = 5, .PDO = 1.5f, .hevyVehicle = 60};
    });
}

const Exhibit explosions("explosions", [](Studio& studio) {
    // Uses the radius of Fireball, so the two numbers belong together.
    studio.Effect("fireball", [](SceneObject& root) { BuildFireball(root, 4); }, 2.8f, 5);
    studio.Effect("shockwave", BuildShockWave, 1, 5);
});

}

// The visual does not follow the range: the large fireball serves ranges of 8 and 9, the small one
// those from 4 to 6.
TemplateOf<Explosion> Rocket() {
    return Of("Rocket", Fireball(), 8, 300, 150);
}

TemplateOf<Explosion> Missile() {
    return Of("Missile", SmallFireball(), 5, 120, 110);
}

TemplateOf<Explosion> Grenade() {
    return Of("Grenade", SmallFireball(), 6, 180, 120);
}

TemplateOf<Explosion> FireBomb() {
    return Of("FireBomb", SmallFireball(), 4, 60, 50);
}

TemplateOf<Explosion> Bomber() {
    return Of("Bomber", SmallFireball(), 4, 35, 60);
}

TemplateOf<Explosion> Wreck() {
    return Of("Wreck", Fireball(), 8, 120, 130);
}

TemplateOf<Explosion> TankShell() {
    return Of("TankShell", Fireball(), 9, 500, 180);
}

TemplateOf<Explosion> Landing() {
    return Of("Landing", ShockWave(), 6, 70, 100);
}

TemplateOf<Explosion> Smash() {
    return Of("Smash", ShockWave(), 7, 160, 150);
}

// Has the range and force of Smash with a quarter of its damage.
TemplateOf<Explosion> RobotSmash() {
    return Of("RobotSmash", ShockWave(), 7, 40, 150);
}

}
