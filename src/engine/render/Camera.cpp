/*
 * Converts points between the world, the viewport and the screen, and keeps active cameras listed
 * in the RenderScene. The screen methods only scale by PixelSize and leave the rest to the
 * viewport methods, which take the camera's pose and extent from its View.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Device.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Texture.h"
#include "engine/render/frame/View.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : RenderScene::Current().Cameras) {
        if (camera && !camera->IsDestroyed() && camera->Object().Tag == "MainCamera") return camera;
    }
    return nullptr;
}

Vec2 Camera::PixelSize() const {
    // At least 1 x 1, so that Aspect and the screen conversions never divide by a screen size of
    // zero.
    return Target ? Target->Size() : glm::max(Device::Current().ScreenSize(), Vec2{1});
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const View view = View::Of(*this);
    const Vec3 local = Inverse(view.Rotation) * (point - view.Position);
    const Vec2 halfSize = view.HalfSizeAt(local.z);
    // Where the view has no height the division below has no answer, so only the depth is
    // meaningful.
    if (halfSize.y == 0) return {0, 0, local.z};
    // The centre of the view gives 0.5, its right or top edge 1, and its left or bottom edge 0.
    return {Vec2(local) / halfSize * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const View view = View::Of(*this);
    return view.Position + view.Rotation * Vec3((Vec2(point) * 2.f - 1.f) * view.HalfSizeAt(point.z), point.z);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    return ViewportToWorldPoint(point / Vec3(PixelSize(), 1));
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    const View view = View::Of(*this);
    // Orthographic rays all run parallel to the view; perspective ones spread out with the point's
    // distance from the centre.
    const Vec3 direction = Orthographic ? Axis::Forward : Normalized(Vec3((point * 2.f - 1.f) * view.HalfSize, 1));
    return {ViewportToWorldPoint({point, NearClip}), view.Rotation * direction};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    return ViewportPointToRay(point / PixelSize());
}

bool Camera::Sees(const Bounds& bounds) const {
    return Frustum(View::Of(*this).WorldToClip()).Intersects(bounds);
}

void Camera::Render() {
    // A camera that draws to the screen has no picture of its own to ask for.
    if (Target) RenderScene::Current().RequestPicture(*this);
}

void Camera::OnActivated() {
    RenderScene::Current().Cameras.emplace_back(this);
}

void Camera::OnDeactivated() {
    std::erase(RenderScene::Current().Cameras, Ref(this));
}

}
