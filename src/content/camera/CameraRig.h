#pragma once

#include "content/Content.h"

namespace Content {

/// Adds "GameCamera" behind the scene's player, who must be there already, and has it follow him.
void AddCameraRig(Scene& scene);
/// The same for any target.
void AddCameraRigFor(Scene& scene, SceneObject& target);

/// A mode for the pool that turns the camera toward its target and leaves its place to whoever moves it.
Template CutsceneCameraModeTemplate();

}
