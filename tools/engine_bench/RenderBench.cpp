/*
 * Times the drawing of a generated street at several quality levels and, separately, the measuring
 * of its frame without a call to draw it. BuildStreet fills the current scene and settings, so
 * each benchmark makes its TestWorld first and builds the street once, outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/meshes/Primitives.h"
#include "support/Screenshot.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

void Put(MeshPtr mesh, MaterialPtr material, Vec3 position, Vec3 size) {
    SceneObject& object = SceneObject::Create("Thing");
    object.SetLocalPose({position, {}, size});
    object.Add<MeshRenderer>(std::move(mesh), std::move(material));
}

/// A street of textured towers, each with a material of its own, and a crowd of balls as trees.
void BuildStreet(int quality) {
    RenderSettings::Current().QualityLevel = quality;
    Texture bay =
        Texture::Generate(64, 64, [](Vec2 uv) { return uv.x < 0.5f && uv.y < 0.5f ? Colors::Blue : Colors::White; });
    bay.Wrap = TextureWrap::Repeat;
    const Material wall{.Shade = Shading::Facade, .Picture = Share(std::move(bay)), .UvScale = {6, 9}};

    // The seed is fixed, so every run gets the same tower heights and ball places and the figures
    // stay comparable.
    RandomSource random(1);
    Put(Primitives::Plane(), {}, {}, Vec3{100});
    for (int i = 0; i < 120; ++i) {
        // Six towers to a row, by whole-number division: i = 13 is column 1 of row 2, at x = (1 -
        // 2.5) * 40 = -60 and z = 2 * 22 = 44.
        Put(Primitives::Cube(), Share(wall), {(i % 6 - 2.5f) * 40, 0, i / 6 * 22}, {20, random.Range(30.f, 90.f), 20});
    }
    for (int i = 0; i < 140; ++i) Put(Primitives::Sphere(), {}, {random.Range(-9.f, 9.f), 1, 10 + i}, Vec3{1.5f});

    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.Object().SetPosition({0, 2.5f, 0});
    // Reaches past the last row of towers, which stands at z = 19 * 22 = 418.
    camera.FarClip = 450;
}

void DrawStreet(benchmark::State& state) {
    TestWorld world;
    BuildStreet(static_cast<int>(state.range(0)));
    GraphicsDevice& graphics = OffscreenGraphics();
    // One untimed drawing keeps work that only a first frame needs out of the loop.
    graphics.Draw();
    graphics.Finish();
    for (auto _ : state) {
        graphics.Draw();
        graphics.Finish();
    }
    state.counters["calls"] = graphics.Stats().DrawCalls;
    state.counters["triangles"] = graphics.Stats().Triangles;
}
// One run for each quality from 6 to 9. Processor time is taken for the whole process, so work on
// other threads counts as well.
BENCHMARK(DrawStreet)->DenseRange(6, 9)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

void PlanStreet(benchmark::State& state) {
    TestWorld world;
    BuildStreet(8);
    for (auto _ : state) benchmark::DoNotOptimize(RenderScene::Current().Measure());
}
BENCHMARK(PlanStreet)->Unit(benchmark::kMillisecond);

}
