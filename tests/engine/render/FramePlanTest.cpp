/*
 * Checks what a frame will draw and what it will cost, without looking at pixels. Tests place
 * objects, then read the counts that Cost() measures, or build a plan and look at its vertices and
 * placements. Both work from the scene as it stands, so a test can change an object and ask again.
 * Counts are exact, so another visible object in a scene would alter them.
 */
#include "engine/render/frame/FramePlan.h"

#include "RenderTest.h"
#include "engine/effects/ParticleSheet.h"
#include "engine/physics/Physics.h"
#include "engine/render/meshes/StaticBatch.h"
#include "engine/render/sprites/GroundMarks.h"
#include "engine/render/sprites/LineRenderer.h"

namespace Engine {
namespace {

constexpr int CubeTriangles = 12;

class FramePlanTest : public RenderTest {
protected:
    // Builds the plan anew on each call, so an earlier result must not be kept across calls. The
    // test camera comes first since these tests add no other.
    const CameraPlan& Plan() {
        plan.Build(RenderScene::Current());
        return plan.Cameras().front();
    }

    Bounds LooseExtent() {
        Bounds extent;
        for (const Vertex& vertex : Plan().World.LooseVertices()) extent.Add(vertex.Position);
        return extent;
    }

    FramePlan plan;
};

TEST_F(FramePlanTest, DrawsOnlyWhatTheCameraCanSee) {
    // One cube for each reason to be left out: behind the camera, past the far clip of 100, past
    // its own draw distance, switched off, destroyed, on a masked layer, and too far to the side.
    // At depth 5 the view reaches 10 sideways, so x = 30 is outside.
    Place(Primitives::Cube(), {0, 0, -5});
    Place(Primitives::Cube(), {0, 0, 120});
    Place(Primitives::Cube(), {0, 0, 50}).DrawDistance = 30;
    Place(Primitives::Cube(), {0, 0, 5}).SetEnabled(false);
    Place(Primitives::Cube(), {0, 0, 5}).Destroy();
    Place(Primitives::Cube(), {0, 0, 5}).Object().SetLayer(21);
    camera.CullingMask = ~LayerMask::Of(21);
    MeshRenderer& wanderer = Place(Primitives::Cube(), {30, 0, 5});
    EXPECT_EQ(Cost().Triangles, 0);

    wanderer.Object().SetPosition({0, 0, 5});
    EXPECT_EQ(Cost().Triangles, CubeTriangles);
}

TEST_F(FramePlanTest, CopiesShareACallWhateverTheirTint) {
    const MaterialPtr red = Unlit(Colors::Red);
    for (int i = 0; i < 20; ++i) {
        Place(Primitives::Cube(), {0, 0, 5.f + i}, i % 2 ? red : nullptr).Tint = Colors::White.Shaded(i / 20.f);
    }
    EXPECT_EQ(Cost().DrawCalls, 2);
    EXPECT_EQ(Cost().Triangles, 20 * CubeTriangles);
}

TEST_F(FramePlanTest, DetailFallsWithDistanceAndSoonerOnLowQuality) {
    // At 40 the cube is nearer than the 50 at which the quad takes over, yet the lowest quality
    // already shows the quad; at quality 8 it is still the cube.
    Place(Primitives::Cube(), {0, 0, 40}).Levels = {{50, Primitives::Quad()}};
    EXPECT_EQ(Cost().Triangles, 2);
    RenderSettings::Current().QualityLevel = 8;
    EXPECT_EQ(Cost().Triangles - Cost().ShadowTriangles, CubeTriangles);
}

TEST_F(FramePlanTest, ATowerBehindTheCameraStillCastsItsShadow) {
    RenderSettings& settings = RenderSettings::Current();
    settings.QualityLevel = 8;
    Place(Primitives::Cube(), Vec3{0, 0, 10} + settings.ToSun * 120.f);
    Place(Primitives::Cube(), {0, 0, 10}).CastsShadow = false;
    EXPECT_EQ(Cost().ShadowTriangles, CubeTriangles);
}

TEST_F(FramePlanTest, ShadowsAreCastByShapeWhateverTheMaterials) {
    RenderSettings::Current().QualityLevel = 8;
    Mesh halves = *Primitives::Cube();
    // Each part is a first index and a count: 18 indices make 6 triangles, half the cube.
    halves.Parts = {{0, 18}, {18, 18}};
    const MeshPtr cube = Share(halves);
    const auto place = [&](float x, MaterialPtr first, MaterialPtr second) {
        MeshRenderer& renderer = Place(cube, {x, 0, 10}, std::move(first));
        renderer.Materials.push_back(std::move(second));
    };
    place(-3, Unlit(Colors::Red), Unlit(Colors::Blue));
    place(0, nullptr, Unlit(Colors::Green));
    const MaterialPtr twoSided = Unlit(Colors::Green);
    twoSided->TwoSided = true;
    place(3, nullptr, twoSided);

    // The first two in one call of the whole cube; the third in one of its front half and one of its back half.
    EXPECT_EQ(Cost().ShadowDrawCalls, 3);
    EXPECT_EQ(Cost().ShadowTriangles, 3 * CubeTriangles);
    // Six parts in colour, but the two first halves without a material share a call, which leaves
    // five.
    EXPECT_EQ(Cost().DrawCalls - Cost().ShadowDrawCalls, 5);
}

TEST_F(FramePlanTest, LooseMeshesOfOneMaterialShareACallWhateverTheirShapes) {
    const MaterialPtr glow = ParticleMaterial();
    MeshRenderer& ring = Place(Primitives::Cube(), {0, 0, 6}, glow);
    MeshRenderer& beam = Place(Primitives::Quad(), {0, 0, 8}, glow, 2);
    EXPECT_EQ(Cost().DrawCalls, 2);

    ring.Loose = beam.Loose = true;
    EXPECT_EQ(Cost().DrawCalls, 1);
    EXPECT_EQ(Cost().Triangles, CubeTriangles + 2);
    EXPECT_THAT(LooseExtent().Min, IsNear({-1, -1, 5.5f}));
    EXPECT_THAT(LooseExtent().Max, IsNear({1, 1, 8}));
}

TEST_F(FramePlanTest, BatchingKeepsEveryTriangleWhereItWas) {
    SceneObject& block = SceneObject::Create("Block");
    block.SetPositionAndRotation({1, 0, 20}, Euler(0, 90, 0));
    block.AddChild("A", {4, 0, 0}).Add<MeshRenderer>(Primitives::Cube(), Colors::Red);
    block.AddChild("B", {0, 3, 0}).Add<MeshRenderer>(Primitives::Quad());
    BatchStaticMeshes(block);

    EXPECT_EQ(Cost().DrawCalls, 1);
    EXPECT_EQ(Cost().Triangles, CubeTriangles + 2);
    // The quarter turn takes A's local x = 4 to z = 20 - 4 = 16, so its cube begins at 15.5; B's
    // quad reaches up to 3 + 0.5.
    EXPECT_THAT(block.Get<MeshRenderer>()->WorldBounds().Min, IsNear({0.5f, -0.5f, 15.5f}));
    EXPECT_THAT(block.Get<MeshRenderer>()->WorldBounds().Max, IsNear({1.5f, 3.5f, 20.5f}));
}

TEST_F(FramePlanTest, AMovingBodyIsDrawnEvenlyAndHoldsStillForTheCameraThatFollowsIt) {
    SceneObject& car = SceneObject::Create("Car");
    car.AddChild("Body", {0, 0, 5}).Add<MeshRenderer>(Primitives::Cube());
    auto& body = car.Add<RigidBody>();
    body.SetUseGravity(false);
    body.SetVelocity({30, 0, 0});
    camera.Follows = car;
    RunFrames(5);

    std::optional<float> before;
    for (int frame = 0; frame < 12; ++frame) {
        RunFrames();
        camera.Object().SetPosition(car.Position());
        const float drawn = Plan().World.Instances().back().Placement[0].w;
        // At 30 metres a second, half a metre a frame means 60 frames a second. The first pass has
        // no earlier place to compare with, so the fallback makes its difference 0.5.
        EXPECT_NEAR(drawn - before.value_or(drawn - 0.5f), 0.5f, 1e-2);
        EXPECT_NEAR(Plan().Context.Viewer.Position.x, drawn, 1e-3);
        before = drawn;
    }
}

TEST_F(FramePlanTest, ALineUnrollsWithItsProgress) {
    auto& rope = SceneObject::Create("Rope").Add<LineRenderer>();
    rope.Object().SetPosition({0, 0, 10});
    rope.UseWorldSpace = false;
    rope.Material = Unlit(Colors::White);
    rope.Points = {{0, 0, 0}, {1, 0, 0}, {8, 0, 0}};
    rope.Material->SetFloat("_Progress", 0.5f);
    // Progress goes by length, not by point: half of 1 + 7 is 4, past the second point.
    EXPECT_THAT(LooseExtent().Max, IsNear({4, 0.05f, 10}));

    rope.Points.clear();
    EXPECT_EQ(Cost().DrawCalls, 0);
}

// With a right angle of view the picture is twice as high as it is deep.
TEST_F(FramePlanTest, ALineKeepsItsWidthInMetresUntilThatFallsBelowItsShareOfThePicture) {
    auto& beam = SceneObject::Create("Beam").Add<LineRenderer>();
    beam.StartWidth = beam.EndWidth = 0.1f;
    beam.Points = {{-1, 0, 2}, {2, 0, 80}};
    const auto widths = [&] {
        const auto vertices = Plan().World.LooseVertices();
        return std::pair{Distance(vertices[0].Position, vertices[1].Position),
                         Distance(vertices[2].Position, vertices[3].Position)};
    };
    EXPECT_THAT(widths(), testing::Pair(testing::FloatNear(0.1f, 1e-4f), testing::FloatNear(0.1f, 1e-4f)));

    beam.LeastShareOfPicture = 0.02f;
    // At depth 2 the share is 0.02 * 4 = 0.08, less than the 0.1 set, so the width stays; at depth
    // 80 it is 0.02 * 160 = 3.2.
    EXPECT_THAT(widths(), testing::Pair(testing::FloatNear(0.1f, 1e-4f), testing::FloatNear(0.02f * 2 * 80, 1e-3f)));
}

TEST_F(FramePlanTest, ATrailFadesBehindItsObjectAndDoesNotSpanAReuse) {
    SceneObject& rocket = SceneObject::Create("Rocket");
    rocket.Add<TrailRenderer>().Lifetime = 0.11f;
    for (int x = 0; x <= 15; ++x) {
        rocket.SetPosition({x, 0, 20});
        RunFrames();
    }
    // At 60 frames a second, 0.11 seconds is 6.6 frames, so the oldest point left is six frames
    // back, at 15 - 6 = 9.
    EXPECT_NEAR(LooseExtent().Min.x, 9, 0.01);

    rocket.SetActive(false);
    rocket.SetPosition({-10, 0, 20});
    rocket.SetActive(true);
    RunFrames();
    EXPECT_EQ(Cost().Triangles, 0);
}

TEST_F(FramePlanTest, ABlobLiesOnTheGroundUnlessTheSunCastsShadows) {
    SceneObject::Create("Ground").Add<BoxCollider>(Vec3{50, 1, 50}, Vec3{0, -2.5f, 0});
    SceneObject& jumper = SceneObject::Create("Jumper");
    jumper.SetPosition({0, 0, 10});
    jumper.Add<RigidBody>();
    jumper.Add<BoxCollider>(Vec3{0.4f});
    jumper.Add<BlobShadow>();
    // The box is 1 high around y = -2.5, so its top is at -2. No frame runs, so the body has not
    // fallen.
    EXPECT_THAT(LooseExtent().Center(), IsNear({0, -2, 10}, 0.05f));

    RenderSettings::Current().QualityLevel = 7;
    EXPECT_EQ(Cost().Triangles, 0);
}

TEST(MeshTest, AnUnsoundMeshIsRefusedBeforeTheDeviceCanReadPastIt) {
    // Three vertices and three indices, sound as it stands. Each fault is put into a fresh copy:
    // an index past the vertices, a part past the indices, skin without bind poses, and skin for
    // two of three vertices.
    const Mesh triangle{.Vertices = {{}, {}, {}}, .Indices = {0, 1, 2}};
    const std::function<void(Mesh&)> faults[] = {
        [](Mesh& mesh) { mesh.Indices[2] = 3; },
        [](Mesh& mesh) {
            mesh.Parts = {{3, 3}};
        },
        [](Mesh& mesh) { mesh.Skin.resize(3); },
        [](Mesh& mesh) { mesh.Skin.resize(2), mesh.InverseBindPoses.resize(1); },
    };
    for (const auto& spoil : faults) {
        Mesh mesh = triangle;
        spoil(mesh);
        EXPECT_THROW(Share(mesh), std::invalid_argument);
    }
}

}
}
