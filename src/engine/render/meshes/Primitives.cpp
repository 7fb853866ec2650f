/*
 * Builds the basic meshes and mask pictures in code. The flat shapes and the cube are put together
 * from AddSquare, the sphere from a grid of rings and segments, and the masks from an opacity
 * function over the square from -1 to 1. Each public function keeps its result in a static made on
 * the first call, so all callers share one object and a change to it shows everywhere.
 */
#include "engine/render/meshes/Primitives.h"

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace Engine::Primitives {
namespace {

/// Seen from the front, `up` points to the top of the picture.
void AddSquare(Mesh& mesh, Vec3 center, Vec3 normal, Vec3 up, float size) {
    const Vec3 right = Cross(normal, up);
    const auto corner = [&](float u, float v) {
        // v runs downwards: for the upright quad, u and v of 0 give the top left corner at (-0.5,
        // 0.5).
        return Vertex{center + (right * (u - 0.5f) + up * (0.5f - v)) * size, normal, {u, v}};
    };
    mesh.AddPolygon(std::array{corner(0, 1), corner(0, 0), corner(1, 0), corner(1, 1)});
}

MeshPtr MakeSquare(const char* name, Vec3 normal, Vec3 up, float size) {
    Mesh mesh{name};
    AddSquare(mesh, {}, normal, up, size);
    return Share(std::move(mesh));
}

MeshPtr MakeCube() {
    Mesh mesh{"Cube"};
    for (const Vec3& side : {Axis::Right, Axis::Left, Axis::Forward, Axis::Back}) {
        AddSquare(mesh, side * 0.5f, side, Axis::Up, 1);
    }
    // These two need another up direction, since the cross product of a normal with a parallel up
    // is zero.
    for (const Vec3& side : {Axis::Up, Axis::Down}) AddSquare(mesh, side * 0.5f, side, Axis::Forward, 1);
    return Share(std::move(mesh));
}

MeshPtr MakeSphere() {
    constexpr std::uint32_t Rings = 10;
    constexpr std::uint32_t Segments = 16;
    Mesh mesh{"Sphere"};
    for (std::uint32_t ring = 0; ring <= Rings; ++ring) {
        // The seam column is stored twice, with u at 0 and at 1, so the picture does not run
        // backwards across the last segment. That makes 17 vertices a ring.
        for (std::uint32_t segment = 0; segment <= Segments; ++segment) {
            const Vec2 uv{static_cast<float>(segment) / Segments, static_cast<float>(ring) / Rings};
            const Vec3 normal = Euler(uv.y * 180 - 90, -uv.x * 360, 0) * Axis::Forward;
            mesh.Vertices.push_back({normal * 0.5f, normal, uv});
            // The last ring and column only close their neighbours' squares and start none.
            if (ring == Rings || segment == Segments) continue;
            const std::uint32_t here = ring * (Segments + 1) + segment;
            const std::uint32_t below = here + Segments + 1;
            mesh.Indices.insert(mesh.Indices.end(), {below, here, here + 1, below, here + 1, below + 1});
        }
    }
    return Share(std::move(mesh));
}

/// `opacity` takes the offset from the centre, which is 1 at the middle of an edge.
TexturePtr MakeMask(int size, float (*opacity)(Vec2)) {
    return Share(Texture::Generate(size, size, [&](Vec2 uv) { return Color{1, 1, 1, opacity(uv * 2.f - 1.f)}; }));
}

}

MeshPtr Cube() {
    static const MeshPtr mesh = MakeCube();
    return mesh;
}

MeshPtr Sphere() {
    static const MeshPtr mesh = MakeSphere();
    return mesh;
}

MeshPtr Quad() {
    static const MeshPtr mesh = MakeSquare("Quad", Axis::Back, Axis::Up, 1);
    return mesh;
}

MeshPtr Plane() {
    static const MeshPtr mesh = MakeSquare("Plane", Axis::Up, Axis::Back, 10);
    return mesh;
}

TexturePtr SoftDot() {
    // Solid up to a third of the radius, where the ramp is 0, and gone at 1.
    static const TexturePtr picture = MakeMask(64, [](Vec2 at) { return SmoothStep(1, 0, Length(at) * 1.5f - 0.5f); });
    return picture;
}

TexturePtr SoftBand() {
    static const TexturePtr picture = MakeMask(32, [](Vec2 at) { return SmoothStep(1, 0, std::abs(at.y) * 1.05f); });
    return picture;
}

TexturePtr Ring() {
    static const TexturePtr picture =
        MakeMask(128, [](Vec2 at) { return Clamp01(3 - std::abs(Length(at) - 0.85f) * 30); });
    return picture;
}

}
