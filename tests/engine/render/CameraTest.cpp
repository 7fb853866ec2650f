/*
 * Checks how a camera turns world points into pixels and back into rays, and which camera counts
 * as the main one. The numbers rest on RenderTest's 200 by 100 screen and right angle of view.
 */
#include "RenderTest.h"

namespace Engine {
namespace {

using CameraTest = RenderTest;

TEST_F(CameraTest, ProjectsToPixelsFromTheBottomLeftAndMirrorsWhatIsBehind) {
    // At depth 10 the view reaches 10 up and 20 sideways, so x = 10 lies three quarters across:
    // 150 of 200.
    EXPECT_THAT(camera.WorldToScreenPoint({10, 5, 10}), IsNear({150, 75, 10}));
    // Dividing by the negative depth flips both signs: 10 / -20 gives -0.5, hence 0.25.
    EXPECT_THAT(camera.WorldToViewportPoint({10, 5, -10}), IsNear({0.25f, 0.25f, -10}));
    EXPECT_TRUE(IsFinite(camera.WorldToViewportPoint({1, 1, 0})));

    camera.Orthographic = true;
    camera.OrthographicSize = 20;
    EXPECT_THAT(camera.WorldToViewportPoint({40, -10, 7}), IsNear({1, 0.25f, 7}));
}

TEST_F(CameraTest, ARayThroughAPointsPixelPassesThroughThePoint) {
    camera.Object().SetPositionAndRotation({3, 4, 5}, Euler(20, 130, 10));
    const Vec3 point = camera.Object().TransformPoint({2, -1, 9});
    for (const bool orthographic : {false, true}) {
        camera.Orthographic = orthographic;
        const Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(point));
        EXPECT_THAT(ray.At(Distance(ray.Origin, point)), IsNear(point));
        EXPECT_NEAR(camera.WorldToScreenPoint(ray.Origin).z, camera.NearClip, 1e-3);
    }
}

TEST_F(CameraTest, TheMainCameraIsTheTaggedOneWhileItIsOn) {
    EXPECT_FALSE(Camera::Main());
    camera.Object().Tag = "MainCamera";
    EXPECT_EQ(Camera::Main().Get(), &camera);
    camera.Object().SetActive(false);
    EXPECT_FALSE(Camera::Main());
}

}
}
