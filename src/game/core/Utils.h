#pragma once

#include "game/Game.h"

namespace Game::Utils {

/// Copies the local poses of a whole hierarchy onto its namesakes under the subject.
void CopyTransforms(const SceneObject& model, SceneObject& subject);

}
