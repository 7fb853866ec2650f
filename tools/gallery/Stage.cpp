/*
 * Subjects are framed, lit and photographed here. A Stage puts a floor and a camera into the
 * current world, and Shoot moves both, along with the sun, to suit the box it is given; ExtentOf
 * supplies such a box. ShootView works on a loaded scene instead: it borrows the global render
 * settings and the scene's camera list for one picture and then puts them back. Shoot leaves its
 * screen size and settings in place for whatever comes next.
 */
#include "Stage.h"

#include <algorithm>

#include "content/scenes/Layers.h"
#include "engine/platform/Device.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/meshes/Primitives.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "support/Screenshot.h"

namespace Gallery {
namespace {

constexpr float FloorSize = 600;
constexpr float StudioFieldOfView = 24;
constexpr float Breathing = 1.1f;  ///< How much larger the picture is than its subject.

MaterialPtr Chequers(Color color) {
    Texture picture =
        Texture::Generate(128, 128, [&](Vec2 uv) { return color.Shaded((uv.x < 0.5f) == (uv.y < 0.5f) ? 1 : 0.95f); });
    picture.Wrap = TextureWrap::Repeat;
    // The picture holds two by two squares and repeats 300 times over 600 m, so a repeat covers 2
    // m and a square 1 m.
    return Share(Material{.Picture = Share(std::move(picture)), .UvScale = Vec2{FloorSize / 2}});
}

/// The distance from the box's centre at which all its corners are in view.
float FittingDistance(const Bounds& box, Quat rotation, float aspect) {
    const Vec2 slope = Vec2{aspect, 1} * (std::tan(StudioFieldOfView * DegToRad / 2) / Breathing);
    float distance = 0.1f;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number choose the signs: corner 5 is binary 101 and gives (1, -1,
        // 1).
        const Vec3 side = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) * 2.f - 1.f;
        const Vec3 local = Inverse(rotation) * (box.Extents() * side);
        // A corner lies `distance + local.z` in front of the camera and is in view while its
        // sideways offset is at most `slope` times that. Solved for the distance, this gives the
        // formula. The vertical slope is tan 12° / 1.1, about 0.193, so a corner 1 m up and 1 m
        // nearer than the centre needs about 6.2 m.
        distance = std::max({distance, std::abs(local.x) / slope.x - local.z, std::abs(local.y) / slope.y - local.z});
    }
    return distance;
}

void CopyLook(const MeshRenderer& from, MeshRenderer& to) {
    to.Mesh = from.Mesh;
    to.Materials = from.Materials;
    to.Tint = from.Tint;
}

}

Stage::Stage(Color floorColor)
    : floor(SceneObject::Create("Floor")), camera(SceneObject::Create("Camera").Add<Camera>()) {
    floor->SetLocalScale(Vec3{FloorSize / 10});
    floor->Add<MeshRenderer>(Primitives::Plane(), Chequers(floorColor)).CastsShadow = false;
    camera->Object().Tag = "MainCamera";
    camera->FieldOfView = StudioFieldOfView;
    camera->CullingMask = ~LayerMask::Of(Content::Layer::MiniMap);
}

SceneObject& Stage::MeshesOf(const Template::Builder& build) {
    SceneObject& shown = SceneObject::Create("Model");
    SceneObject& holder = shown.AddChild("Source");
    // The builder works below an inactive holder, so that what it adds besides meshes does not
    // come to life. The copies hang beside the holder, not under it, and stay visible.
    holder.SetActive(false);
    SceneObject& source = holder.AddChild("Model");
    build(source);
    source.SetActive(true);

    for (const Ref<MeshRenderer>& original : source.GetAllInChildren<MeshRenderer>()) {
        if (!original->Mesh || !original->IsEnabled()) continue;
        SceneObject& part = shown.AddChild(original->Object().Name);
        // Parts are direct children of `shown`, without the hierarchy they had in the source, so
        // the world pose becomes the local one.
        part.SetLocalPose(original->Object().WorldPose());
        if (const auto skinned = original.As<SkinnedMeshRenderer>()) {
            auto& copy = part.Add<SkinnedMeshRenderer>();
            copy.Bones = skinned->Bones;
            CopyLook(*original, copy);
        } else {
            CopyLook(*original, part.Add<MeshRenderer>());
        }
    }
    return shown;
}

Bounds Stage::ExtentOf(const SceneObject& model) {
    Bounds extent;
    for (const Ref<MeshRenderer>& renderer : model.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->Mesh || !renderer->IsEnabled()) continue;
        const auto skinned = renderer.As<SkinnedMeshRenderer>();
        if (!skinned || renderer->Mesh->Skin.empty()) {
            extent.Add(renderer->WorldBounds());
            continue;
        }
        // Bounds of a skinned mesh need not follow its bones, so the posed vertices are measured
        // one by one. They are added untransformed, next to world bounds, and so count as world
        // positions.
        for (const Vertex& vertex : skinned->Posed().Vertices) extent.Add(vertex.Position);
    }
    return extent;
}

// Expects a mesh on each renderer it finds, as in a model from MeshesOf, which skips those without
// one.
int Stage::TriangleCountOf(const SceneObject& model) {
    int count = 0;
    for (const Ref<MeshRenderer>& renderer : model.GetAllInChildren<MeshRenderer>())
        count += renderer->Mesh->TriangleCount();
    return count;
}

Texture Stage::Shoot(const Bounds& subject, const Bearing& bearing, int width, int height) {
    const Bounds box = subject.IsEmpty() ? Bounds::FromCenter({}, Vec3{1}) : subject;
    // The size comes first because the distance below depends on the camera's aspect for this
    // picture.
    SetScreenSize(width, height);
    const Quat rotation = Euler(bearing.Pitch, bearing.Yaw, 0);
    const float distance = FittingDistance(box, rotation, camera->Aspect());
    camera->Object().SetPositionAndRotation(box.Center() - rotation * Axis::Forward * distance, rotation);
    camera->NearClip = distance / 20;

    // Only a model that reaches well below its origin lowers the floor, so that sinking feet still show.
    floor->SetPosition({0, box.Min.y < -0.1f * box.Size().y ? box.Min.y : 0, 0});

    RenderSettings& settings = RenderSettings::Current();
    settings.ToSun = Euler(35, bearing.Yaw + 48, 0) * Axis::Back;
    settings.ShadowDistance = 2.4f * distance;
    return TakeScreenshot();
}

Texture ShootView(const Content::Viewpoint& viewpoint) {
    constexpr float FarClips[] = {150, 200, 450, 650};
    RenderSettings& settings = RenderSettings::Current();
    const RenderSettings before = settings;
    settings.QualityLevel =
        std::clamp(viewpoint.Quality, RenderSettings::LowestQuality, RenderSettings::HighestQuality);
    settings.ShadowDistance = viewpoint.ShadowDistance;
    settings.Fog = settings.QualityLevel > RenderSettings::LowestQuality;
    // The clamp above keeps this index from going below zero. The table needs an entry for each
    // level from the lowest to the highest.
    settings.FogEnd = FarClips[settings.QualityLevel - RenderSettings::LowestQuality];
    settings.FogStart = settings.FogEnd / 4;

    RenderScene& scene = RenderScene::Current();
    // The lists are emptied before the gallery camera is created, so that it is alone in the
    // picture and is not set aside with the others. It is destroyed before they return.
    auto cameras = std::exchange(scene.Cameras, {});
    auto widgets = std::exchange(scene.CollectOverlay, {});

    Camera& camera = SceneObject::Create("Gallery camera").Add<Camera>();
    camera.Object().SetPosition(viewpoint.Position);
    camera.Object().LookAt(viewpoint.LookAt);
    camera.FieldOfView = viewpoint.FieldOfView;
    camera.FarClip = settings.FogEnd;
    camera.CullingMask = ~LayerMask::Of(Content::Layer::MiniMap);
    Texture picture = TakeScreenshot();
    camera.Object().DestroyNow();

    scene.Cameras = std::move(cameras);
    scene.CollectOverlay = std::move(widgets);
    settings = before;
    return picture;
}

void SetScreenSize(int width, int height) {
    Device::Current().ScreenWidth = width;
    Device::Current().ScreenHeight = height;
}

}
