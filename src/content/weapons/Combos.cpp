/*
 * Builds the combo rewards: one set hung on a weapon, another on the hero. Each set lives on a
 * child object that holds a SpecialWeaponComboController, the combos themselves and the components
 * that drive their looks, while the particles and trails sit on separate objects at the place
 * where they are seen. The controller's trigger table is filled last, since it needs references to
 * the finished combos.
 */
#include "content/effects/Particles.h"
#include "content/weapons/WeaponParts.h"
#include "engine/render/sprites/LineRenderer.h"
#include "game/combat/combos/ComboEffects.h"
#include "game/combat/combos/SpecialWeaponComboController.h"
#include "game/combat/effects/BaseFX.h"
#include "game/combat/effects/ParticleTimers.h"
#include "game/combat/weapons/Weapon.h"

namespace Content::Weapons {
namespace {

// Callers get the holder back through controller.Object() and put their combos and looks on that
// same object, beside the controller.
SpecialWeaponComboController& AddController(SceneObject& parent) {
    SceneObject& holder = parent.AddChild("Combos");
    holder.Add<CombosPlaceholder>();
    return holder.Add<SpecialWeaponComboController>();
}

/// Glints that rise from a box of that size.
ParticleSystem& AddAura(SceneObject& parent, Color color, Vec3 size) {
    return AddParticles(parent, "Aura",
                        {.Look = ParticleLook::Star,
                         .Additive = 0.4f,
                         .Rate = 26,
                         .Lifetime = {0.4f, 0.7f},
                         .Speed = {0.5f, 1.3f},
                         .Direction = Axis::Up,
                         .Cone = 15,
                         .Box = size,
                         .Size = {0.08f, 0.16f},
                         .Growth = 0.4f,
                         .Colors = {Colors::White, color, color.WithAlpha(0)}});
}

// The ribbon gets a child object of its own, so that it can be switched without touching the
// glints, which hang on the tip itself.
BaseFX& AddBladeTrail(SceneObject& holder, SceneObject& tip) {
    SceneObject& edge = tip.AddChild("Trail");
    // Switched off before the renderer is added, so that the ribbon starts hidden.
    edge.SetActive(false);
    auto& trail = edge.Add<TrailRenderer>();
    trail.Lifetime = 0.22f;
    trail.MinDistance = 0.05f;
    trail.StartWidth = 0.16f;
    trail.EndWidth = 0;
    trail.StartColor = Palette::Spark;
    trail.EndColor = Palette::Fire.WithAlpha(0);

    auto& look = holder.Add<TrailedComboVFX>();
    look.Trails = {trail};
    look.ParticleEffects = {AddAura(tip, Palette::Amber, Vec3{0.1f})};
    return look;
}

BaseFX& AddMuzzleGlow(SceneObject& holder, SceneObject& tip) {
    ParticleSystem& glow = AddParticles(
        tip, "Glow",
        {.Additive = 0.6f,
         .Rate = 14,
         .Lifetime = {0.25f},
         .Size = {0.25f, 0.4f},
         .Colors = {Palette::Fire.WithAlpha(0), Palette::Fire.WithAlpha(0.7f), Palette::Fire.WithAlpha(0)}});
    glow.FollowsObject = true;
    // This look works by switching whole objects, so the glow needs a component that makes it emit
    // when its object is enabled. It starts switched off.
    glow.Object().Add<EmitOnEnable>();
    glow.Object().SetActive(false);

    auto& look = holder.Add<BaseGameObjectsVFX>();
    look.GameObjects = {glow.Object()};
    return look;
}

/// A burst at the start, and glints for as long as the buff lasts.
BaseFX& AddFlareUp(SceneObject& holder, SceneObject& place, Color color, Vec3 size) {
    auto& look = holder.Add<BaseComboVFX>();
    look.ParticleEffects = {AddAura(place, color, size)};
    ParticleSystem& burst = AddTwinkle(place, color);
    burst.Style.Size = {0.1f, 0.18f};
    burst.Style.Cone = 180;
    look.OneshotParticles = {burst};
    return look;
}

}

// `tip` is in the weapon's own space. Archetype must be set before this call, because it is read
// once here to choose between the blade trail and the muzzle glow.
void AddWeaponCombos(Weapon& weapon, Vec3 tip) {
    SpecialWeaponComboController& controller = AddController(weapon.Object());
    SceneObject& holder = controller.Object();
    SceneObject& looks = weapon.Object().AddChild("ComboLooks", tip);
    controller.LinkedWeapon = weapon;

    auto& damage = holder.Add<DamageBurstCombo>();
    damage.MaxStacks = 5;
    damage.VFX =
        weapon.Archetype == WeaponArchetype::Melee ? AddBladeTrail(holder, looks) : AddMuzzleGlow(holder, looks);

    auto& rage = holder.Add<EnrageCombo>();
    rage.IsFinisher = true;
    rage.VFX = AddFlareUp(holder, looks, Palette::Health, Vec3{0.3f});

    // The entries for 2 and 10 refer to one and the same damage component, so they share its
    // stacks and its cap of 5.
    controller.comboEffectTriggers = {{2, {damage}}, {4, {holder.Add<ExperienceBurstCombo>()}}, {10, {rage, damage}}};
}

void AddOverallCombos(SceneObject& hero) {
    SpecialWeaponComboController& controller = AddController(hero);
    SceneObject& holder = controller.Object();
    // This set belongs to the hero and not to a weapon, so LinkedWeapon is left unset.
    controller.WeaponDependent = false;

    auto& wind = holder.Add<BaseParticlesVFX>();
    wind.ParticleEffects = {AddAura(hero.AddChild("SpeedLook", {0, 0.2f, 0}), Palette::Stamina, {0.6f, 0.3f, 0.6f})};
    auto& speed = holder.Add<SpeedBurstCombo>();
    speed.MaxStacks = 3;
    speed.VFX = wind;

    auto& defence = holder.Add<DefenceBurstCombo>();
    defence.MaxStacks = 3;
    // Only these three types get a share; Energy, the type of beams and burning ground, gets none
    // here. At the cap of 3 stacks the shares add up to 3 * 0.15 = 0.45.
    for (const DamageType type : {DamageType::MeleeHit, DamageType::Bullet, DamageType::Explosion}) {
        defence.DefencePerStack.SetValue(type, 0.15f);
    }
    defence.VFX = AddFlareUp(holder, hero.AddChild("DefenceLook", {0, 1, 0}), Palette::Gold, {0.7f, 1.4f, 0.7f});

    auto& steadiness = holder.Add<ImuneToFallCombo>();
    steadiness.CollisionInvul = steadiness.ExplosionInvul = true;

    controller.comboEffectTriggers = {{3, {speed}}, {4, {holder.Add<HPRegenCombo>()}}, {6, {defence, steadiness}}};
}

}
