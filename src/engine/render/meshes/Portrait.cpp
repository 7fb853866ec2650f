/*
 * Paints meshes into small pictures on the CPU. PatchesOf copies the triangles into view space on
 * the calling thread, one patch per mesh part; Paint then lights them, fits them to an oversampled
 * canvas, rasterizes it strip by strip and shrinks each strip into the picture. The direct calls
 * do all this at once, while Queue hands the painting to a worker and returns a texture that waits
 * for the result when read. Geometry is copied, but materials are only pointed to, so they must
 * outlive the painting.
 */
#include "engine/render/meshes/Portrait.h"

#include <algorithm>

#include "engine/platform/Workers.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// Each picture pixel is reduced from a block of 3 by 3 canvas pixels, which smooths the edges.
constexpr int Oversampling = 3;
/// Canvas rows painted at once; a whole number of picture rows.
constexpr int StripRows = 16 * Oversampling;

/// Triangles of one material. Their positions end up in pixels, with y down and z away.
struct Patch {
    Mesh Geometry;
    // Not owned: the material must stay alive and unchanged until the patch is painted.
    const Material* Surface;
};

void AddPatches(std::vector<Patch>& patches, const MeshRenderer& renderer, Quat worldToView) {
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
    const bool bends = skinned && !renderer.Mesh->Skin.empty();
    // Posed vertices are already in world space, so the placement below leaves out the object's
    // pose for them; applying it would move them twice.
    const Mesh posed = bends ? skinned->Posed() : Mesh{};
    const Mesh& mesh = bends ? posed : *renderer.Mesh;
    const Mat4 placement =
        Pose{.Rotation = worldToView}.Matrix() * (bends ? Mat4{1} : renderer.Object().WorldPose().Matrix());
    for (std::size_t i = 0; i < mesh.Parts.size(); ++i) {
        Patch& patch = patches.emplace_back(Mesh{}, &renderer.MaterialOf(i));
        // Both tints are baked into the vertex colours here, which is why Sample returns the
        // texture's colour alone.
        patch.Geometry.Append(mesh, mesh.Parts[i], placement, renderer.Tint * patch.Surface->Tint);
    }
}

/// A warm key light over the left shoulder and a cool rim, which lifts dark things off dark panels.
Color Illuminate(const Vertex& vertex, const Material& material) {
    if (material.Shade == Shading::Unlit) return vertex.Tint;
    const Vec3 toKey = Normalized(Vec3{-0.45f, 0.7f, -0.55f});
    // The view looks along +z, so a normal with positive z faces away. On two-sided materials it
    // is turned round, so that the back is lit like a front.
    const Vec3 normal = material.TwoSided && vertex.Normal.z > 0 ? -vertex.Normal : vertex.Normal;
    const Vec3 light = Vec3{0.62f, 0.66f, 0.76f} * (1 + 0.14f * normal.y) +
                       Vec3{0.56f, 0.49f, 0.34f} * std::max(Dot(normal, toKey), 0.f);
    // Strongest where the surface is edge-on: a normal z of 0 gives 0.2, while 0.5 gives only
    // 0.0125.
    const float rim = Square(Square(1 - std::abs(normal.z))) * 0.2f;
    const float glint = std::pow(std::max(Dot(normal, Normalized(toKey + Axis::Back)), 0.f), 12.f) *
                        (0.1f + 0.4f * (vertex.Gloss + material.Gloss));

    const Vec3 albedo{vertex.Tint.R, vertex.Tint.G, vertex.Tint.B};
    // A glow of 1 leaves the bare albedo, without light, rim or glint.
    const Vec3 lit = Lerp(albedo * light + Vec3{0.7f, 0.85f, 1} * rim + glint, albedo, vertex.Glow);
    return {lit.x + material.Emission.R, lit.y + material.Emission.G, lit.z + material.Emission.B, vertex.Tint.A};
}

void LightAndFit(std::vector<Patch>& patches, Vec2 size, float margin) {
    Bounds bounds;
    for (const Patch& patch : patches) {
        for (const Vertex& vertex : patch.Geometry.Vertices) bounds.Add(vertex.Position);
    }
    // A canvas of 768 with a margin of 0.06 leaves about 676 pixels, so a model 2 wide and 1 high
    // gets fits of 338 and 676 and takes the smaller. The lower limit on the size keeps a flat
    // model from dividing by zero.
    const Vec2 fit = size * (1 - 2 * margin) / glm::max(Vec2(bounds.Size()), Vec2{ShortestDirection});
    const float scale = std::min(fit.x, fit.y);
    for (Patch& patch : patches) {
        for (Vertex& vertex : patch.Geometry.Vertices) {
            // Lighting uses the view-space normals and replaces the vertex colour, so it must run
            // exactly once per vertex.
            vertex.Tint = Illuminate(vertex, *patch.Surface);
            // Negating y turns it downwards as picture rows run. Depth is centred but not scaled,
            // since it only serves for comparison.
            vertex.Position = (vertex.Position - bounds.Center()) * Vec3{scale, -scale, 1} + Vec3(size * 0.5f, 0);
        }
    }
}

/// Paints rows `top` to `top + rows` of a canvas of `width` columns. A pixel comes out the same whichever strip of the
/// canvas holds it.
class Rasterizer {
public:
    Rasterizer(int width, int top, int rows)
        : width(width),
          top(top),
          end(top + rows),
          pixels(static_cast<std::size_t>(width) * rows),
          depths(pixels.size(), Infinity) {}

    void Draw(const Patch& patch) {
        const Mesh& mesh = patch.Geometry;
        // Indices left over after the last full triangle are ignored.
        for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
            const auto corner = [&](std::size_t k) -> const Vertex& { return mesh.Vertices[mesh.Indices[i + k]]; };
            Fill(corner(0), corner(1), corner(2), *patch.Surface);
        }
    }

    /// The strip's rows.
    Texture Picture() const {
        Texture picture(width, end - top);
        std::ranges::copy(pixels, picture.EditRows(0, end - top).begin());
        return picture;
    }

private:
    static float SignedArea(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

    static Color Sample(const Material& material, Vec2 uv) {
        if (!material.Picture) return Colors::White;
        const Texture& picture = *material.Picture;
        // Coordinates outside the picture repeat it: with no scale or offset, a u of 1.25 on a
        // width of 64 gives column 80, which wraps to 16.
        const Vec2 at = (uv * material.UvScale + material.UvOffset) * picture.Size();
        return Unpack(
            picture.At(Modulo(FloorToInt(at.x), picture.Width()), Modulo(FloorToInt(at.y), picture.Height())));
    }

    void Fill(const Vertex& a, const Vertex& b, const Vertex& c, const Material& material) {
        const float area = SignedArea(a.Position, b.Position, c.Position);
        // With y pointing down, a positive area is a front face. Zero must go, since the shares
        // below are divided by it.
        if (area == 0 || (area < 0 && !material.TwoSided)) return;
        const Vec3 min = glm::min(a.Position, glm::min(b.Position, c.Position));
        const Vec3 max = glm::max(a.Position, glm::max(b.Position, c.Position));
        // Clamping to the strip lets each strip be given every triangle and paint just its own
        // rows.
        for (int y = std::max(ToInt(min.y), top); y < std::min(CeilToInt(max.y), end); ++y) {
            for (int x = std::max(ToInt(min.x), 0); x < std::min(CeilToInt(max.x), width); ++x) {
                const Vec2 at = Vec2(x, y) + 0.5f;
                // The weights of the three corners, which add up to 1. Dividing by the signed area
                // makes them positive inside the triangle for either winding.
                const Vec3 share = Vec3{SignedArea(at, b.Position, c.Position), SignedArea(a.Position, at, c.Position),
                                        SignedArea(a.Position, b.Position, at)} /
                                   area;
                if (share.x < 0 || share.y < 0 || share.z < 0) continue;
                // What lies behind a solid pixel needs no colour.
                const std::size_t pixel = static_cast<std::size_t>(y - top) * width + x;
                const float depth = Dot(share, {a.Position.z, b.Position.z, c.Position.z});
                // Equal depth passes, so of two surfaces in the same place the one drawn later
                // shows.
                if (depth > depths[pixel]) continue;
                const auto mix = [&](float Color::*channel) {
                    return Dot(share, {a.Tint.*channel, b.Tint.*channel, c.Tint.*channel});
                };
                const Color tint{mix(&Color::R), mix(&Color::G), mix(&Color::B), mix(&Color::A)};
                Plot(pixel, depth, tint * Sample(material, a.Uv * share.x + b.Uv * share.y + c.Uv * share.z));
            }
        }
    }

    void Plot(std::size_t pixel, float depth, Color color) {
        if (color.A <= 0) return;
        // Only nearly solid colours write depth; a translucent one leaves what lies behind it open
        // to later triangles.
        if (color.A > 0.99f) depths[pixel] = depth;
        const Color under = Unpack(pixels[pixel]);
        // Colour is stored unmultiplied: 0.5 over 0.5 gives an alpha of 0.75 and the new colour a
        // weight of 0.67. Over an empty pixel the weight is 1, so the ground's colour never bleeds
        // in. The early return above keeps the divisor over zero.
        const float alpha = Lerp(under.A, 1, color.A);
        pixels[pixel] = Pack(Lerp(under, color, color.A / alpha).WithAlpha(alpha));
    }

    int width;
    int top;
    int end;
    // Must stay declared before `depths`, whose initializer reads its size.
    std::vector<Rgba8> pixels;
    std::vector<float> depths;
};

Texture Paint(std::vector<Patch> patches, const PortraitView& view) {
    const int width = view.Width * Oversampling;
    const int height = view.Height * Oversampling;
    LightAndFit(patches, Vec2(width, height), view.Margin);
    // Solid patches go first, so that translucent ones blend over finished surfaces and are hidden
    // by nearer solid ones. Within each group the order of adding is kept.
    std::ranges::stable_partition(patches, [](const Patch& patch) {
        return patch.Surface->Blend == Blending::Opaque && patch.Surface->Tint.A == 1;
    });
    // A strip at a time, so that a canvas stays a small block that the heap hands out again and again: a whole one is
    // megabytes, and several workers paint at once.
    Texture picture(view.Width, view.Height);
    for (int top = 0; top < height; top += StripRows) {
        // 256 picture rows make 768 canvas rows, or 16 strips of 48. A shorter last strip is still
        // a multiple of 3, so it reduces evenly.
        Rasterizer strip(width, top, std::min(StripRows, height - top));
        for (const Patch& patch : patches) strip.Draw(patch);
        picture.Paste(strip.Picture().Reduced(Oversampling), 0, top / Oversampling);
    }
    picture.TakeChangedRows();  // New: the device takes it whole.
    return picture;
}

Quat WorldToView(const PortraitView& view) {
    return Inverse(Euler(view.Pitch, view.Yaw, view.Roll));
}

std::vector<Patch> PatchesOf(const SceneObject& model, const PortraitView& view) {
    std::vector<Patch> patches;
    for (const Ref<MeshRenderer>& renderer : model.GetAllInChildren<MeshRenderer>()) {
        // Undoing the model's own rotation makes the portrait independent of the way the model
        // faces in its scene.
        if (renderer->Mesh && renderer->IsEnabled())
            AddPatches(patches, *renderer, WorldToView(view) * Inverse(model.Rotation()));
    }
    return patches;
}

std::vector<Patch> PatchesOf(const Mesh& mesh, const PortraitView& view) {
    std::vector<Patch> patches{{Mesh{}, &PlainMaterial()}};
    const MeshPart whole{0, static_cast<std::uint32_t>(mesh.Indices.size())};
    patches[0].Geometry.Append(mesh, whole, Pose{.Rotation = WorldToView(view)}.Matrix());
    return patches;
}

TexturePtr Queue(std::vector<std::shared_future<TexturePtr>>& pending, std::vector<Patch> patches,
                 const PortraitView& view, PortraitBatch::Retouch retouch) {
    // A picture that was let go is made again here, since the workers may only read it.
    for (const Patch& patch : patches) {
        if (patch.Surface->Picture) patch.Surface->Picture->Pixels();
    }
    // A promise cannot be copied, so sharing it keeps the closure copyable.
    auto painted = std::make_shared<std::promise<TexturePtr>>();
    std::shared_future<TexturePtr> picture = pending.emplace_back(painted->get_future().share());
    Workers::Run([painted, patches = std::move(patches), view, retouch = std::move(retouch)]() mutable {
        try {
            Texture paint = Paint(std::move(patches), view);
            painted->set_value(Share(retouch ? retouch(paint) : std::move(paint)));
        } catch (...) {
            // The error reaches whoever reads the pixels, through the future's get.
            painted->set_exception(std::current_exception());
        }
    });
    return Share(Texture::Later(view.Width, view.Height, [picture] { return *picture.get(); }));
}

}

TexturePtr DrawPortrait(const SceneObject& model, const PortraitView& view) {
    return Share(Paint(PatchesOf(model, view), view));
}

TexturePtr DrawPortrait(const Mesh& mesh, const PortraitView& view) {
    return Share(Paint(PatchesOf(mesh, view), view));
}

TexturePtr PortraitBatch::Add(const SceneObject& model, const PortraitView& view, Retouch retouch) {
    return Queue(pending, PatchesOf(model, view), view, std::move(retouch));
}

TexturePtr PortraitBatch::Add(const Mesh& mesh, const PortraitView& view) {
    return Queue(pending, PatchesOf(mesh, view), view, {});
}

TexturePtr DrawPortraitLater(const SceneObject& model, const PortraitView& view, PortraitBatch::Retouch retouch) {
    // Only the picture holds on to its pixels until they are read.
    std::vector<std::shared_future<TexturePtr>> unwatched;
    // Dropping this list does not block, because its futures come from a promise and not from
    // std::async.
    return Queue(unwatched, PatchesOf(model, view), view, std::move(retouch));
}

void PortraitBatch::Finish() {
    // Waiting, unlike get, does not rethrow a painting error, which matters because the destructor
    // runs this too. The exchange leaves the list empty, so a second call returns at once.
    for (const std::shared_future<TexturePtr>& picture : std::exchange(pending, {})) picture.wait();
}

}
