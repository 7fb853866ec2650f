#pragma once

#include "engine/physics/Physics.h"
#include "game/Game.h"

namespace Game {

class Config;

/// One way of finding how far back from the look point the camera can go.
class ViewCollision {
public:
    enum class CollisionClass { Collision, Trigger, Ignore, IgnoreTransparent };

    explicit ViewCollision(Config& config) : config(config) {}
    virtual ~ViewCollision() = default;

    /// The camera would stand `distance` behind `cameraTarget`, looking along `dir`.
    virtual float Process(Vec3 cameraTarget, Vec3 dir, float distance) const = 0;

    /// Under the tags of the config's current set.
    static CollisionClass GetCollisionClass(const Collider& collider, const Config& config);

protected:
    /// `distance`, shortened to `margin` before the nearest solid hit. Fades whatever transparent thing was hit.
    float AllowedDistance(std::span<const RayHit> hits, float distance, float margin) const;

    Ref<Config> config;
};

/// One ray.
class SimpleCollision : public ViewCollision {
public:
    using ViewCollision::ViewCollision;
    float Process(Vec3 cameraTarget, Vec3 dir, float distance) const override;
};

/// A swept sphere, or a ray where the sphere has no room to start.
class SphericalCollision : public ViewCollision {
public:
    using ViewCollision::ViewCollision;
    float Process(Vec3 cameraTarget, Vec3 dir, float distance) const override;
};

/// Rays along a cone.
class VolumetricCollision : public ViewCollision {
public:
    using ViewCollision::ViewCollision;
    float Process(Vec3 cameraTarget, Vec3 dir, float distance) const override;
};

namespace TargetCollision {

/// The clear fraction of the way from the head to the look point.
float CalculateTarget(Vec3 targetHead, Vec3 cameraTarget, const Config& config);

}

}
