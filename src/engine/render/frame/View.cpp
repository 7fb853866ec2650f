/*
 * Takes a view from a camera and builds the matrix that leads from world space to clip space.
 */
#include "engine/render/frame/View.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

View View::Of(const Camera& camera) {
    // A field of view of 90 degrees gives tan 45 = 1.
    const float halfHeight =
        camera.Orthographic ? camera.OrthographicSize : std::tan(camera.FieldOfView * DegToRad / 2);
    return {camera.Object().Position(),
            camera.Object().Rotation(),
            camera.Orthographic,
            Vec2{camera.Aspect(), 1} * halfHeight,
            camera.NearClip,
            camera.FarClip};
}

Mat4 View::WorldToClip() const {
    Mat4 projection(0);
    projection[0][0] = 1 / HalfSize.x;
    projection[1][1] = 1 / HalfSize.y;
    if (Orthographic) {
        projection[2][2] = 2 / (Far - Near);
        projection[3][2] = -(Far + Near) / (Far - Near);
        projection[3][3] = 1;
    } else {
        projection[2][2] = (Far + Near) / (Far - Near);
        // At depth Near this makes z = -Near with w = Near, so -1 after the division; at Far it
        // makes 1.
        projection[3][2] = -2 * Far * Near / (Far - Near);
        projection[2][3] = 1;
    }
    const Quat turn = Inverse(Rotation);
    return projection * Pose{turn * -Position, turn}.Matrix();
}

}
