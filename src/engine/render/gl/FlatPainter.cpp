/*
 * Draws finished pictures and the overlay with depth test and culling off. A picture replaces what
 * is on the surface, while the overlay is blended over it. The overlay's vertices and indices are
 * uploaded once, then each batch picks its program, texture and clip and draws its stretch of the
 * indices in list order, so later batches cover earlier ones.
 */
#include "engine/render/gl/FlatPainter.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/gl/ShaderSources.h"

namespace Engine::Gl {
namespace {

void BeginFlat(bool blended) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    Switch(GL_BLEND, blended);
    // Overlay colours arrive with alpha already multiplied in, so the source factor is one.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void ClipTo(const std::optional<Rect>& clip, float magnification) {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const Vec2 min = glm::round(clip->Min * magnification);
    // The edges are rounded, not the size, so clips that share an edge still meet. The max is
    // there because glScissor rejects a negative size.
    const Vec2 size = glm::max(glm::round(clip->Max * magnification) - min, Vec2{0});
    glScissor(ToInt(min.x), ToInt(min.y), ToInt(size.x), ToInt(size.y));
}

}

FlatPainter::FlatPainter(AssetCache& assets)
    : assets(assets),
      copy("copy", "#define CROSSHATCH 0\n", ShaderSources::ScreenVertex, ShaderSources::ScreenFragment),
      crosshatch("crosshatch", "#define CROSSHATCH 1\n", ShaderSources::ScreenVertex, ShaderSources::ScreenFragment),
      overlay("overlay", "#define SHINE 0\n", ShaderSources::OverlayVertex, ShaderSources::OverlayFragment),
      shiningOverlay("shine", "#define SHINE 1\n", ShaderSources::OverlayVertex, ShaderSources::OverlayFragment) {}

void FlatPainter::PaintPicture(GLuint picture, const Camera* camera) {
    BeginFlat(false);
    if (camera && camera->Effect == ScreenEffect::Crosshatch) {
        const Material& material = camera->EffectMaterial ? *camera->EffectMaterial : PlainMaterial();
        crosshatch.Use();
        crosshatch.Set("uHatch", Vec2{std::max(material.GetFloat("_Distortion", 2), 1.f), material.GetFloat("_TimeX")});
    } else {
        copy.Use();
    }
    glBindTexture(GL_TEXTURE_2D, picture);
    // The vertex shader needs only gl_VertexID, but a core profile still wants a vertex array
    // bound for the draw.
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void FlatPainter::PaintOverlay(const OverlayList& list, Vec2 screenSize, int magnification) {
    if (list.Batches().empty()) return;
    BeginFlat(true);
    Fill(list);
    for (const OverlayList::Batch& batch : list.Batches()) {
        Program& program = batch.State.Shine ? shiningOverlay : overlay;
        program.Use();
        program.Set("uScreenSize", screenSize);
        program.Set("uMagnification", static_cast<float>(magnification));
        program.Set("uShine", batch.State.Shine.value_or(Vec3{}));
        assets.Bind(batch.State.Picture);
        ClipTo(batch.State.Clip, static_cast<float>(magnification));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.IndexCount), GL_UNSIGNED_INT,
                       ByteOffset(batch.FirstIndex * sizeof(std::uint32_t)));
    }
    // Left on, the last batch's clip would also cut later draws and clears.
    glDisable(GL_SCISSOR_TEST);
}

void FlatPainter::Fill(const OverlayList& list) {
    // The vertex array stores the element buffer binding, so the layout is bound before the
    // uploads.
    glBindVertexArray(layout);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices, list.Indices(), GL_STREAM_DRAW);
    Upload(GL_ARRAY_BUFFER, vertices, list.Vertices(), GL_STREAM_DRAW);
    Attribute<OverlayVertex>(0, 2, offsetof(OverlayVertex, Position));
    Attribute<OverlayVertex>(1, 2, offsetof(OverlayVertex, Uv));
    Attribute<OverlayVertex>(2, 4, offsetof(OverlayVertex, Tint), GL_UNSIGNED_BYTE);
    Attribute<OverlayVertex>(3, 4, offsetof(OverlayVertex, Outline), GL_UNSIGNED_BYTE);
    // Two floats are read from here, so OutlineWidth must stay right behind Sharpness.
    Attribute<OverlayVertex>(4, 2, offsetof(OverlayVertex, Sharpness));
}

}
