#pragma once

#include <functional>
#include <glm/common.hpp>
#include <span>
#include <vector>

#include "content/Content.h"
#include "engine/render/Mesh.h"

namespace Content {

/// Where one bone's share of a limb begins, for Shape::BindChain.
struct SkinJoint {
    int Bone = 0;
    Vec3 Position{0};
    float Blend = 0.05f;  ///< Metres on either side of the joint over which the previous bone hands over.
};

/// A model in the making. Start from the solids of Solids.h, chain changes, add parts together, then Build:
///
///     Shape stool = Cylinder(0.2f, 0.05f).Move({0, 0.45f, 0}).Paint(Palette::Wood);
///     stool.Add(Beam({0.1f, 0.45f, 0}, {0.2f, 0, 0}, 0.03f).Paint(Palette::Iron).RepeatAround(3));
///     MeshPtr mesh = stool.Build();
class Shape {
public:
    struct Point {
        Vec3 Position{0};
        Vec3 Normal{0, 1, 0};
        Vec2 Uv{0};
        Color Tint{};
        float Gloss = 0;
        float Glow = 0;
        std::array<int, 2> Bones{};
        float SecondBoneWeight = 0;
    };

    std::vector<Point> Points;
    std::vector<uint32_t> Indices;  ///< Three per triangle, clockwise as seen from outside.

    Shape& Add(const Shape& part);
    /// A flat convex face, its corners clockwise as seen from outside.
    Shape& AddFace(std::span<const Vec3> corners, Color colour = Colors::White);
    Shape& AddFace(std::initializer_list<Vec3> corners, Color colour = Colors::White);

    Shape& Move(Vec3 offset);
    /// About the origin, by Euler angles.
    Shape& Turn(Vec3 degrees);
    Shape& Turn(Quat rotation);
    /// About the origin. A negative factor mirrors the shape, which stays right side out.
    Shape& Scale(Vec3 factors);
    Shape& Scale(float factor) { return Scale(Vec3{factor}); }
    /// Turns the shape about y, then moves it.
    Shape& Place(Vec3 position, float yawDegrees);
    Shape& Transform(const Mat4& matrix);
    /// Moves every point through `warp` and shades the result flat; follow with Smooth if it should not be.
    Shape& Deform(const std::function<Vec3(Vec3)>& warp);
    /// Narrows the shape towards its top, where x and z are multiplied by `topScale`.
    Shape& Taper(Vec2 topScale);
    /// Pushes points about by up to `distance` without tearing the surface: rocks, foliage, wreckage.
    Shape& Roughen(float distance, int seed = 0);

    /// Adds the mirror image across x = 0. `twinBone` names the bone that takes each bone's place in it.
    Shape& MirrorX(const std::function<int(int)>& twinBone = {});
    Shape& MirrorZ();
    /// Makes `count` in all, each one `step` from the last.
    Shape& Repeat(int count, Vec3 step);
    /// Makes `count` in all, evenly spread round an axis through the origin.
    Shape& RepeatAround(int count, Vec3 axis = {0, 1, 0});
    Shape& InsideOut();
    Shape& TwoSided();
    /// Drops the triangles for which `unwanted(centre, normal)` holds.
    Shape& RemoveFaces(const std::function<bool(Vec3, Vec3)>& unwanted);

    /// Gives every triangle its own normal.
    Shape& Flat();
    /// Blends the normals of faces that meet at less than `creaseDegrees`.
    Shape& Smooth(float creaseDegrees = 50);

    Shape& Paint(Color colour);
    /// From `bottom` at the lowest point to `top` at the highest.
    Shape& Paint(Color bottom, Color top);
    /// Colours every point by its position; colours blend across faces.
    Shape& PaintPoints(const std::function<Color(Vec3)>& colourAt);
    /// Colours, with crisp edges, the triangles for which `chosen(centre, normal)` holds.
    Shape& PaintFaces(Color colour, const std::function<bool(Vec3, Vec3)>& chosen);
    /// Darkens by `strength` at y = 0, fading out at `height`.
    Shape& ShadeBase(float height, float strength = 0.3f);
    /// 0..1, how much it mirrors the sky and the sun: 0.3 for car paint, 0.8 for glass.
    Shape& Gloss(float amount);
    /// 0..1, how far it keeps its own colour whatever the light: lamps, signs, visors.
    Shape& Glow(float amount = 1);

    /// Projects a texture that repeats every `tileSize` metres along the axis nearest each normal.
    Shape& MapBox(Vec2 tileSize);
    /// Stretches the part of a texture between two corners over the shape as seen from −z.
    Shape& MapFront(Vec2 topLeft = {0, 0}, Vec2 bottomRight = {1, 1});
    /// Gives every point the same texel, for plain parts of a textured model.
    Shape& MapTo(Vec2 uv);

    /// Follows one bone rigidly.
    Shape& Bind(int bone);
    /// Shares the points among a run of bones (shoulder, elbow, wrist), blending at each joint after the first.
    Shape& BindChain(std::span<const SkinJoint> joints);
    Shape& BindChain(std::initializer_list<SkinJoint> joints);

    int TriangleCount() const { return static_cast<int>(Indices.size() / 3); }
    Bounds Extent() const;

    /// The finished geometry, with identical points merged.
    Mesh ToMesh() const;
    /// A shape that is bound to bones needs the matrix from its own space to each bone's.
    MeshPtr Build(std::vector<Mat4> inverseBindPoses = {}) const;

private:
    struct Face {
        Vec3 Centre;
        Vec3 Normal;
    };

    Face FaceAt(size_t firstIndex) const;
    void ReverseWinding();
    void SeparateFaces();

    bool skinned = false;
};

/// One mesh with a part for each shape, in their order, so that each can be given a material of its own.
MeshPtr BuildInParts(std::initializer_list<const Shape*> shapes);

}
