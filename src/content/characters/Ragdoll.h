#pragma once

#include "content/characters/Humanoid.h"

namespace Content {

/// Makes `root` a humanoid of 11 jointed bodies and 70 kg, with an animator that has no graph yet.
/// A changeable one also gets its `StuffHelper`.
Humanoid BuildRagdoll(SceneObject& root, const Look& look, Dress dress = Dress::Fixed);

/// The shared template of a look's ragdoll.
Template RagdollTemplate(const Look& look, Dress dress = Dress::Fixed);

}
