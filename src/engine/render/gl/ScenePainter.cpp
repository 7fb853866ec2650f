/*
 * Paints a camera's plan: the shadow map if there is a sun view, then the opaque calls of world,
 * backdrop and sky, then their blended calls in reverse order. Each layer uploads its queue's
 * instances and loose geometry before it is drawn. A call's features pick a shader variant, which
 * is built on first use and kept. Pass uniforms go out once per variant and pass, material state
 * with each call. Shadows must come first, as later passes use the matrix, texel size and texture
 * binding that they leave behind.
 */
#include "engine/render/gl/ScenePainter.h"

#include <fmt/core.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/ShaderSources.h"
#include "engine/render/sky/Ripples.h"
#include "engine/scene/time/Time.h"

namespace Engine::Gl {
namespace {

enum Feature {
    DepthOnly,
    Skinned,
    Unlit,
    Facade,
    Water,
    Textured,
    Cutout,
    Blended,
    TwoSided,
    Fogged,
    Shadowed,
    SoftShadows,
    Lamplit
};
// The order must match Feature, because DefinesFor pairs name i with bit i.
constexpr const char* FeatureNames[] = {"DEPTH_ONLY", "SKINNED",      "UNLIT",   "FACADE",    "WATER",
                                        "TEXTURED",   "CUTOUT",       "BLENDED", "TWO_SIDED", "FOGGED",
                                        "SHADOWED",   "SOFT_SHADOWS", "LAMPLIT"};

// The world, the backdrop and the sky each have a slice of one depth buffer. So they can be drawn front to back, and no
// pixel of the sky is shaded only to be covered.
constexpr Vec2 WorldDepths{0, 0.75f};
// A point in the middle of its own view's depth range lands at 0.375 in the world's slice and at
// 0.8745 in this one, so the world wins the depth test.
constexpr Vec2 BackdropDepths{0.75f, 0.999f};
// Equal ends give the whole sky one depth, behind the other slices but in front of the cleared
// value of 1. Sky calls cover each other in draw order, as GL_LEQUAL lets equal depths pass.
constexpr Vec2 SkyDepths{0.9995f, 0.9995f};

constexpr int ShadowUnit = 1;
/// Texels to the first of four samples, each a quarter turn from the last.
constexpr Vec2 ShadowBlur{0.75f, 0.35f};
// The placement takes locations 7 to 9, the tint 10 and the UV offset 11, as SurfaceVertex
// declares them.
constexpr GLuint FirstInstanceAttribute = 7;
/// The depth at which haze has swallowed half of a colour.
constexpr float HazeDistance = 3200;

// The bits are the key of a shader variant. A skinned, textured, fogged and shadowed call gives 2
// + 32 + 512 + 1024 = 1570. The shadow pass returns before it looks at the material, so its
// casters share two variants, 1 for rigid and 3 for skinned, and a cutout casts the shadow of its
// whole triangles.
unsigned FeaturesOf(const DrawQueue& queue, const DrawCall& call) {
    const auto flag = [](Feature feature, bool on) { return unsigned{on} << feature; };
    const unsigned skinning = flag(Skinned, call.FirstBone != DrawCall::Rigid);
    if (queue.Pass() == DrawPass::Shadow) return skinning | flag(DepthOnly, true);

    const Material& material = *call.Surface;
    const bool lit = material.Shade == Shading::Lit || material.Shade == Shading::Facade;
    const bool shadowed = lit && queue.Context().SunShadows && queue.Pass() == DrawPass::World;
    // Cutout and Blended exclude each other, and the fragment shader relies on that, as each
    // handles alpha in its own way. An orthographic view gets no fog because the shader takes
    // gl_Position.w for depth, which is 1 everywhere in such a view.
    return skinning | flag(Unlit, material.Shade == Shading::Unlit) | flag(Facade, material.Shade == Shading::Facade) |
           flag(Water, material.Shade == Shading::Water) | flag(Textured, *call.Picture != nullptr) |
           flag(Cutout, material.Blend == Blending::Cutout && !call.Blended) | flag(Blended, call.Blended) |
           flag(TwoSided, lit && material.TwoSided) |
           flag(Fogged, material.Fogged && !queue.Context().Viewer.Orthographic) | flag(Shadowed, shadowed) |
           flag(SoftShadows, shadowed && RenderSettings::Current().Quality().SoftShadows) | flag(Lamplit, call.Lamplit);
}

std::string DefinesFor(unsigned features) {
    std::string defines = fmt::format("#define MAX_BONES {}\n", Mesh::MaxBones);
    for (std::size_t i = 0; i < std::size(FeatureNames); ++i) {
        // Features that are off are defined too, as 0, so the shaders must test them with #if and
        // not with #ifdef.
        defines += fmt::format("#define {} {}\n", FeatureNames[i], features >> i & 1);
    }
    return defines;
}

/// The fog's slope and offset over depth, its greatest opacity, and the haze.
Vec4 FogTerms(const RenderSettings& settings) {
    // The shader computes depth * slope + offset. With FogStart 100 and FogEnd 300 the slope is
    // 0.005 and the offset -0.5, so fog is 0 at 100, half at 200 and full at 300. The floor of
    // 0.01 keeps equal ends from dividing by zero.
    const float slope = 1 / std::max(settings.FogEnd - settings.FogStart, 0.01f);
    return {slope, -settings.FogStart * slope, settings.Fog ? settings.FogOpacity : 0, HazeDistance};
}

// Core OpenGL ES 3 has no draw call that takes a first instance, so the pointers themselves start
// at `first`. They are recorded in the current vertex array, which must therefore be bound
// beforehand.
void PointAtInstances(const Buffer& instances, int first) {
    const std::size_t start = first * sizeof(Instance);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    for (GLuint row = 0; row < 3; ++row)
        Attribute<Instance>(FirstInstanceAttribute + row, 4, start + row * sizeof(Vec4));
    Attribute<Instance>(FirstInstanceAttribute + 3, 4, start + offsetof(Instance, Tint));
    Attribute<Instance>(FirstInstanceAttribute + 4, 2, start + offsetof(Instance, UvOffset));
    for (GLuint i = 0; i < 5; ++i) glVertexAttribDivisor(FirstInstanceAttribute + i, 1);
}

void Clear(const Camera& camera) {
    const Color color = camera.Clear == CameraClear::Sky ? RenderSettings::Current().Horizon : camera.Background;
    // Colours are kept with alpha multiplied in, as the blend function set in Paint expects.
    glClearColor(color.R * color.A, color.G * color.A, color.B * color.A, color.A);
    // glClear obeys the depth mask, which a blended call may have left off.
    glDepthMask(GL_TRUE);
    glClear(camera.Clear == CameraClear::DepthOnly ? GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
}

}

ScenePainter::Variant::Variant(unsigned features)
    : Shader("surface", DefinesFor(features), ShaderSources::SurfaceVertex, ShaderSources::SurfaceFragment) {}

// Keeps a pointer to the queue, so the plan must live until the layer is drawn. Flipping negates y
// after projection, which also reverses the winding of triangles; SetMaterial allows for that.
void ScenePainter::Layer::Prepare(const DrawQueue& queue, const View& view, Vec2 depthRange, bool flipped) {
    Queue = &queue;
    WorldToClip = Pose{.Scale = {1, flipped ? -1 : 1, 1}}.Matrix() * view.WorldToClip();
    DepthRange = depthRange;
    Flipped = flipped;
    if (queue.CallCount() > 0) Upload(GL_ARRAY_BUFFER, Instances, queue.Instances(), GL_STREAM_DRAW);
    if (!queue.LooseIndices().empty()) Loose.Fill(queue.LooseVertices(), queue.LooseIndices(), GL_STREAM_DRAW);
}

void ScenePainter::Paint(const CameraPlan& plan, const Surface& surface) {
    glEnable(GL_DEPTH_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (plan.SunView) PaintShadows(plan);

    // PaintShadows leaves its own framebuffer and viewport bound, so the target is bound after it.
    surface.Bind();
    Clear(*plan.Source);
    world.Prepare(plan.World, plan.Context.Viewer, WorldDepths, surface.TopRowFirst);
    backdrop.Prepare(plan.Backdrop, plan.BackdropView, BackdropDepths, surface.TopRowFirst);
    sky.Prepare(plan.Sky, plan.SkyView, SkyDepths, surface.TopRowFirst);

    // Pulls decals towards the eye. PaintShadows sets an offset of the opposite sign, so this has
    // to follow it.
    glPolygonOffset(-1, -2);
    for (const Layer* layer : {&world, &backdrop, &sky}) Draw(*layer, layer->Queue->Opaque());
    // Blended calls write no depth and mix with what is already there, so the farthest layer goes
    // first.
    for (const Layer* layer : {&sky, &backdrop, &world}) Draw(*layer, layer->Queue->Blended());
}

void ScenePainter::PaintShadows(const CameraPlan& plan) {
    const int size = RenderSettings::Current().Quality().ShadowMapSize;
    if (!shadowMap || shadowMap->Size() != size) shadowMap.emplace(size);
    shadowMap->AsSurface().Bind();
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);

    shadow.Prepare(plan.Shadow, *plan.SunView, {0, 1}, false);
    glPolygonOffset(1.5f, 3);
    Draw(shadow, plan.Shadow.Opaque());

    // Maps clip space, -1 to 1, onto texture space, 0 to 1: a clip x of -0.5 becomes 0.25. The
    // vertex shader takes xyz without dividing by w, so the sun's view must keep w at 1.
    worldToShadow = Pose{.Position = Vec3{0.5f}, .Scale = Vec3{0.5f}}.Matrix() * shadow.WorldToClip;
    // A view 80 metres wide, with HalfSize.x at 40, on 2048 texels gives about 0.039 metres per
    // texel.
    shadowTexel = 2 * plan.SunView->HalfSize.x / size;
    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap->Depths());
    // uPicture is not set here and keeps its default, unit 0, so that unit must be active again
    // when pictures are bound.
    glActiveTexture(GL_TEXTURE0);
}

void ScenePainter::Draw(const Layer& layer, std::span<const DrawCall> calls) {
    // A new number makes each variant resend its pass uniforms on its next use, since layers
    // differ in matrix and context.
    ++pass;
    glDepthRangef(layer.DepthRange.x, layer.DepthRange.y);
    for (const DrawCall& call : calls) {
        Program& program = UseProgram(layer, call);
        SetMaterial(program, layer, call);
        if (call.FirstBone != DrawCall::Rigid) {
            const auto count = static_cast<GLsizei>((*call.Shape)->InverseBindPoses.size());
            glUniformMatrix3x4fv(program.Location("uBones"), count, GL_FALSE,
                                 &layer.Queue->Bones()[call.FirstBone][0].x);
        }

        // The vertex array must be bound before PointAtInstances, which writes into it.
        call.Shape ? assets.Bind(*call.Shape) : glBindVertexArray(layer.Loose.Layout);
        PointAtInstances(layer.Instances, call.FirstInstance);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(call.Part.IndexCount), GL_UNSIGNED_INT,
                                ByteOffset(call.Part.FirstIndex * sizeof(std::uint32_t)), call.InstanceCount);
    }
}

Program& ScenePainter::UseProgram(const Layer& layer, const DrawCall& call) {
    const unsigned features = FeaturesOf(*layer.Queue, call);
    // Compiles the variant only when the key is new, so any first use may throw DriverRefusal. The
    // reference stays valid as the map grows, because unordered_map does not move its elements.
    Variant& variant = variants.try_emplace(features, features).first->second;
    variant.Shader.Use();
    if (std::exchange(variant.PassSeen, pass) != pass) SetPassUniforms(variant.Shader, layer);
    return variant.Shader;
}

void ScenePainter::SetPassUniforms(Program& program, const Layer& layer) const {
    const RenderSettings& settings = RenderSettings::Current();
    const DrawContext& context = layer.Queue->Context();
    program.Set("uViewProjection", layer.WorldToClip);
    program.Set("uEye", context.Viewer.Position);
    program.Set("uTime", Time::Now());
    program.Set("uToSun", settings.ToSun);
    program.SetRgb("uSunLight", settings.SunLight);
    program.SetRgb("uSkyLight", settings.SkyLight);
    program.SetRgb("uBounceLight", settings.BounceLight);
    program.SetRgb("uZenith", settings.Zenith);
    program.SetRgb("uHorizon", settings.Horizon);
    program.SetRgb("uFogColor", settings.FogColor);
    program.Set("uFog", FogTerms(settings));
    program.Set("uShadowMap", ShadowUnit);
    program.Set("uWorldToShadow", worldToShadow);
    program.Set("uShadowTexel", shadowTexel);
    const QualityProfile quality = settings.Quality();
    // Turns texels into texture coordinates: 0.75 of a texel in a map of 2048 is about 0.00037.
    // Hard shadows take one sample, without an offset.
    program.Set("uShadowBlur", quality.SoftShadows ? ShadowBlur / static_cast<float>(quality.ShadowMapSize) : Vec2{});
    if (context.Light) {
        // The fourth component is the inverse of the range, so the shader measures distances as 1
        // at the light's edge. Range must not be 0.
        program.Set("uLampPlace", Vec4(context.Light->Position, 1 / context.Light->Range));
        program.SetRgb("uLampLight", context.Light->Light);
    }
}

void ScenePainter::SetMaterial(Program& program, const Layer& layer, const DrawCall& call) {
    const Material& material = *call.Surface;
    const bool castingShadow = layer.Queue->Pass() == DrawPass::Shadow;
    Switch(GL_CULL_FACE, !material.TwoSided);
    // An unmirrored mesh has clockwise front faces. Mirroring and flipping each reverse that, and
    // together they cancel out.
    glFrontFace(call.Mirrored == layer.Flipped ? GL_CW : GL_CCW);
    Switch(GL_POLYGON_OFFSET_FILL, castingShadow || material.Decal);
    Switch(GL_BLEND, call.Blended);
    glDepthMask(!call.Blended);
    glDepthFunc(material.AlwaysOnTop ? GL_ALWAYS : GL_LEQUAL);
    if (castingShadow) return;

    program.Set("uTint", Vec4{material.Tint.R, material.Tint.G, material.Tint.B, material.Tint.A});
    program.SetRgb("uEmission", material.Emission);
    program.Set("uGloss", material.Gloss);
    program.Set("uAdditive", material.Blend == Blending::Additive ? 1.f : 0.f);
    program.Set("uUvTransform", Vec4(material.UvScale, material.UvOffset));
    if (material.Shade == Shading::Water) {
        // Water reads its ripples through uPicture, in place of the call's own picture.
        assets.Bind(Ripples());
    } else if (*call.Picture) {
        assets.Bind(*call.Picture);
    }
}

}
