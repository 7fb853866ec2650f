/*
 * Checks that skinned pieces which share bones and a material are drawn together in one call, and
 * that a piece which does not fit falls back to drawing itself. The fixture starts with two quads,
 * one on each bone, both registered with the bundle. The tests then change pieces or bones and
 * compare calls and triangles, two for each quad, or look at pixels.
 */
#include "engine/render/meshes/SkinBundle.h"

#include "RenderTest.h"
#include "engine/render/Mesh.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "support/Screenshot.h"

namespace Engine {
namespace {

/// Two pieces of a body on a two-bone skeleton, a hip and a head, and the bundle that draws them.
class SkinBundleTest : public RenderTest {
protected:
    SkinBundleTest() {
        hips.SetPosition({0, 0, 6});
        head.SetPosition({0, 1.5f, 6});
        Piece(0, 0);
        Piece(1.5f, 1);
    }

    /// A quad that hangs from one bone, `rise` metres above the skeleton's origin in the modelled pose.
    MeshPtr Quad(float rise, int bone) const {
        Mesh mesh = *Primitives::Quad();
        // The head rests 1.5 above the origin in the modelled pose; its inverse takes that off
        // again, so the second piece is centred on the head bone.
        mesh.InverseBindPoses = {Pose{{0, 0, 0}}.Matrix(), Pose{{0, -1.5f, 0}}.Matrix()};
        for (Vertex& vertex : mesh.Vertices) {
            vertex.Position.y += rise;
            mesh.Skin.push_back({{static_cast<std::uint8_t>(bone)}});
        }
        return Share(mesh);
    }

    SkinnedMeshRenderer& Piece(float rise, int bone, MaterialPtr material = {}) {
        auto& piece = body.AddChild("Piece").Add<SkinnedMeshRenderer>(Quad(rise, bone), std::move(material));
        piece.Bones = {hips, head};
        piece.Bundle = bundle;
        bundle.Members.emplace_back(piece);
        return piece;
    }

    static Vec3 Seen(const Camera& camera, Vec3 point) {
        const Texture picture = TakeScreenshot();
        const Vec3 pixel = camera.WorldToScreenPoint(point);
        const Rgba8 color = picture.At(ToInt(pixel.x), picture.Height() - 1 - ToInt(pixel.y));
        return Vec3(color.R, color.G, color.B) / 255.f;
    }

    SceneObject& hips = SceneObject::Create("Hips");
    SceneObject& head = SceneObject::Create("Head");
    SceneObject& body = SceneObject::Create("Body");
    // Declared after body, which its initializer uses; members are initialized in this order.
    SkinBundle& bundle = body.Add<SkinBundle>();
};

TEST_F(SkinBundleTest, PiecesOfOneMaterialAreOneCallThatFollowsTheBones) {
    const MaterialPtr red = Unlit(Colors::Red);
    for (const Ref<SkinnedMeshRenderer>& piece : bundle.Members) piece->Materials = {red};
    EXPECT_EQ(Cost().DrawCalls, 1);
    EXPECT_EQ(Cost().Triangles, 4);

    head.SetPosition({1, 1.5f, 6});
    EXPECT_THAT(Seen(camera, {1, 1.5f, 6}), IsNear({1, 0, 0}, 0.03f));
    // The head's quad now spans x from 0.5 to 1.5, so nothing is left at 0.
    EXPECT_THAT(Seen(camera, {0, 1.5f, 6}), IsNear({0, 0, 0}, 0.03f));
    EXPECT_THAT(Seen(camera, {0, 0, 6}), IsNear({1, 0, 0}, 0.03f));
}

TEST_F(SkinBundleTest, ThePiecesDrawnFollowWhatIsWornAndShown) {
    Piece(0.5f, 0, Unlit(Colors::Green));
    EXPECT_EQ(Cost().DrawCalls, 2);  // One per material.
    EXPECT_EQ(Cost().Triangles, 6);

    bundle.Members[0]->Object().SetActive(false);
    EXPECT_EQ(Cost().Triangles, 4);
    bundle.Members[1]->Mesh = Primitives::Cube();  // Rigid, so it draws itself.
    EXPECT_EQ(Cost().Triangles, 12 + 2);
    bundle.Members[1]->Mesh = nullptr;
    // Without a mesh the second piece draws nothing, which leaves the green quad's 2.
    EXPECT_EQ(Cost().Triangles, 2);

    bundle.Members[0]->Object().SetActive(true);
    bundle.Members[2]->Tint = Colors::Red;
    EXPECT_EQ(Cost().DrawCalls, 2);
    EXPECT_EQ(Cost().Triangles, 4);

    bundle.SetEnabled(false);
    // With the bundle off the two pieces draw themselves, at the same cost because their materials
    // differ.
    EXPECT_EQ(Cost().DrawCalls, 2);
    EXPECT_EQ(Cost().Triangles, 4);
}

TEST_F(SkinBundleTest, AMemberWithLevelsOfDetailOrOtherBonesDrawsItself) {
    Piece(3, 1).Levels = {{20, Quad(3, 1)}};
    Piece(4, 0).Bones = {head, hips};
    // One call for the two bundled pieces and one for each of the others; four quads make 8
    // triangles.
    EXPECT_EQ(Cost().DrawCalls, 3);
    EXPECT_EQ(Cost().Triangles, 8);
}

}
}
