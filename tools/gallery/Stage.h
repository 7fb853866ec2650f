#pragma once

#include "content/gallery/Exhibit.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

namespace Gallery {

using namespace Engine;

/// Where a model is seen from.
struct Bearing {
    float Yaw;
    float Pitch;
};

/// A floor of one-metre squares and a camera, in the current world.
class Stage {
public:
    explicit Stage(Color floorColor = Color::Hex(0xB9C0C8));

    /// The meshes that `build` makes, on an object of their own and without anything else that it adds.
    static SceneObject& MeshesOf(const Template::Builder& build);
    static Bounds ExtentOf(const SceneObject& model);
    static int TriangleCountOf(const SceneObject& model);

    /// Fits the box into a picture, with the sun over the camera's left shoulder.
    Texture Shoot(const Bounds& subject, const Bearing& bearing, int width, int height);

private:
    Ref<SceneObject> floor;
    Ref<Camera> camera;
};

/// Takes a picture of the current world without its widgets and its own cameras.
Texture ShootView(const Content::Viewpoint& viewpoint);

void SetScreenSize(int width, int height);

}
