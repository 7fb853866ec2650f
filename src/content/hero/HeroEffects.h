#pragma once

#include "content/characters/Humanoid.h"

namespace Engine {
class AudioSource;
class ParticleSystem;
}

namespace Content {

/// A source on a child of its own that follows the sound setting.
AudioSource& AddBodySound(SceneObject& parent, std::string name);

/// Ripples and drops, to be placed at the water line and played.
ParticleSystem& AddWaterEffect(SceneObject& parent);

/// Hangs the hero's cape from the shoulders, and gives its object.
SceneObject& AddCape(const Humanoid& body);

/// What is seen and heard of sprinting, climbing, gliding, the rope, flight and landings.
void AddPowerEffects(SceneObject& root, const Humanoid& body);
/// The last of those alone.
void AddLandingEffect(SceneObject& root);

/// The burst in which a substitute body appears. It switches itself off.
void AddArrivalEffect(SceneObject& root);

/// The flash of a super kick that connects.
void AddKickEffect(SceneObject& kick);

}
