/*
 * Judges generated shapes by the volume their triangles enclose and by whether their normals point
 * the way their faces do. Together these reveal holes and inverted faces without comparing single
 * vertices. The later tests apply the same idea to simplification, and check how bone weights run
 * along a limb and its mirror image.
 */
#include <gtest/gtest.h>

#include "content/modelling/Simplified.h"
#include "content/modelling/Solids.h"

namespace Content {
namespace {

// An L of area 3, listed anticlockwise: a 2 by 1 foot with a 1 by 1 square on top. Extruded by 2
// it has volume 6.
const Outline Ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

Outline Reversed(Outline outline) {
    std::ranges::reverse(outline);
    return outline;
}

/// Measured from a point off to one side, so that it is wrong for a surface with a hole or a face the wrong way round.
float Volume(const Shape& shape) {
    float volume = 0;
    for (size_t i = 0; i < shape.Indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return shape.Points[shape.Indices[i + n]].Position - Vec3{3, 5, 7}; };
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

bool NormalsAgreeWithFaces(const Shape& shape) {
    const Shape flat = Shape(shape).Flat();
    for (size_t i = 0; i < shape.Indices.size(); ++i) {
        // Flat() has one point per index, so point i carries the face normal of corner i. The
        // negated comparison also rejects a normal that is not a number.
        if (!(Dot(shape.Points[shape.Indices[i]].Normal, flat.Points[i].Normal) > 0.3f)) return false;
    }
    return true;
}

TEST(Solids, AreClosedAndRightSideOut) {
    const Outline square = Outlines::Rectangle({1, 1});
    // Round shapes are inscribed in the true surface, and 64 sides lose about 0.16 percent of a
    // circle, well within the tolerance of 1 percent. The mirrored box counts twice because
    // MirrorX keeps the original beside its image. The bevelled box loses 12 edges of 0.005 * 2
    // from 8, less what they share at the corners. 2.536 is the volume of an icosahedron with its
    // corners at distance 1, not that of a ball.
    const std::tuple<const char*, Shape, float> cases[]{
        {"box", Box({1, 2, 3}), 6},
        {"bevelled box", Box({2, 2, 2}, 0.1f), 7.885f},
        {"mirrored box", Box({1, 2, 3}).Move({2, 0, 0}).MirrorX(), 12},
        {"wedge", Wedge({1, 2, 3}), 3},
        {"upright beam", Beam({0, 0, 0}, {0, -2, 0}, 1), 2},
        {"cylinder", Cylinder(1, 2, 64), 2 * Pi},
        {"cone", Cone(1, 0, 3, 64), Pi},
        {"lathe from the top", Lathe({{0, 3}, {1, 0}, {0, 0}}, 64), Pi},
        {"ellipsoid", Ellipsoid({1, 2, 0.5f}, 64, 32), 4 * Pi / 3},
        {"dome", Dome(1, 64, 16), 2 * Pi / 3},
        {"capsule", Capsule(1, 3, 64, 16), 7 * Pi / 3},
        {"torus", Torus(2, 0.5f, 64, 32), Pi * Pi},
        {"icosphere", Icosphere(1), 2.536f},
        {"concave extrusion", Extrude(Ell, 2), 6},
        {"the same the other way round", Extrude(Reversed(Ell), 2), 6},
        {"side extrusion", ExtrudeSide(Ell, 2), 6},
        {"bevelled raised plan", ExtrudeUp(Reversed(Ell), 2, 0.1f), 5.923f},
        {"downward loft", Loft({Level(square, {0, 2, 0}), Level(square, {0, 1, 0}), Level(square, {0, 0, 0})}), 2},
        {"upright sweep", Sweep(square, {{0, 0, 0}, {0, 1, 0}, {0, 3, 0}}), 3},
    };
    for (const auto& [name, shape, volume] : cases) {
        EXPECT_NEAR(Volume(shape), volume, volume * 0.01f) << name;
        EXPECT_TRUE(NormalsAgreeWithFaces(shape)) << name;
    }
}

TEST(Solids, SheetsFaceTheSameWayHoweverTheirRimRuns) {
    for (const Outline& rim : {Ell, Reversed(Ell)}) {
        EXPECT_EQ(Panel(rim).Flat().Points[0].Normal, Axis::Back);
        EXPECT_EQ(Floor(rim).Flat().Points[0].Normal, Axis::Up);
    }
}

TEST(Simplified, DropsFlatFacesAndSpecksBeforeItChangesTheOutline) {
    std::vector<Section> sections;
    // Eleven levels 0.3 apart make a plain 1 by 2 by 3 block, whose inner levels add triangles but
    // no form. Twelve triangles are just enough for its six faces, so the loose speck above it has
    // to go as well.
    for (int i = 0; i <= 10; ++i) sections.push_back(Level(Outlines::Rectangle({1, 2}), {0, i * 0.3f, 0}));
    Shape model = Loft(sections).Bind(0).Add(Box(Vec3{0.02f}).Move({0, 3.2f, 0}).Bind(1));
    const MeshPtr simple = Simplified(model.Build({Mat4{}, Mat4{}}), 12);

    Shape result;
    for (const Vertex& vertex : simple->Vertices) result.Points.push_back({vertex.Position});
    result.Indices = simple->Indices;
    EXPECT_EQ(result.TriangleCount(), 12);
    EXPECT_NEAR(Volume(result), 6, 1e-3f);
    EXPECT_EQ(simple->Skin.size(), simple->Vertices.size());
}

TEST(Shape, ALimbBlendsAtItsJointAndItsMirrorImageTakesTheTwinBones) {
    std::vector<Section> sections;
    for (float y : {0.f, 1.f, 2.f}) sections.push_back(Level(Outlines::Circle(0.1f), {1, y, 0}));
    const Mesh mesh =
        Loft(sections).BindChain({{1, {1, 2, 0}}, {2, {1, 1, 0}}}).MirrorX([](int bone) { return bone + 10; }).ToMesh();

    ASSERT_EQ(mesh.Skin.size(), mesh.Vertices.size());
    for (size_t i = 0; i < mesh.Vertices.size(); ++i) {
        const Vec3 position = mesh.Vertices[i].Position;
        const SkinWeights& skin = mesh.Skin[i];
        // The weighted mean of the bone numbers shows the blend: 1 at the top, 1.5 at the joint
        // where y is 1, and 2 at the bottom. The mirrored limb lies at negative x, and its bone
        // numbers are 10 higher.
        const float meanBone = skin.Bones[0] * skin.Weights.x + skin.Bones[1] * skin.Weights.y;
        EXPECT_FLOAT_EQ(meanBone, (position.x < 0 ? 12 : 2) - position.y / 2);
    }
}

}
}
