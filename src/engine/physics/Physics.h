#pragma once

#include <optional>
#include <vector>

#include "engine/math/Shapes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

struct RayHit {
    Ref<Engine::Collider> Collider;
    Vec3 Point{};
    Vec3 Normal{};
    float Distance = 0;

    /// The collider's own object.
    SceneObject& Object() const { return Collider->Object(); }
    /// The body's object or, without a body, the collider's.
    SceneObject& BodyObject() const { return Collider->BodyObject(); }
    Ref<RigidBody> Body() const { return Collider->Body(); }
};

enum class Triggers { Hit, Ignore };

/// What a query may find. A plain LayerMask converts to it; `{mask, Triggers::Ignore}` leaves triggers out.
struct QueryFilter {
    LayerMask Layers;
    Engine::Triggers Triggers;

    QueryFilter(LayerMask layers = LayerMask::All(), Engine::Triggers triggers = Engine::Triggers::Hit)
        : Layers(layers), Triggers(triggers) {}
};

}

namespace Engine::Physics {

inline constexpr Vec3 Gravity{0, -9.81f, 0};

// Queries see every change made before them, also while paused. Casts normalise their direction, hit nothing along
// a zero one, and ignore a collider that they start inside or on. Lists of hits come nearest first, one per collider.
// A query that is not finite (but for its length) finds nothing and logs an error.

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length = Infinity, QueryFilter filter = {});
std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float length = Infinity, QueryFilter filter = {});
std::optional<RayHit> Linecast(Vec3 from, Vec3 to, QueryFilter filter = {});

/// The hit's distance is how far the shape travelled; its point lies on the collider.
std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float length = Infinity,
                                 QueryFilter filter = {});
std::vector<RayHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float length = Infinity,
                                  QueryFilter filter = {});
std::optional<RayHit> BoxCast(Vec3 center, Vec3 halfSize, Quat rotation, Vec3 direction, float length = Infinity,
                              QueryFilter filter = {});
std::vector<RayHit> BoxCastAll(Vec3 center, Vec3 halfSize, Quat rotation, Vec3 direction, float length = Infinity,
                               QueryFilter filter = {});

// By exact shape, in the order in which the colliders were switched on.

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, QueryFilter filter = {});
std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation = {}, QueryFilter filter = {});
/// `from` and `to` are the centres of the round ends.
std::vector<Ref<Collider>> OverlapCapsule(Vec3 from, Vec3 to, float radius, QueryFilter filter = {});

/// The collision matrix, for contacts, triggers and wheels; queries ignore it. At first every layer meets every other.
/// This sets the whole row and column of `layer`. Call it before the first scene.
void SetLayersMet(int layer, LayerMask others);
LayerMask LayersMet(int layer);
/// Goes up whenever which layers meet changes.
std::uint32_t LayerRulesVersion();

/// Keeps two colliders from meeting until either is switched off.
void IgnorePair(Collider& a, Collider& b);

/// Where a moving body is to be drawn in this frame, between its last two steps.
struct DrawnBody {
    SceneObject* Object;
    /// In world space, for the object and all below it down to the next listed body: drawn = Offset * stepped.
    Mat4 Offset;
};

/// Outer bodies come before those nested in them. Valid until the scene next changes.
std::vector<DrawnBody> DrawnBodies();
/// How far from its position an object is drawn in this frame, through the body that carries it.
Vec3 DrawnShift(const SceneObject& object);

}
