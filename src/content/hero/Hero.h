#pragma once

#include "content/Content.h"

namespace Content {

/// Makes `root` the player's own body.
void BuildHero(SceneObject& root);
/// The giant that a power-up turns the player into.
Template BruteTemplate();
/// The robot that folds into a blue car.
Template RobotTemplate();

/// What every living ragdoll carries through its knock-down.
Template WakeUpTemplate();
/// What an explosion leaves of anyone.
Template CharredRagdollTemplate();

/// Adds the body "Player" on the start square and the managers that look after it. The interface must stand already.
void AddHero(Scene& scene);

}
