#pragma once

#include "game/Game.h"

namespace Engine {
class RigidBody;
}

namespace Game {

class AnimationController;

/// Puts an airborne body back when it has passed through something between two physics steps.
class DontGoThroughThings : public Component {
public:
    static constexpr Vec3 offset{0, 1, 0};  ///< From the feet up to the point that is traced.

    LayerMask layerMask = LayerMask::All();
    float skinWidth = 0.1f;   ///< Share of the body's smallest extent that may sink into what stopped it.
    Vec3 previousPosition{};  ///< Whoever moves an active body far away sets this, or the move is undone.

protected:
    void OnStarted() override;
    void OnActivated() override { Remember(); }
    void OnPhysicsStep() override;

private:
    void Trace();
    void Remember();

    Ref<RigidBody> myRigidbody;
    Ref<Collider> myCollider;
    Ref<AnimationController> controller;
    float partialExtent = 0;
    float previousTime = 0;
};

}
