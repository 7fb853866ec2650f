/*
 * Lays pictures on the ground by casting a ray and placing a decal card where it lands.
 * GroundProjector casts along its object's forward axis and widens the mark with distance;
 * BlobShadow casts straight down and fades with height. Both draw nothing when the ray finds no
 * surface.
 */
#include "engine/render/sprites/GroundMarks.h"

#include "engine/physics/Physics.h"
#include "engine/render/frame/DrawQueue.h"
#include "engine/render/meshes/Primitives.h"

namespace Engine {
namespace {

constexpr float Lift = 0.03f;  ///< Metres above the surface, which clears road paint.
constexpr float ProbeHeight =
    0.5f;                           ///< A shadow's ray starts this far above its object, which may stand on the ground.
constexpr float BlobDistance = 60;  ///< Farther ones are a pixel or two, and not worth their ray.
constexpr Color BlobColor{0.03f, 0.05f, 0.14f, 0.52f};

std::optional<RayHit> FirstSurface(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
    for (const RayHit& hit : Physics::RaycastAll(origin, direction, length, {layers, Triggers::Ignore})) {
        // Colliders with a body are passed over, so that a mark falls on the ground beneath them.
        // Taking the first that remains needs the hits to come nearest first.
        if (!hit.Body()) return hit;
    }
    return std::nullopt;
}

/// A card on the surface, with its top toward `heading`.
void SubmitMark(DrawQueue& queue, const TexturePtr& picture, Vec3 point, Vec3 normal, Vec3 heading, Vec2 size,
                Color tint) {
    static const Material material{.Shade = Shading::Unlit, .Blend = Blending::Alpha, .Decal = true};
    const Quat facing = LookRotation(-normal, heading);
    queue.AddCard(material, picture,
                  {point + normal * Lift, facing * Axis::Right * (size.x / 2), facing * Axis::Up * (size.y / 2), tint});
}

}

Bounds GroundProjector::WorldBounds() const {
    // A cube as wide as the beam at full reach, stretched to take in the source; the box then
    // holds the whole cone between them.
    Bounds beam = Bounds::FromCenter(Object().Position() + Object().Forward() * Reach, Vec3{WidthAt(Reach)});
    beam.Add(Object().Position());
    return beam;
}

void GroundProjector::Submit(DrawQueue& queue) const {
    static const TexturePtr ring = Primitives::Ring();
    const auto hit = FirstSurface(Object().Position(), Object().Forward(), Reach, SurfaceLayers);
    if (!hit) return;
    SubmitMark(queue, Picture ? Picture : ring, hit->Point, hit->Normal, Object().Up(), Vec2{WidthAt(hit->Distance)},
               Tint);
}

float GroundProjector::WidthAt(float distance) const {
    // At 30 degrees, a surface 10 metres away gets a mark about 5.4 metres wide.
    return 2 * distance * std::tan(FieldOfView * DegToRad / 2);
}

Bounds BlobShadow::WorldBounds() const {
    const float width = std::max(Size.x, Size.y);
    // Spans the ray with room to spare: a reach of 6 gives a box from 0.5 above the object to 6.5
    // below it.
    return Bounds::FromCenter(Object().Position() + Axis::Down * (Reach / 2), {width, Reach + 2 * ProbeHeight, width});
}

void BlobShadow::Submit(DrawQueue& queue) const {
    static const TexturePtr blob = Primitives::SoftDot();
    if (queue.Context().SunShadows || queue.DetailDistance() > BlobDistance) return;

    const Vec3 origin = queue.Poses().Carry(Object(), Object().Position()) + Axis::Up * ProbeHeight;
    const auto hit = FirstSurface(origin, Axis::Down, Reach + ProbeHeight, SurfaceLayers);
    if (!hit) return;
    // Taking off the ray's head start gives the object's height above the ground. With a reach of
    // 6, a hit at 3.5 means 3 metres and half strength, an alpha of 0.26.
    const float strength = 1 - InverseLerp(0, Reach, hit->Distance - ProbeHeight);
    const Vec3 scale = Object().Scale();
    SubmitMark(queue, blob, hit->Point, hit->Normal, Object().Forward(), Size * Vec2{scale.x, scale.z},
               BlobColor.WithAlpha(BlobColor.A * strength) * Tint);
}

}
