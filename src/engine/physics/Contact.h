#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Collider;
class RigidBody;
class SceneObject;

/// Two solid colliders touching, as one side sees it. It is sent after the step to the body's object or, without
/// a body, to the collider's: OnContact in the first step of a touch, OnContactStay in the later ones while either
/// side is awake, then OnContactEnd. A body that meets one collider with several of its own hears of it once.
struct Contact {
    Ref<Collider> Own;
    Ref<Collider> Other;
    Ref<RigidBody> OtherBody;      ///< None for scenery.
    Ref<SceneObject> OtherObject;  ///< The other body's object or, without a body, the other collider's.

    Vec3 Point{};             ///< The deepest one.
    Vec3 Normal{};            ///< Toward the receiver.
    Vec3 RelativeVelocity{};  ///< The other's minus the receiver's, from before the step.
    Vec3 Impulse{};           ///< What the receiver got in this step along the normals, in newton seconds.

    /// Positive for an impact.
    float ClosingSpeed() const { return Dot(RelativeVelocity, Normal); }
};

}
