/*
 * Draws a sprite as one card, laid in its object's plane or turned to the camera. Size, bounds and
 * drawing all go through Shown, so a subclass can supply another picture by overriding that alone.
 */
#include "engine/render/sprites/SpriteRenderer.h"

#include "engine/render/frame/DrawQueue.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

Vec2 SpriteRenderer::Size() const {
    const SpritePtr& sprite = Shown();
    return sprite ? sprite->Size / sprite->PixelsPerUnit : Vec2{};
}

Bounds SpriteRenderer::WorldBounds() const {
    if (!Shown()) return {};
    const Vec2 size = Size();
    const Bounds flat = Bounds{{-Pivot * size, 0}, {(1.f - Pivot) * size, 0}}.Transformed(Object().WorldPose());
    if (!FacesCamera) return flat;
    const Vec3 position = Object().Position();
    // The card may turn any way about the object, so the cube reaches as far as the flat card's
    // farthest point could.
    return Bounds::FromCenter(position, Vec3{2 * (Distance(position, flat.Center()) + Length(flat.Extents()))});
}

void SpriteRenderer::Submit(DrawQueue& queue) const {
    static const Material inWorld{.Shade = Shading::Unlit, .Blend = Blending::Alpha, .TwoSided = true};
    static const Material onTop{.Shade = Shading::Unlit, .TwoSided = true, .Fogged = false, .AlwaysOnTop = true};

    const Mat4 placement = queue.Poses().Placement(Object());
    const View& viewer = queue.Context().Viewer;
    // The placement's columns already hold the object's scale, but the viewer's axes do not, so it
    // is multiplied in.
    const Vec3 right = (FacesCamera ? viewer.Right() * Object().Scale().x : Vec3(placement[0])) * Size().x;
    const Vec3 up = (FacesCamera ? viewer.Up() * Object().Scale().y : Vec3(placement[1])) * Size().y;
    // A pivot of (0.5, 0) moves the centre up by half the height, which stands the picture on the
    // object.
    const Vec3 center = Vec3(placement[3]) + right * (0.5f - Pivot.x) + up * (0.5f - Pivot.y);

    const Engine::Sprite& sprite = *Shown();
    queue.AddCard(AlwaysOnTop ? onTop : inWorld, sprite.Picture,
                  {center, right * 0.5f, up * 0.5f, Tint, sprite.UvTopLeft(), sprite.UvBottomRight()});
}

}
