#pragma once

#include "content/characters/Look.h"
#include "content/characters/Skeleton.h"

namespace Game {
class StuffHelper;
}

namespace Content {

enum class Dress {
    Fixed,       ///< One mesh and one draw call: street people.
    Changeable,  ///< A renderer for each clothes slot, and a placeholder for each accessory.
};

/// The parts of a built body.
struct Humanoid {
    Ref<SceneObject> Model;  ///< The parent of "metarig".
    Skeleton Bones;
    Ref<SceneObject> LeftGrip;  ///< Mounts for weapons; see `GripInHand`.
    Ref<SceneObject> RightGrip;
};

/// Makes `model` a person at rest, scaled by the look. It adds no animator; one on `model` or above it needs
/// `HumanoidAvatar()`.
Humanoid BuildHumanoid(SceneObject& model, const Look& look, Dress dress = Dress::Fixed);

/// Adds the equipment points of a changeable body to `owner`, all set but for the default clothes.
StuffHelper& AddStuffHelper(SceneObject& owner, const Humanoid& body);
/// The same for a helper that exists.
StuffHelper& FitStuffHelper(StuffHelper& helper, const Humanoid& body);

}
