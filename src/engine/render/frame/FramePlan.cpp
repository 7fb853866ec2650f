/*
 * Decides what each camera draws in a frame. Build gathers the overlay and refreshes the drawn
 * poses, then for each camera sets up views and queues, sorts the renderers into them by layer,
 * range and frustum, and finishes the queues. Poses must be fresh before a viewer or lamp is
 * carried by them, and the views must be settled before anything is culled against them.
 */
#include "engine/render/frame/FramePlan.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/PointLight.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/sky/Sky.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

constexpr float HorizonDistance = 12000;
/// The backdrop begins a little short of the far clip, so that no seam opens between the two.
constexpr float BackdropOverlap = 0.99f;
/// How far toward the sun a tower can stand and still shade the view.
constexpr float CasterReach = 200;
/// The shadow map's centre lies this many of its half-widths ahead of the camera.
constexpr float ShadowLead = 0.7f;
/// A low sun sees the ground foreshortened, so the map need not be as tall as it is wide.
constexpr float ShadowSquash = 0.75f;

std::optional<Lamp> StrongestLamp(const RenderScene& scene, const DrawContext& context) {
    std::optional<Lamp> strongest;
    float best = 0;
    for (const Ref<PointLight>& light : scene.Lights) {
        if (!light) continue;
        const Vec3 position = context.Poses->Carry(light->Object(), light->Object().Position());
        // Intensity 1 and range 10 at distance 1 weigh 5, more than intensity 2 and range 10 at
        // distance 9, which weigh 2. Of equal weights the earlier lamp stays.
        const float weight = light->Intensity * light->Range / (1 + Distance(position, context.Viewer.Position));
        if (light->Range <= 0 || weight <= best) continue;
        best = weight;
        strongest = Lamp{position, light->Range, light->Tint.Shaded(light->Intensity)};
    }
    return strongest;
}

View SunViewFor(const View& viewer, Vec3 toSun, const QualityProfile& quality) {
    // A shadow distance of 170 gives a half-width of 100 and a centre 70 ahead, so the map ends at
    // 70 + 100 = 170.
    const float halfWidth = quality.ShadowDistance / (1 + ShadowLead);
    const Quat rotation = LookRotation(-toSun);
    // The rounding below needs the sun's own axes, where x and y run along the texels; the return
    // turns the centre back to world space.
    Vec3 center = Inverse(rotation) * (viewer.Position + viewer.Forward() * (halfWidth * ShadowLead));

    // Moving by whole texels keeps the shadows' edges from crawling.
    const Vec2 halfSize = Vec2{1, ShadowSquash} * halfWidth;
    const Vec2 texel = 2.f * halfSize / static_cast<float>(quality.ShadowMapSize);
    center = Vec3(glm::round(Vec2(center) / texel) * texel, center.z);
    // The near plane is negative, so casters between the centre and the sun are kept: a half-width
    // of 100 reaches 400 both ways.
    const float reach = 2 * halfWidth + CasterReach;
    return {rotation * center, rotation, true, halfSize, -reach, reach};
}

void Collect(CameraPlan& plan, const RenderScene& scene) {
    const Camera& camera = *plan.Source;
    const bool outdoors = camera.Clear == CameraClear::Sky && !camera.Orthographic;
    const Frustum world(plan.Context.Viewer.WorldToClip());
    const Frustum backdrop(plan.BackdropView.WorldToClip());
    const Frustum sun(plan.SunView.value_or(View{}).WorldToClip());

    for (const Renderer* renderer : scene.Renderers()) {
        if (renderer->IsDestroyed() || !camera.CullingMask.Has(renderer->Object().Layer())) continue;
        const Bounds bounds = renderer->WorldBounds();
        if (bounds.IsEmpty()) continue;

        if (renderer->Range != DrawRange::Backdrop) {
            if (world.Intersects(bounds)) plan.World.Add(*renderer, bounds);
            if (plan.SunView && renderer->IsShadowCaster() && sun.Intersects(bounds))
                plan.Shadow.Add(*renderer, bounds);
        }
        // A range that is neither World nor Backdrop passes both range tests, so such a renderer
        // can land in both queues.
        if (renderer->Range != DrawRange::World && outdoors && backdrop.Intersects(bounds)) {
            plan.Backdrop.Add(*renderer, bounds);
        }
    }
    if (outdoors) SubmitSky(plan.Sky, RenderSettings::Current());
}

}

void FramePlan::Build(const RenderScene& scene) {
    overlay.Clear();
    scene.CollectOverlay(overlay);
    poses.Refresh();

    const std::vector<Ref<Camera>> sources = scene.CamerasToDraw();
    cameras.resize(sources.size());
    for (std::size_t i = 0; i < sources.size(); ++i) {
        CameraPlan& plan = cameras[i];
        SetUp(plan, *sources[i], scene);
        Collect(plan, scene);
        for (DrawQueue* queue : {&plan.Shadow, &plan.World, &plan.Backdrop, &plan.Sky}) queue->Finish();
    }
}

void FramePlan::SetUp(CameraPlan& plan, Camera& camera, const RenderScene& scene) const {
    const RenderSettings& settings = RenderSettings::Current();
    const QualityProfile quality = settings.Quality();

    View viewer = View::Of(camera);
    if (camera.Follows) {
        const Vec3 followed = camera.Follows->Position();
        // Only the shift is added, which keeps the camera's distance: if the followed object
        // stands at x = 10 and is drawn at 9.8, the viewer moves by -0.2.
        viewer.Position += poses.Carry(*camera.Follows, followed) - followed;
    } else {
        viewer.Position = poses.Carry(camera.Object(), viewer.Position);
    }

    plan.Source = camera;
    plan.Context = {.Viewer = viewer, .Poses = &poses, .DetailScale = quality.DetailScale};
    // StrongestLamp reads Poses and Viewer from the context, so both must be set by now.
    plan.Context.Light = StrongestLamp(scene, plan.Context);
    plan.Context.SunShadows =
        quality.ShadowMapSize > 0 && !camera.Orthographic && camera.Clear != CameraClear::DepthOnly;
    // Plans are reused, so last frame's sun view would otherwise stay and collect casters.
    plan.SunView.reset();
    if (plan.Context.SunShadows) plan.SunView = SunViewFor(viewer, settings.ToSun, quality);

    plan.BackdropView = viewer;
    // A far clip of 1000 gives a backdrop from 990 to 12000.
    plan.BackdropView.Near = viewer.Far * BackdropOverlap;
    plan.BackdropView.Far = std::max(HorizonDistance, 2 * viewer.Far);
    // Placed at the origin instead of at the viewer, so that moving never brings the sky nearer.
    plan.SkyView = {{}, viewer.Rotation, false, viewer.HalfSize, SkyRadius / 10, SkyRadius * 2};

    plan.Shadow.Begin(DrawPass::Shadow, plan.Context);
    plan.World.Begin(DrawPass::World, plan.Context);
    plan.Backdrop.Begin(DrawPass::Backdrop, plan.Context);
    plan.Sky.Begin(DrawPass::Sky, plan.Context);
}

FrameStats FramePlan::Stats() const {
    FrameStats stats{.DrawCalls = static_cast<int>(overlay.Batches().size()),
                     .Triangles = static_cast<int>(overlay.Indices().size() / 3)};
    for (const CameraPlan& plan : cameras) {
        for (const DrawQueue* queue : {&plan.Shadow, &plan.World, &plan.Backdrop, &plan.Sky}) {
            stats.DrawCalls += queue->CallCount();
            stats.Triangles += queue->TriangleCount();
        }
        stats.ShadowDrawCalls += plan.Shadow.CallCount();
        stats.ShadowTriangles += plan.Shadow.TriangleCount();
    }
    return stats;
}

}
