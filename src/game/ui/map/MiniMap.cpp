/*
 * Drives the map camera in one of two ways. While there is a target and a signal, OnFrame either
 * centres the map on the target or lets the input axes scroll and zoom it; ChangeMapSize picks
 * which through IsFullScreen. CreateMapPlane lays the picture with a collider, so that a ray cast
 * down by LookDown can land where there is no icon. Those rays use the camera's own culling mask,
 * so once SetHasSignal has emptied it, taps find nothing either.
 */
#include "game/ui/map/MiniMap.h"

#include "engine/input/VirtualInput.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/meshes/Primitives.h"
#include "engine/ui/Widget.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"
#include "game/ui/map/MarkForMiniMap.h"

namespace Game {

namespace {

constexpr float PlaneSide = 10;
constexpr float PlaneThickness = 0.1f;

// A heading turns about the world's y; on an icon it becomes a turn about z with the sign
// reversed, so 90 gives -90.
void TurnToHeading(SceneObject& icon, const SceneObject& subject) {
    icon.SetRotation(Euler(0, 0, -subject.EulerAngles().y));
}

}

void MiniMap::OnCreated() {
    if (!instance) instance = this;
    MiniMapCamera->OrthographicSize = MiniMapOrthographicSize;
    PlayerMark->SetActive(false);
    CreateMapPlane();
}

void MiniMap::CreateMapPlane() {
    const int layer = LayerNamed(MiniMapLayerName);
    MiniMapCamera->CullingMask = LayerMask::Of(layer);

    SceneObject& plane = SceneObject::Create("MapPlane");
    // The plane mesh is 10 a side, so a map 4000 wide needs a scale of 400.
    const Vec2 scale = WorldSpace->Size() / PlaneSide;
    plane.SetLocalPose({WorldSpace->Object().LocalPosition(), Euler(0, 180, 0), {scale.x, PlaneThickness, scale.y}});
    plane.SetLayer(layer);
    const MaterialPtr material = Share(Material{.Shade = Shading::Unlit, .Tint = tintColor, .Picture = MapTexture});
    plane.Add<MeshRenderer>(Primitives::Plane(), material).CastsShadow = false;
    plane.Add<BoxCollider>(Vec3{PlaneSide, 1, PlaneSide});
}

Ref<SceneObject> MiniMap::firstTarget() const {
    return PlayerManager::Instance()->Player->Object();
}

void MiniMap::OnFrame() {
    if (!Target || !m_hasSignal) return;
    IsFullScreen ? ControlFullMap() : FollowTarget();
}

void MiniMap::FollowTarget() {
    Object().SetPosition(Flat(Target->Position()));
    TurnToHeading(*PlayerIcon, *Target);
    if (GameCamera) TurnToHeading(*VisibleAreaImage, *GameCamera);
}

void MiniMap::ControlFullMap() {
    const float size = MiniMapCamera->OrthographicSize;
    const float zoom = VirtualInput::Axis(ZoomAxis) * ZoomSpeed;
    const float limit = WorldSpace->Size().x / 2 + AdditionalBorderSize;
    const float newSize = Clamp(size + zoom, MinOrthographicSize, limit);

    const Vec3 scroll(VirtualInput::Axis(HorizontalScrollAxis), 0, VirtualInput::Axis(VerticalScrollAxis));
    const Vec3 middle = Flat(WorldSpace->Object().Position());
    // Grows with the size, so a scroll covers the same share of the view at any zoom.
    Vec3 position = Flat(Object().Position()) - scroll * ScrollSpeed * size;
    // The wider the view, the less its centre may stray. On a map 4000 wide limit is 3000, so at
    // size 550 the centre may be 2450 from the middle. A step beyond that drops the scroll, and
    // zooming out draws the centre in by zoom, as much as the allowance shrinks.
    if (Distance(position, middle) > limit - newSize) {
        position = Object().Position();
        if (zoom > 0 && newSize != limit) position = MoveTowards(position, middle, zoom);
    }
    Object().SetPosition(position);
    MiniMapCamera->OrthographicSize = newSize;
}

void MiniMap::ChangeMapSize(bool fullScreen) {
    IsFullScreen = fullScreen;
    // Without a picture for this size the camera keeps its present one.
    if (const TexturePtr& picture = fullScreen ? FullMapPicture : MiniMapPicture) MiniMapCamera->Target = picture;
    MiniMapCamera->OrthographicSize = fullScreen ? FullMapOrthographicSize : MiniMapOrthographicSize;
    if (fullScreen && Target) {
        PlayerMark->SetPosition(Target->Position());
        PlayerMark->Get<MarkForMiniMap>()->RotateIcon(Target->EulerAngles());
    }
    PlayerMark->SetActive(fullScreen);
}

void MiniMap::SetHasSignal(bool hasSignal) {
    // Repeats stop here, so OnChangeSignal is raised only on a change.
    if (std::exchange(m_hasSignal, hasSignal) == hasSignal) return;
    // A camera draws at the end of the frame, so it is kept blind for as long as the signal is gone.
    MiniMapCamera->CullingMask = hasSignal ? LayerMask::Named({MiniMapLayerName}) : LayerMask{};
    // Blanks the picture now, as the camera is switched off next and the last map would stay in
    // it.
    if (!hasSignal) MiniMapCamera->Render();
    MiniMapCamera->Object().SetActive(hasSignal);
    if (m_NoSignalPanel) m_NoSignalPanel->SetActive(!hasSignal);
    OnChangeSignal(hasSignal);
}

std::optional<RayHit> MiniMap::LookDown(Vec3 offset) const {
    const Camera& camera = *MiniMapCamera;
    return Physics::Raycast(camera.Object().Position() + offset, Axis::Down, camera.FarClip, camera.CullingMask);
}

void MiniMap::LocateUserMark(Vec3 offset) {
    const auto hit = LookDown(offset);
    if (!hit) return;
    UserMark->SetPosition(hit->Point);
    UserMark->SetActive(true);
}

void MiniMap::MarkOnClick(Vec3 offset) {
    const auto hit = LookDown(offset);
    if (const Ref<MarkButton> button = hit ? hit->Object().Get<MarkButton>() : nullptr) button->OnMarkClick();
}

}
