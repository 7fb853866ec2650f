#pragma once

#include "content/Content.h"

namespace Content {

/// The scene's player of one-shot sounds, with every take of every kind.
void AddPointSounds(SceneObject& object);

}
