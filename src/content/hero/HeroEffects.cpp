/*
 * Builds the particles, sounds and trails that go with the hero's powers. Constant lists of styles
 * describe the layers of an effect; AddLayers turns a list into a small tree of particle systems,
 * and AddEffect puts a trigger component on its root, with a sound if one is named.
 * AddPowerEffects assembles the whole set on a body, and the smaller functions add single effects
 * to other objects. The arrival burst has no such trigger and plays when its object is activated.
 */
#include "content/hero/HeroEffects.h"

#include "content/effects/Particles.h"
#include "content/gallery/Exhibit.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/sprites/LineRenderer.h"
#include "game/characters/helpers/TriggerableVFX.h"
#include "game/core/sound/BaseSoundController.h"

namespace Content {
namespace {

using Motion = VFXTriggerableOnMotion::Motion;
using Styles = std::initializer_list<ParticleStyle>;
using enum ParticleLook;

constexpr Color DustColor = Color::Hex(0xE3D8C4);

std::vector<Color> Fading(Color color, float alpha = 1) {
    return {color.WithAlpha(alpha), color.WithAlpha(alpha * 0.6f), color.WithAlpha(0)};
}

// Clear at both ends, so that a streak neither pops into sight nor breaks off.
std::vector<Color> Passing(Color color, float alpha) {
    return {color.WithAlpha(0), color.WithAlpha(alpha), color.WithAlpha(0)};
}

const std::vector<Color> Energy{Colors::White, Palette::Amber, Palette::Fire.WithAlpha(0.6f),
                                Palette::Fire.WithAlpha(0)};

// clang-format off
const Styles Water{
    {.Look = Drop, .Rate = 16, .Lifetime = {0.35f, 0.55f}, .Speed = {1.2f, 2.6f}, .Direction = Axis::Up, .Cone = 45,
     .Box = {0.8f, 0, 0.8f}, .Gravity = 1, .Size = {0.06f, 0.14f}, .Colors = Fading(Palette::Foam)},
    {.Look = Ring, .Facing = ParticleFacing::Ground, .Rate = 3.5f, .Burst = 1, .Lifetime = {1.1f}, .Size = {0.8f},
     .Growth = 4, .Colors = Fading(Palette::Foam, 0.8f)},
    {.Look = Puff, .Facing = ParticleFacing::Ground, .Rate = 9, .Lifetime = {0.9f}, .Box = {0.5f, 0, 0.5f},
     .Size = {0.6f}, .Growth = 2.4f, .Colors = Fading(Palette::Foam, 0.5f)}};

const Styles SprintDust{
    {.Look = Puff, .Rate = 26, .Lifetime = {0.35f, 0.6f}, .Speed = {0.5f, 1.2f}, .Direction = {0, 1, -1}, .Cone = 40,
     .Radius = 0.15f, .Size = {0.25f, 0.4f}, .Growth = 2.4f, .Colors = Fading(DustColor, 0.45f)}};

// The box has no depth: grit and dust come from a flat patch, 0.7 by 1.4, that lies along the
// wall, and the chips fly back from it.
const Styles WallGrit{
    {.Look = Chip, .Rate = 22, .Lifetime = {0.6f, 1}, .Speed = {0.4f, 1.4f}, .Direction = Axis::Back, .Cone = 60,
     .Box = {0.7f, 1.4f, 0}, .Gravity = 1, .Size = {0.04f, 0.09f}, .Spin = {200, 500}, .Colors = Fading(Palette::Stone)},
    {.Look = Puff, .Rate = 12, .Lifetime = {0.5f}, .Box = {0.7f, 1.4f, 0}, .Size = {0.2f}, .Growth = 2.5f,
     .Colors = Fading(DustColor, 0.4f)}};

/// Air rushing past a body that is on its way along +z.
const ParticleStyle Slipstream{
    .Look = Spark, .Facing = ParticleFacing::Velocity, .Additive = 0.6f, .Rate = 70, .Lifetime = {0.3f},
    .Speed = {10, 16}, .Direction = Axis::Back, .Box = {6, 4, 3}, .Size = {0.03f, 0.05f}, .Stretch = 0.14f,
    .Colors = Passing(Colors::White, 0.7f)};

const Styles BootJet{
    {.Look = Glow, .Additive = 0.4f, .Rate = 120, .Lifetime = {0.16f, 0.24f}, .Speed = {3, 4},
     .Direction = Axis::Down, .Cone = 4, .Size = {0.22f}, .Growth = 0.3f, .Colors = Energy},
    {.Look = Spark, .Facing = ParticleFacing::Velocity, .Additive = 0.7f, .Rate = 22, .Lifetime = {0.3f, 0.6f},
     .Speed = {2, 5}, .Direction = Axis::Down, .Cone = 25, .Size = {0.04f}, .Stretch = 0.04f, .Colors = Energy}};

// A burst and no rate, so each play gives a single ring.
const Styles TakeOff{
    {.Look = Ring, .Facing = ParticleFacing::Ground, .Additive = 0.5f, .Burst = 1, .Lifetime = {0.45f}, .Size = {1},
     .Growth = 6, .Colors = Energy}};

const Styles SonicBoom{
    {.Look = Ring, .Additive = 0.4f, .Burst = 1, .Lifetime = {0.45f}, .Size = {1.5f}, .Growth = 6,
     .Colors = Fading(Colors::White, 0.9f)}};

// Used for the hero's landing and for AddArrivalEffect, so a change shows in both. No layer
// outlives 1 second, which the switch-off time of the arrival relies on.
const Styles Landing{
    {.Look = Ring, .Facing = ParticleFacing::Ground, .Additive = 0.5f, .Burst = 1, .Lifetime = {0.45f}, .Size = {1.2f},
     .Growth = 7, .Colors = Energy},
    {.Look = Ring, .Facing = ParticleFacing::Ground, .Burst = 1, .Lifetime = {0.8f}, .Size = {1}, .Growth = 6,
     .Colors = Fading(DustColor, 0.8f)},
    {.Look = Puff, .Burst = 22, .Lifetime = {0.6f, 1}, .Speed = {4, 7}, .Direction = Axis::Up, .Cone = 90,
     .Box = {1.5f, 0, 1.5f}, .Gravity = 0.3f, .Drag = 4, .Size = {0.4f, 0.7f}, .Growth = 2.4f, .Colors = Fading(DustColor, 0.5f)},
    {.Look = Chip, .Burst = 24, .Lifetime = {0.6f, 0.9f}, .Speed = {3, 7}, .Direction = Axis::Up, .Cone = 60,
     .Box = {1, 0, 1}, .Gravity = 1.5f, .Size = {0.07f, 0.18f}, .Spin = {200, 600},
     .Colors = {Palette::Concrete, Palette::Concrete, Palette::Concrete.WithAlpha(0)}}};

const Styles KickBlast{
    {.Look = Star, .Additive = 0.6f, .Burst = 1, .Lifetime = {0.18f}, .Size = {1.6f}, .Growth = 2, .Colors = Energy},
    {.Look = Ring, .Additive = 0.5f, .Burst = 1, .Lifetime = {0.35f}, .Size = {0.8f}, .Growth = 6, .Colors = Energy},
    {.Look = Spark, .Facing = ParticleFacing::Velocity, .Additive = 0.7f, .Burst = 36, .Lifetime = {0.25f, 0.5f},
     .Speed = {8, 22}, .Direction = {0, 0.3f, 1}, .Cone = 45, .Drag = 3, .Size = {0.05f, 0.1f}, .Stretch = 0.05f, .Colors = Energy},
    {.Look = Puff, .Burst = 8, .Lifetime = {0.5f, 0.8f}, .Speed = {3, 9}, .Cone = 35, .Drag = 4, .Size = {0.5f},
     .Growth = 3, .Colors = Fading(DustColor, 0.45f)}};
// clang-format on

/// The first style carries the others, and so plays them all.
ParticleSystem& AddLayers(SceneObject& parent, const std::string& name, Styles styles, Vec3 place = {}) {
    // The list must not be empty, since its first style is read unchecked. Water, for example,
    // becomes a system of drops with the ring and the foam as its children; a list of one style
    // has no children. Only the first system is moved to `place`, and the others go with it.
    ParticleSystem& first = AddParticles(parent, name, *styles.begin());
    first.Object().SetLocalPosition(place);
    for (const ParticleStyle& style : std::span(styles).subspan(1)) AddParticles(first.Object(), name, style);
    return first;
}

// `Trigger` can be any component with the members `ParticleSystems` and `Sound`. Only the first
// system is listed, because it plays its children. Without a sound name no speaker is made and
// `Sound` is left as the component sets it.
template <class Trigger>
Trigger& AddEffect(SceneObject& parent, const std::string& name, Styles styles, Vec3 place,
                   std::string_view sound = {}) {
    ParticleSystem& particles = AddLayers(parent, name, styles, place);
    auto& trigger = particles.Object().Add<Trigger>();
    trigger.ParticleSystems = {particles};
    if (!sound.empty()) {
        trigger.Sound = AddBodySound(particles.Object(), "Sound");
        trigger.Sound->SetClip(Sounds::Get(sound));
    }
    return trigger;
}

VFXTriggerableOnMotion& AddMotionEffect(SceneObject& root, Motion motion, Styles styles, Vec3 place,
                                        std::string_view loop = {}) {
    // The object takes its name from the motion's enumerator, so renaming the enumerator renames
    // the object.
    auto& effect = AddEffect<VFXTriggerableOnMotion>(root, std::string(EnumName(motion)), styles, place, loop);
    effect.During = motion;
    // The sound lasts as long as the motion does, so it has to loop. Sprinting names no sound,
    // hence the check.
    if (effect.Sound) effect.Sound->Loop = true;
    return effect;
}

// Starts switched off; the trigger whose `Trails` it is added to has charge of it. It tapers from
// `width` to nothing.
TrailRenderer& AddStreak(SceneObject& parent, float width, Color color) {
    auto& trail = parent.AddChild("Streak").Add<TrailRenderer>();
    trail.Emitting = false;
    trail.Lifetime = 0.16f;
    trail.StartWidth = width;
    trail.EndWidth = 0;
    trail.StartColor = color.WithAlpha(0.8f);
    trail.EndColor = color.WithAlpha(0);
    return trail;
}

// The inner lambda copies `styles`, but a copied initializer_list still points at the original
// array. That holds here because the lists shown are constants of this namespace; a list made on
// the spot would be gone by the time the builder ran.
const Exhibit exhibit("powers", [](Studio& studio) {
    const auto show = [&](const char* name, Styles styles, float height, float radius) {
        studio.Effect(name, [=](SceneObject& root) { AddLayers(root, name, styles, {0, height, 0}); }, 1, radius);
    };
    show("water", Water, 0.02f, 2);
    show("jet", BootJet, 1.5f, 1.5f);
    show("landing", Landing, 0.05f, 4);
    show("kick", KickBlast, 1, 4);
});

}

// The speaker is a child object of its own, so the sound can be handled apart from its parent. The
// source comes back without a clip, which is for the caller to set.
AudioSource& AddBodySound(SceneObject& parent, std::string name) {
    SceneObject& speaker = parent.AddChild(std::move(name));
    auto& source = speaker.Add<AudioSource>();
    speaker.Add<BaseSoundController>().IsInGameSound = true;
    return source;
}

ParticleSystem& AddWaterEffect(SceneObject& parent) {
    // Depends on the order of the styles in Water: the drops come first and stay at the surface,
    // while the ring and the foam are their children and are lifted by 0.08.
    ParticleSystem& drops = AddLayers(parent, "WaterEffect", Water);
    // What lies flat floats a little, to stay clear of the surface.
    for (SceneObject* flat : drops.Object().Children()) flat->SetLocalPosition({0, 0.08f, 0});
    return drops;
}

void AddPowerEffects(SceneObject& root, const Humanoid& body) {
    // A copy, so that the shared Slipstream keeps its direction. In a glide the air comes from
    // below, which is why this effect also sits 4 under the body.
    ParticleStyle updraught = Slipstream;
    updraught.Direction = {0, 1, -0.5f};

    AddMotionEffect(root, Motion::Sprinting, SprintDust, {0, 0.1f, -0.2f});
    AddMotionEffect(root, Motion::Climbing, WallGrit, {0, 0.9f, 0.3f}, "Climbing");
    AddMotionEffect(root, Motion::Gliding, {updraught}, {0, -4, 3}, "Wind");
    AddMotionEffect(root, Motion::RopeFlight, {Slipstream}, {0, 1, 6}, "WindFast");

    // Goes past AddMotionEffect because the boom must sound once and not loop.
    auto& boost = AddEffect<VFXTriggerableOnMotion>(root, "FlightSprint", SonicBoom, {0, 0.55f, 3}, "SonicBoom");
    boost.During = Motion::FlightSprint;
    // The slipstream hangs from the root and not from the boom, so the boom does not play it and
    // it has to be listed with the trigger as well.
    boost.ParticleSystems.push_back(AddLayers(root, "Slipstream", {Slipstream}, {0, 0.55f, 8}));

    auto& flight = AddEffect<VFXTriggerableOnFly>(root, "Flight", TakeOff, {0, 0.05f, 0}, "TakeOff");
    for (const Side side : BothSides) {
        ParticleSystem& jet = AddLayers(body.Bones[OnSide(Bone::LeftShin, side)], "Jet", BootJet, {0, -0.55f, 0});
        // The setting is made layer by layer, and inactive ones are included. Without it the flame
        // would be left behind in the air instead of staying at the boot.
        for (const auto& layer : jet.Object().GetAllInChildren<ParticleSystem>(Inactive::Include))
            layer->FollowsObject = true;
        // The jets and their streaks belong to flight as such, while the thin streaks at the hands
        // belong to the sprint in flight and so go to `boost`.
        flight.ParticleSystems.push_back(jet);
        flight.Trails.push_back(AddStreak(jet.Object(), 0.12f, Palette::Spark));
        boost.Trails.push_back(AddStreak(body.Bones[OnSide(Bone::LeftHand, side)], 0.025f, Colors::White));
    }
    AddLandingEffect(root);
}

void AddLandingEffect(SceneObject& root) {
    AddEffect<VFXTriggerableOnLanding>(root, "Landing", Landing, {0, 0.05f, 0}, "HardLanding");
}

void AddArrivalEffect(SceneObject& root) {
    ParticleSystem& burst = AddLayers(root, "Arrival", Landing, {0, 0.05f, 0});
    for (const auto& layer : burst.Object().GetAllInChildren<ParticleSystem>(Inactive::Include))
        layer->PlayOnActivation = true;
    // The delay is set to 2 here, whatever the component's name says. That is twice the longest
    // life in Landing, so nothing is cut short.
    burst.Object().Add<TurnOffIn10sec>().timeDelay = 2;
}

// Placed 1 up and 1 ahead of the kick's object, with no sound of its own.
void AddKickEffect(SceneObject& kick) {
    AddEffect<VFXTriggerableOnKick>(kick, "Blast", KickBlast, {0, 1, 1});
}

}
