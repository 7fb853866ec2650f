/*
 * Draws small scenes offscreen and compares single pixels with the colours expected there. A test
 * places objects, then asks At() for the colour at a world point or AtPixel() for a spot on the
 * screen, and both take a new screenshot, so a change between two checks shows in the second.
 * Quarters() gives many tests a picture whose four colours tell which way up and which way round
 * it was drawn. The later tests also cover saving screenshots, failures of shaders and of drawing,
 * and portraits of prototypes.
 */
#include "RenderTest.h"
#include "engine/render/Mesh.h"
#include "engine/render/PointLight.h"
#include "engine/render/frame/Overlay.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/ShaderSources.h"
#include "engine/render/meshes/Portrait.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/render/sprites/WorldText.h"
#include "support/Screenshot.h"

namespace Engine {
namespace {

Vec3 Rgb(Rgba8 pixel) {
    return Vec3(pixel.R, pixel.G, pixel.B) / 255.f;
}

testing::Matcher<Vec3> Is(Color color) {
    return IsNear({color.R, color.G, color.B}, 0.03f);
}

/// Red and green above, blue and white below.
Texture Quarters() {
    Texture picture = Texture::Generate(2, 2, [](Vec2 uv) {
        return uv.y < 0.5f ? (uv.x < 0.5f ? Colors::Red : Colors::Green) : (uv.x < 0.5f ? Colors::Blue : Colors::White);
    });
    // Nearest keeps each quarter one flat colour; smoothing would mix the four pixels over much of
    // the picture.
    picture.Filter = TextureFilter::Nearest;
    return picture;
}

class PictureTest : public RenderTest {
protected:
    /// The colour drawn at a pixel, counted from the bottom left corner.
    static Vec3 AtPixel(Vec2 pixel) {
        const Texture picture = TakeScreenshot();
        // Texture rows run down from the top while screen pixels count up from the bottom: on a
        // screen 100 high, y = 75 is row 24.
        return Rgb(picture.At(ToInt(pixel.x), picture.Height() - 1 - ToInt(pixel.y)));
    }

    Vec3 At(Vec3 point) const { return AtPixel(camera.WorldToScreenPoint(point)); }

    static void Overlay(const OverlayState& state, Color tint = Colors::White) {
        // The overlay is collected at each drawing, so state and tint are captured by value to
        // outlive this call. The quad covers the left 100 pixels of the 200 wide screen.
        RenderScene::Current().CollectOverlay.Subscribe([=](OverlayList& list) {
            const Rgba8 color = Pack(tint);
            list.AddQuad(state, {{{{0, 0}, {0, 1}, color},
                                  {{0, 100}, {0, 0}, color},
                                  {{100, 100}, {1, 0}, color},
                                  {{100, 0}, {1, 1}, color}}});
        });
    }
};

TEST_F(PictureTest, PicturesAreUprightAndOnlyFrontsShowEvenWhenMirrored) {
    const MaterialPtr material = Unlit(Colors::White);
    material->Picture = Share(Quarters());
    SceneObject& sign = Place(Primitives::Quad(), {0, 0, 5}, material, 4).Object();
    for (const int quality : {6, 8}) {
        RenderSettings::Current().QualityLevel = quality;
        EXPECT_THAT(At({-1, 1, 5}), Is(Colors::Red));
        EXPECT_THAT(At({1, -1, 5}), Is(Colors::White));
    }

    // A negative scale turns the triangles' winding round, so the picture must swap left and right
    // without the front being taken for a back.
    sign.SetLocalScale({-4, 4, 4});
    EXPECT_THAT(At({-1, 1, 5}), Is(Colors::Green));
    sign.SetRotation(Euler(0, 180, 0));
    EXPECT_THAT(At({-1, 1, 5}), Is(Colors::Black));
}

TEST_F(PictureTest, AMapCameraKeepsItsNorthUpPictureUntilAskedForAnother) {
    const MaterialPtr chart = Unlit(Colors::White);
    chart->Picture = Share(Quarters());
    // Far below the main camera's view, so the chart reaches the screen by way of the map camera's
    // target alone.
    Place(Primitives::Plane(), {0, -500, 0}, chart).Object().SetRotation(Euler(0, 180, 0));

    auto& map = SceneObject::Create("Map").Add<Camera>();
    map.Object().SetPositionAndRotation({0, -490, 0}, Euler(90, 0, 0));
    map.Orthographic = true;
    map.NearClip = 0;
    map.Target = Share(Texture(32, 32));
    Overlay({map.Target});
    EXPECT_THAT(AtPixel({25, 75}), Is(Colors::Red));
    EXPECT_THAT(AtPixel({25, 25}), Is(Colors::Blue));

    map.SetEnabled(false);
    // The target was drawn before the chart turned grey. With the camera off it keeps the old
    // white until Render() is called.
    chart->Tint = Colors::Grey;
    EXPECT_THAT(AtPixel({75, 25}), Is(Colors::White));
    map.Render();
    EXPECT_THAT(AtPixel({75, 25}), Is(Colors::Grey));
}

TEST_F(PictureTest, AFadedMaterialBlendsBackToFront) {
    const MaterialPtr nearPane = Unlit(Colors::Red);
    Place(Primitives::Quad(), {0, 0, 2}, nearPane);
    Place(Primitives::Quad(), {0, 0, 3}, Unlit(Colors::Green.WithAlpha(0.5f)));
    Place(Primitives::Quad(), {0, 0, 4}, Unlit(Colors::Blue));
    EXPECT_THAT(At({0, 0, 1}), Is(Colors::Red));
    nearPane->Tint.A = 0.5f;
    // From the back: half green over blue gives (0, 0.5, 0.5), and half red over that gives (0.5,
    // 0.25, 0.25). The panes were placed nearest first, so blending in placing order would give
    // another result.
    EXPECT_THAT(At({0, 0, 1}), Is({0.5f, 0.25f, 0.25f}));
}

TEST_F(PictureTest, TheBackdropShowsBeyondTheFarClipBehindTheWorldAndThroughFog) {
    camera.Clear = CameraClear::Sky;
    RenderSettings::Current().Fog = true;
    RenderSettings::Current().FogStart = 25;
    RenderSettings::Current().FogEnd = 100;
    const MaterialPtr black = Share(Material{.Shade = Shading::Unlit, .Tint = Colors::Black});
    Place(Primitives::Quad(), {0, 0, 400}, black, 300).Range = DrawRange::Backdrop;
    Place(Primitives::Quad(), {0, 0, 50}, Unlit(Colors::Green), 50).Range = DrawRange::Backdrop;
    Place(Primitives::Quad(), {0, 0, 99}, Unlit(Colors::Red), 10);

    // The red quad at 99 wins over the green one at 50, because the backdrop counts as behind the
    // world whatever its distance.
    EXPECT_THAT(At({0, 0, 99}), Is(Colors::Red));
    EXPECT_NEAR(At({100, 0, 400}).x, 0.5f, 0.1f);
    // The black quad reaches 150 to each side and the green one 25; this line of sight passes them
    // at 300 and 37.5, so the sky shows.
    EXPECT_GT(At({300, 10, 400}).x, 0.8f);
}

TEST_F(PictureTest, TheSunCastsShadowsFromTheMiddleQualityUpAndALampLightsWhatIsNear) {
    camera.Object().SetPositionAndRotation({0, 10, 0}, Euler(90, 0, 0));
    Place(Primitives::Plane(), {}, {}, 10).Tint = Colors::Grey;
    // Nine metres from the origin towards the sun, so the shadow falls around the origin and x = 8
    // stays sunlit.
    Place(Primitives::Cube(), RenderSettings::Current().ToSun * 9.f, {}, 2);
    const auto brightness = [&](float x) { return At({x, 0, 0}).x; };
    EXPECT_FLOAT_EQ(brightness(0), brightness(8));

    const float sunlit = brightness(8);
    RenderSettings::Current().QualityLevel = 7;
    EXPECT_LT(brightness(0), 0.75f * sunlit);
    EXPECT_NEAR(brightness(8), sunlit, 0.01f);

    auto& lamp = SceneObject::Create("Lamp").Add<PointLight>();
    lamp.Object().SetPosition({8, 1, 0});
    EXPECT_GT(brightness(8), sunlit + 0.2f);
    EXPECT_NEAR(brightness(18), sunlit, 0.01f);
}

TEST_F(PictureTest, SkinFollowsItsBonesWhereverTheRendererIs) {
    Mesh mesh = *Primitives::Quad();
    // The second bone rests at y = 0.5, the quad's top edge, so the vertices above the middle end
    // up at that bone's own height.
    mesh.InverseBindPoses = {Mat4{1}, Pose{{0, -0.5f, 0}}.Matrix()};
    for (const Vertex& vertex : mesh.Vertices) mesh.Skin.push_back({{vertex.Position.y > 0}});
    auto& skin = SceneObject::Create("Skin").Add<SkinnedMeshRenderer>(Share(mesh), Unlit(Colors::Red));
    skin.Object().SetPosition({0, 0, -50});
    skin.Bones = {SceneObject::Create("Hips"), SceneObject::Create("Head")};
    skin.Bones[0]->SetPosition({2, 0, 4});
    skin.Bones[1]->SetPosition({2, 3, 4});

    // The head bone at y = 3 carries the top edge with it, so the quad ends between 2.8 and 3.2.
    // The renderer itself is far behind the camera, which must neither move nor hide the skin.
    EXPECT_THAT(At({2, 2.8f, 4}), Is(Colors::Red));
    EXPECT_THAT(At({2, 3.2f, 4}), Is(Colors::Black));
}

TEST_F(PictureTest, APictureThatLetsGoOfItsPixelsOnceDrawnPaintsThemAgainWhenAskedAndShowsWhatIsWritten) {
    int paintings = 0;
    const auto paint = [&] {
        ++paintings;
        return Quarters();
    };
    Texture quarters = paint();
    quarters.LetGoOnceDrawn(paint);
    const TexturePtr picture = Share(std::move(quarters));
    const MaterialPtr material = Unlit(Colors::White);
    material->Picture = picture;
    Place(Primitives::Quad(), {0, 0, 5}, material, 4);
    // Drawing hands the pixels on and lets them go, so the read below has to paint them again.
    EXPECT_THAT(At({-1, 1, 5}), Is(Colors::Red));
    EXPECT_EQ(paintings, 1);

    EXPECT_EQ(picture->At(1, 0), Pack(Colors::Green));
    EXPECT_EQ(paintings, 2);
    EXPECT_THAT(At({-1, 1, 5}), Is(Colors::Red));
    EXPECT_EQ(picture->At(1, 0), Pack(Colors::Green));  // Read, the pixels went again with the next picture.
    EXPECT_EQ(paintings, 3);
    // Painting again would lose a written pixel, so from here on the picture keeps its pixels and
    // the count stays at 3.
    std::const_pointer_cast<Texture>(picture)->Set(0, 0, Pack(Colors::Blue));
    EXPECT_THAT(At({-1, 1, 5}), Is(Colors::Blue));
    EXPECT_EQ(picture->At(0, 0), Pack(Colors::Blue));
    EXPECT_EQ(paintings, 3);
}

TEST_F(PictureTest, APicturePaintedLaterIsPaintedAtItsFirstDrawingAndKeepsItsPixels) {
    int paintings = 0;
    Texture later = Texture::Later(2, 2, [&] {
        ++paintings;
        return Quarters();
    });
    later.Filter = TextureFilter::Nearest;
    const TexturePtr picture = Share(std::move(later));
    EXPECT_EQ(picture->Size(), Vec2(2, 2));
    EXPECT_EQ(paintings, 0);
    const MaterialPtr material = Unlit(Colors::White);
    material->Picture = picture;
    Place(Primitives::Quad(), {0, 0, 5}, material, 4);
    EXPECT_THAT(At({-1, 1, 5}), Is(Colors::Red));
    EXPECT_THAT(At({-1, 1, 5}), Is(Colors::Red));
    EXPECT_EQ(picture->At(1, 0), Pack(Colors::Green));
    EXPECT_EQ(paintings, 1);
}

TEST_F(PictureTest, TheHigherOfTwoMapSpritesCoversTheLower) {
    camera.Orthographic = true;
    const SpritePtr sprite = MakeSprite(Share(Texture(100, 100, Pack(Colors::White))));
    // Red is made first and is 0.1 nearer to the camera. The point checked is halfway between the
    // two, so depth and not creation order decides.
    for (const auto& [position, color] : {std::pair{Vec3{3, 0, 10}, Colors::Red}, {Vec3{0, 0, 10.1f}, Colors::Blue}}) {
        SceneObject& icon = SceneObject::Create("Icon");
        icon.SetLocalPose({position, Euler(0, 180, 0), Vec3{4}});
        icon.Add<SpriteRenderer>(sprite).Tint = color;
    }
    EXPECT_THAT(At({1.5f, 0, 10}), Is(Colors::Red));
}

TEST_F(PictureTest, TheOverlayIsClippedAndShowsLaterWritesToItsTexture) {
    const auto atlas = std::make_shared<Texture>(Quarters());
    Overlay({atlas, Rect{{0, 0}, {100, 60}}}, Colors::White.WithAlpha(0.5f));
    EXPECT_THAT(AtPixel({25, 55}), Is({0.5f, 0, 0}));
    EXPECT_THAT(AtPixel({25, 65}), Is(Colors::Black));

    atlas->Set(0, 1, Pack(Colors::Green));
    const Texture doubled = OffscreenGraphics().Capture(2);
    ASSERT_EQ(doubled.Size(), Vec2(400, 200));
    EXPECT_THAT(Rgb(doubled.At(50, 150)), Is({0, 0.5f, 0}));
    // Rows count from the top, so row 90 of 200 is about y = 55 on the undoubled screen: inside
    // the clip, which has to be scaled with the picture.
    EXPECT_THAT(Rgb(doubled.At(50, 90)), Is({0.5f, 0, 0}));
}

TEST_F(PictureTest, ALaterCameraDrawsOverAnEarlierOneAndAnEffectReworksBoth) {
    Place(Primitives::Quad(), {0, 0, 1}, Unlit(Colors::Red));
    Place(Primitives::Quad(), {0, 0, 9}, Unlit(Colors::Green)).Object().SetLayer(5);
    auto& top = SceneObject::Create("Top").Add<Camera>();
    top.Clear = CameraClear::DepthOnly;
    top.CullingMask = LayerMask::Of(5);
    top.Depth = 2;
    // Clearing depth alone keeps the red already drawn but lets the green at 9 cover it, though
    // the red quad is nearer.
    EXPECT_THAT(At({0, 0, 1}), Is(Colors::Green));
    EXPECT_THAT(At({0.4f, 0, 1}), Is(Colors::Red));
    top.Depth = -2;
    EXPECT_THAT(At({0, 0, 1}), Is(Colors::Red));

    camera.Effect = ScreenEffect::Crosshatch;
    EXPECT_GT(At({0, 0, 1}).z, 0.1f);
}

TEST_F(PictureTest, AFarPictureShowsTheMeanOfItsPixelsAlsoAfterAWrite) {
    // Columns of red and of green, with clear rows between them that must not darken either; no side a power of two.
    const auto stripes = std::make_shared<Texture>(Texture::Generate(48, 30, [](Vec2 uv) {
        const Color column = ToInt(uv.x * 48) % 2 == 0 ? Colors::Red : Colors::Green;
        return ToInt(uv.y * 30) % 3 == 0 ? column.WithAlpha(0) : column;
    }));
    const MaterialPtr material = Unlit(Colors::White);
    material->Picture = stripes;
    material->Blend = Blending::Cutout;
    // At depth 50 the 100 pixels span 100 metres, so the 48 by 30 picture shrinks onto about 2 by
    // 2 pixels, and a single sample would give pure red or green.
    Place(Primitives::Quad(), {0, 0, 50}, material, 2);
    EXPECT_THAT(At({0, 0, 50}), Is({0.5f, 0.5f, 0}));

    // Whatever is kept for far viewing has to be made again too, or the far picture would still
    // show the old colours.
    for (int y = 0; y < stripes->Height(); ++y) std::ranges::fill(stripes->EditRows(y, 1), Pack(Colors::Blue));
    EXPECT_THAT(At({0, 0, 50}), Is(Colors::Blue));
}

TEST_F(PictureTest, WorldTextGrowsWithItsText) {
    auto& text = SceneObject::Create("Text").Add<WorldText>();
    EXPECT_TRUE(text.WorldBounds().IsEmpty());
    text.Text = "5";
    const float narrow = text.Size().x;
    text.Text = "25/100";
    EXPECT_GT(text.Size().x, 2 * narrow);
}

TEST_F(PictureTest, AScreenshotIsSavedWithTheNextFrameOrReportsWhyNot) {
    RenderScene::Current().RequestScreenshot(DataFolder() / "shot.png", 2);
    RenderScene::Current().RequestScreenshot(DataFolder() / "missing" / "shot.png");
    // One drawing serves both requests. The second folder does not exist, which ends in a logged
    // error and not in an exception.
    OffscreenGraphics().Draw();
    EXPECT_GT(std::filesystem::file_size(DataFolder() / "shot.png"), 0u);
    EXPECT_EQ(TakeErrors("Cannot write"), 1);
}

TEST_F(PictureTest, ARefusedShaderGivesOneLineWithItsName) {
    OffscreenGraphics();
    // Two undeclared names could give a message of several lines; the pattern below has to match
    // the whole text and allows no line break.
    const auto compile = [] { Gl::Program("broken", "", Gl::ShaderSources::ScreenVertex, "void main() { a; b; }"); };
    EXPECT_THAT(compile, testing::ThrowsMessage<std::runtime_error>(
                             testing::MatchesRegex("[^\n]*broken shader[^\n]*error[^\n]*")));
}

TEST_F(PictureTest, ARefusalInMidGameIsToldOnceAndEndsTheGame) {
    constexpr int WiderThanAnyDriverAllows = 70'000;
    OffscreenGraphics();
    const FrameDrawing& drawing = World::Service<FrameDrawing>();
    RunFrames();
    EXPECT_FALSE(Device::Current().QuitRequested);

    camera.Target = Share(Texture(WiderThanAnyDriverAllows, 1));
    // Three frames, yet one error: after the first refusal the drawing remembers that it failed
    // and does not report it again.
    RunFrames(3);
    EXPECT_EQ(TakeErrors("cannot draw a picture"), 1);
    EXPECT_TRUE(drawing.HasFailed());
    EXPECT_TRUE(Device::Current().QuitRequested);
}

TEST_F(PictureTest, APortraitFitsTheShownPartsOfAPrototypeOnAClearGround) {
    const Template signal("Signal", [](SceneObject& root) {
        root.AddChild("Top", {0, 1, 0}).Add<MeshRenderer>(Primitives::Cube(), Unlit(Colors::Red));
        root.AddChild("Foot").Add<MeshRenderer>(Primitives::Cube(), Unlit(Colors::Green));
        root.AddChild("Behind", {0, 0, -2}).Add<MeshRenderer>(Primitives::Cube(), Unlit(Colors::Blue));
        // Inactive, so it must not count towards the fit; at x = 9 it would shrink the two cubes
        // to a few pixels.
        SceneObject& hidden = root.AddChild("Hidden", {9, 0, 0});
        hidden.Add<MeshRenderer>(Primitives::Cube());
        hidden.SetActive(false);
    });
    const PortraitView view{.Width = 40, .Height = 40, .Yaw = 180, .Pitch = 0};
    const TexturePtr picture = DrawPortrait(signal.Prototype(), view);
    EXPECT_EQ(picture->At(20, 4), Pack(Colors::Red));
    EXPECT_EQ(picture->At(20, 35), Pack(Colors::Green));
    EXPECT_EQ(picture->At(5, 20).A, 0);
    // The canvas is painted a band of rows at a time, and no band leaves a seam across a face.
    for (int y = 4; y < 19; ++y) EXPECT_EQ(picture->At(20, y), Pack(Colors::Red)) << "row " << y;
    for (int y = 22; y < 36; ++y) EXPECT_EQ(picture->At(20, y), Pack(Colors::Green)) << "row " << y;

    PortraitBatch batch;
    const TexturePtr painted = batch.Add(signal.Prototype(), view);
    const TexturePtr turned = batch.Add(signal.Prototype(), {.Width = 40, .Height = 30, .Yaw = 90});
    const auto swapped = [](const Texture& done) {
        Texture swap = done;
        for (int y = 0; y < done.Height(); ++y) {
            for (int x = 0; x < done.Width(); ++x) {
                const Rgba8 pixel = done.At(x, y);
                swap.Set(x, y, {pixel.B, pixel.G, pixel.R, pixel.A});
            }
        }
        return swap;
    };
    const TexturePtr retouched = batch.Add(signal.Prototype(), view, swapped);
    const Mesh cube = *Primitives::Cube();
    const TexturePtr block = batch.Add(cube, view);
    // The textures from Add() are read for their pixels only after Finish(); the first must then
    // equal the portrait drawn alone, pixel for pixel.
    batch.Finish();
    EXPECT_TRUE(std::ranges::equal(painted->Pixels(), picture->Pixels()));
    EXPECT_EQ(turned->Size(), Vec2(40, 30));
    EXPECT_FALSE(std::ranges::equal(turned->Pixels(), DrawPortrait(signal.Prototype(), view)->Pixels()));
    EXPECT_TRUE(std::ranges::equal(retouched->Pixels(), swapped(*picture).Pixels()));
    EXPECT_EQ(retouched->At(20, 4), Pack(Colors::Blue));
    EXPECT_TRUE(std::ranges::equal(DrawPortraitLater(signal.Prototype(), view, swapped)->Pixels(), retouched->Pixels()));
    EXPECT_TRUE(std::ranges::equal(block->Pixels(), DrawPortrait(cube, view)->Pixels()));
    EXPECT_FALSE(std::ranges::equal(block->Pixels(), picture->Pixels()));
}

}
}
