#pragma once

#include <string>

#include "content/Content.h"
#include "content/modelling/Palette.h"
#include "engine/effects/ParticleSystem.h"

// Ready-made effects. Each adds a stopped system on a new child of `parent`, with its further layers below that, so
// Play and Stop reach them all. Change the Style of what is returned to suit.
namespace Content {

/// One system on a new child. A style with a rate loops; one without plays its burst once.
ParticleSystem& AddParticles(SceneObject& parent, std::string name, ParticleStyle style, float size = 1);

// These go on until they are stopped.

/// A rising column, `size` metres across at its foot.
ParticleSystem& AddSmoke(SceneObject& parent, float size = 1, Color color = Palette::Smoke);
/// Flames `size` metres across, with embers and smoke.
ParticleSystem& AddFire(SceneObject& parent, float size = 1);
/// Puffs left behind by something that moves: tyres, rockets, a sprint.
ParticleSystem& AddPuffTrail(SceneObject& parent, float size = 0.5f, Color color = Palette::Steam);

// These are bursts. Play shows one; so does emitting a single particle from each layer.

/// Thrown along the object's forward axis, within `cone` degrees.
ParticleSystem& AddSparks(SceneObject& parent, float cone = 180);
/// A low cloud with grit, about `size` metres in radius: landings, blows, bullets in the ground.
ParticleSystem& AddDust(SceneObject& parent, float size = 1, Color color = Palette::Stone);
/// Spray, drops and rings on the water, about `size` metres in radius.
ParticleSystem& AddSplash(SceneObject& parent, float size = 1);
/// Drops all round: blood, oil, slime.
ParticleSystem& AddSpatter(SceneObject& parent, Color color);
/// A star of light for three or four frames, `size` metres across, that stays with its object: muzzles, hits.
ParticleSystem& AddFlash(SceneObject& parent, float size = 1, Color color = Palette::Spark);
/// Rising glints: pick-ups, healing, a new level.
ParticleSystem& AddTwinkle(SceneObject& parent, Color color = Palette::Amber);
/// Flash, fireball, shock ring, sparks, debris, and smoke that is gone after 3.5 seconds.
ParticleSystem& AddBlast(SceneObject& parent, float radius = 4);

}
