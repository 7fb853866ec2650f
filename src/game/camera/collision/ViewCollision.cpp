/*
 * Sorts colliders into classes and turns the hits of a cast into a distance that the camera may
 * keep. The three Process methods differ in the shape they cast, and all end in AllowedDistance,
 * which also reports see-through objects to the TransparencyManager. TargetCollision works
 * separately, between head and look point, and fades nothing.
 */
#include "game/camera/collision/ViewCollision.h"

#include "game/camera/collision/CollisionMarkers.h"
#include "game/camera/collision/TransparencyManager.h"
#include "game/camera/config/Config.h"

namespace Game {

namespace {

constexpr std::size_t HitsPerRay = 10;

std::vector<RayHit> NearestHits(Vec3 origin, Vec3 direction, float length) {
    std::vector<RayHit> hits = Physics::RaycastAll(origin, direction, length);
    // The min keeps resize from padding a shorter list with blank hits, whose collider would then
    // be dereferenced.
    hits.resize(std::min(hits.size(), HitsPerRay));
    return hits;
}

bool IsSolid(const Collider& collider, const Config& config) {
    return ViewCollision::GetCollisionClass(collider, config) == ViewCollision::CollisionClass::Collision;
}

}

// The order decides between markers: an object with both is ignored and does not fade. An
// IgnoreCollision that does not apply to the current mode falls through to the tags, so the object
// may still turn out solid.
ViewCollision::CollisionClass ViewCollision::GetCollisionClass(const Collider& collider, const Config& config) {
    if (collider.IsTrigger()) return CollisionClass::Trigger;
    const SceneObject& object = collider.Object();
    const Ref<IgnoreCollision> marker = object.Get<IgnoreCollision>();
    if (marker && marker->IsWorkingForCurrentCamera()) return CollisionClass::Ignore;
    if (object.Tag == config.GetString("IgnoreCollisionTag")) return CollisionClass::Ignore;
    const bool fades = object.Get<TransparentCollision>() || object.Tag == config.GetString("TransparentCollisionTag");
    return fades ? CollisionClass::IgnoreTransparent : CollisionClass::Collision;
}

float ViewCollision::AllowedDistance(std::span<const RayHit> hits, float distance, float margin) const {
    float allowed = distance;
    for (const RayHit& hit : hits) {
        const CollisionClass kind = GetCollisionClass(*hit.Collider, *config);
        if (kind == CollisionClass::Collision) allowed = std::min(allowed, hit.Distance - margin);
        // Hits beyond the nearest solid one are visited too, so a see-through object behind a wall
        // fades as well.
        if (kind == CollisionClass::IgnoreTransparent) TransparencyManager::Instance()->UpdateObject(hit.Object());
    }
    // The floor wins over hits and request alike: with a MinDistance of 0.5, a wanted distance of
    // 0.3 gives 0.5.
    return std::max(allowed, config->GetFloat("MinDistance"));
}

float SimpleCollision::Process(Vec3 cameraTarget, Vec3 dir, float distance) const {
    const float tolerance = config->GetFloat("RaycastTolerance");
    // The ray runs on by the tolerance to find walls just behind the camera: for a distance of 4
    // and a tolerance of 0.2, a wall at 4.1 gives 3.9.
    return AllowedDistance(Physics::RaycastAll(cameraTarget, -dir, distance + tolerance), distance, tolerance);
}

float SphericalCollision::Process(Vec3 cameraTarget, Vec3 dir, float distance) const {
    const float tolerance = config->GetFloat("SphereCastTolerance");
    const float radius = config->GetFloat("SphereCastRadius");
    // The centre starts one radius in front of the look point, so the sphere's back touches that
    // point. A sweep of radius + distance then brings the centre to where the camera would stand.
    const Vec3 origin = cameraTarget + dir * radius;
    // Only solid colliders block the start; a trigger or a see-through object around the look
    // point leaves the sweep in use.
    const bool startIsBlocked = std::ranges::any_of(Physics::OverlapSphere(origin, radius),
                                                    [&](const Ref<Collider>& c) { return IsSolid(*c, *config); });
    const std::vector<RayHit> hits =
        startIsBlocked ? Physics::RaycastAll(origin + dir * radius, -dir, distance - radius + tolerance)
                       : Physics::SphereCastAll(origin, radius, -dir, radius + distance);
    return AllowedDistance(hits, distance, tolerance);
}

float VolumetricCollision::Process(Vec3 cameraTarget, Vec3 dir, float distance) const {
    constexpr float MaxRays = 10;
    constexpr float ExtraMargin = 0.5f;
    // Only these first rays have a direction.
    constexpr Vec3 Spread[] = {Axis::Left, Axis::Forward, Axis::Right, Axis::Back};

    const float tolerance = config->GetFloat("RaycastTolerance");
    const Vec2 radii = config->GetVector2("ConeRadius");
    const float segments = std::min(config->GetFloat("ConeSegments"), MaxRays);
    const Vec3 side = Cross(dir, Axis::Up);

    std::vector<RayHit> hits;
    for (int i = 0; i < segments && i < std::ssize(Spread); ++i) {
        // Turns `side` around the view axis. The division is done in floats: 4 segments give 0,
        // 90, 180 and 270 degrees, while 8 give 0, 45, 90 and 135, as the loop ends with Spread.
        const Vec3 outward = AngleAxis(i / segments * 360, dir) * side;
        const Vec3 start = cameraTarget + outward * radii.x;
        // Leads from the circle of radius radii.x around the look point to the one of radius
        // radii.y around the camera's place.
        const Vec3 along = cameraTarget - dir * distance + outward * radii.y - start;
        std::ranges::copy(NearestHits(start, along + Spread[i], tolerance + Length(along)), std::back_inserter(hits));
    }
    return AllowedDistance(hits, distance, tolerance + ExtraMargin);
}

float TargetCollision::CalculateTarget(Vec3 targetHead, Vec3 cameraTarget, const Config& config) {
    const float radius = config.GetFloat("TargetSphereRadius");
    const Vec3 direction = Normalized(cameraTarget - targetHead);
    for (const RayHit& hit : NearestHits(targetHead, direction, Length(direction) + radius)) {
        // The radius is kept free before the obstacle: a hit at 0.5 with a radius of 0.2, on a way
        // of 1.5, gives 0.2. A hit nearer than the radius is clamped to 0.
        if (IsSolid(*hit.Collider, config))
            return Clamp01((hit.Distance - radius) / Distance(targetHead, cameraTarget));
    }
    return 1;
}

}
